// Measures the built game from outside, beside an empty Qt window: zorvalta_bench GAME EMPTY_WINDOW, run through
// scripts/on-desktop. It judges nothing.

#include "desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <thread>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using std::this_thread::sleep_for;

// Both colours leave the top byte zero, because Desktop::pixel masks the alpha away before they
// are compared.
constexpr QRgb white = 0xFFFFFF;
constexpr QRgb restingBlue = 0x0050E6;

// The windows are told apart by their width, in pixels.
constexpr int menuWidth = 346;
// The empty window is 769 pixels wide too, so awaitWindow finds it by this same width.
constexpr int boardWidth = 769;
constexpr int soloWidth = 601;
constexpr int writerWidth = 609;
constexpr int designWidth = 593;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The milliseconds from the action until the condition holds.
double timeUntil(const std::function<void()>& action, const std::function<bool()>& condition) {
    // The clock starts before the action, so the time the action itself takes is part of the
    // result.
    const auto start = Clock::now();
    action();
    while (!condition()) {
        // The limit is checked between two calls of the condition. The exception unwinds to main,
        // and on the way each Program in scope kills its process.
        if (Clock::now() - start > 20s)
            throw std::runtime_error("the program did not do what was expected of it");
        // The pause sets the resolution: a change is noticed up to 100 microseconds late, plus the
        // time that one call of the condition takes.
        sleep_for(100us);
    }
    return millisecondsSince(start);
}

// Waits without measuring, under the same limit of 20 seconds.
void await(const std::function<bool()>& condition) {
    timeUntil([] {}, condition);
}

// Sorts its own copy and takes the middle: of 31 values the one at index 15, of 25 the one at
// index 12. The list must not be empty.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// A running program that lives as long as this object does, so that leaving a scope, by an
// exception too, closes its window.
class Program {
public:
    explicit Program(const QString& path) { process_.start(path, {}); }
    ~Program() {
        // Waiting after the kill makes sure that the process has ended before the next one is
        // started and looked for on the same screen.
        process_.kill();
        process_.waitForFinished();
    }

    // The second field of statm counts the resident pages. With pages of 4096 bytes, 25600 of them
    // make 100 MB.
    double residentMegabytes() const {
        QFile memory(QString("/proc/%1/statm").arg(process_.processId()));
        memory.open(QIODevice::ReadOnly);
        return memory.readAll().split(' ').at(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
    }

    double idlePercentOfCore() const {
        // The first second lets the work that came before die down, so that it does not count as
        // idling.
        sleep_for(1s);
        const auto start = Clock::now();
        const double before = cpuMilliseconds();
        sleep_for(10s);
        // Divides by the time that really passed, since a sleep may overrun. 20 ms of CPU time in
        // 10 s make 0.2 percent.
        return 100 * (cpuMilliseconds() - before) / millisecondsSince(start);
    }

private:
    double cpuMilliseconds() const {
        clockid_t clock{};
        timespec used{};
        // This clock adds up the CPU time of all threads of the process, so several busy threads
        // can bring the share above 100 percent.
        clock_getcpuclockid(static_cast<pid_t>(process_.processId()), &clock);
        clock_gettime(clock, &used);
        return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
    }

    QProcess process_;
};

void report(const char* what, double figure, const char* unit, const char* goal = "") {
    std::printf("%-52s %8.2f %-9s %s\n", what, figure, unit, goal);
    // Flushed line by line, so that the figures already taken are out even if a later step fails.
    std::fflush(stdout);
}

// Runs the measurements one after another on one desktop. Each starts its own process and steers
// it blindly by keys and clicks, so every step waits for the window of the expected width before
// the next key is sent.
class Bench {
public:
    Bench(QString game, QString emptyWindow) : game_(std::move(game)), emptyWindow_(std::move(emptyWindow)) {
        config_.mkpath(".");
    }

    void launch() {
        std::vector<double> empty;
        std::vector<double> game;
        // The two programs take turns, so a slow spell of the machine falls on both series and
        // hardly moves their ratio.
        for (int run = 0; run < 31; ++run) {
            empty.push_back(timeToAppear(emptyWindow_));
            game.push_back(timeToAppear(game_));
        }
        report("launch: empty window", median(empty), "ms");
        report("launch: to the splash", median(game), "ms");
        report("launch: ratio", median(game) / median(empty), "x", "goal: at most 1.25");
    }

    void round() {
        // The empty window's process has ended by the time this returns, so the game has the
        // screen to itself.
        const double emptyMemory = emptyWindow();
        writeSettings(true);
        const Program game(game_);
        openBoard("2");
        desktop_.press("Return");
        awaitWindow(writerWidth);
        const std::string letters = "abcdefghijklmnopqrstuvwxyz";
        // The phrase holds all 26 letters.
        for (const char letter : letters)
            desktop_.press(std::string(1, letter).c_str());
        beginRound();

        const QPoint strikeBox = onBoard(12, 12);
        std::vector<double> delays;
        // Plays b to z, 25 keys. The a is in the phrase as well but is never played, so the phrase
        // stays incomplete while the delays are taken.
        for (const char letter : letters.substr(1)) {
            delays.push_back(timeToChange(strikeBox, [&] { desktop_.press(std::string(1, letter).c_str()); }));
            // The box has to be back at its resting colour first, or the next measurement would
            // start from the flash of this one and take its fading for the answer to the key.
            await([&] { return desktop_.pixel(strikeBox) == restingBlue; });
        }
        report("key to pixel: the board", median(delays), "ms", "goal: at most 8");
        report("memory: in a round, sounds on", game.residentMegabytes(), "MB");
        report("memory: ratio", game.residentMegabytes() / emptyMemory, "x", "goal: at most 1.3");
        report("CPU: the board waiting", game.idlePercentOfCore(), "%", "goal: at most 0.2");
    }

    // The sounds are off: the count stands still while one plays.
    void photoAndScore() {
        // The photo and the settings that name its folder are both on disk before the game starts.
        writePhoto();
        writeSettings(false);
        const Program game(game_);
        openBoard("1");
        report("score count", pointsPerSecond(), "points/s", "goal: at least 800");

        chooseFromMenu(70, {"Up"});
        const QPoint firstFile = awaitWindow(designWidth).topLeft() + QPoint(40, 184);
        sleep_for(500ms);
        // board_ still holds the place of the board behind the design window, so this clicks in
        // one window and watches a corner of the other.
        report("choosing a 24-megapixel photo", timeToChange(onBoard(3, 3), [&] { desktop_.click(firstFile); }), "ms",
               "goal: at most 250");
        report("CPU: the design window open over it", game.idlePercentOfCore(), "%", "goal: at most 1");
        // The focused window is the design window here; after this click the board is expected to
        // have the keyboard again.
        desktop_.click(desktop_.focusedWindow().topLeft() + QPoint(380, 230));
        awaitWindow(boardWidth);
        report("score count over the photo", pointsPerSecond(), "points/s", "goal: at least 800");
    }

    void trips() {
        writeSettings(true);
        const Program game(game_);
        double afterTen = 0;
        // One process makes all the trips, so whatever a trip leaves behind adds up.
        for (int trip = 1; trip <= 200; ++trip) {
            openBoard("1");
            chooseFromMenu(25, {"Up", "Up"});
            awaitWindow(menuWidth);
            // The first ten trips may fill caches that are then reused. Taking the baseline after
            // them leaves the growth of the other 190.
            if (trip == 10)
                afterTen = game.residentMegabytes();
        }
        report("memory: growth from 10 to 200 trips to the board", game.residentMegabytes() - afterTen, "MB",
               "goal: at most 2");
    }

private:
    double emptyWindow() {
        const Program empty(emptyWindow_);
        const QPoint middle = awaitWindow(boardWidth).center();
        std::vector<double> delays;
        for (int key = 0; key < 25; ++key) {
            // The pause gives the previous repaint time to settle. Every key swaps white and blue,
            // so the watched pixel differs after each press.
            sleep_for(100ms);
            delays.push_back(timeToChange(middle, [&] { desktop_.press("a"); }));
        }
        report("memory: empty window", empty.residentMegabytes(), "MB");
        report("key to pixel: empty window", median(delays), "ms");
        return empty.residentMegabytes();
    }

    double timeToAppear(const QString& path) {
        const auto shown = [this] { return desktop_.pixel(desktop_.centre() + QPoint(100, 0)) == white; };
        // A window still on the screen from the run before would satisfy the condition at once and
        // give a time near zero.
        await([&] { return !shown(); });
        sleep_for(100ms);
        // The optional lets the process start inside the timed action and yet outlive it: it runs
        // until this function returns, and is killed then.
        std::optional<Program> program;
        return timeUntil([&] { program.emplace(path); }, shown);
    }

    double timeToChange(QPoint at, const std::function<void()>& action) {
        // The old colour is read before the action. The new one has to last until a poll sees it.
        const QRgb before = desktop_.pixel(at);
        return timeUntil(action, [&] { return desktop_.pixel(at) != before; });
    }

    QRect awaitWindow(int width) {
        await([&] { return desktop_.focusedWindow().width() == width; });
        // A window can have the keyboard before it has reached its final place, so its rectangle
        // is read again after a short pause.
        sleep_for(50ms);
        return desktop_.focusedWindow();
    }

    // Needs the menu in front or on its way. The rectangle it stores is what onBoard and
    // chooseFromMenu count from, so it comes before either of them.
    void openBoard(const char* players) {
        awaitWindow(menuWidth);
        desktop_.press(players);
        board_ = awaitWindow(boardWidth);
    }

    void beginRound() {
        desktop_.press("Return");
        awaitWindow(boardWidth);
        // Gives the board time to finish opening the round before anything on it is pressed or
        // measured.
        sleep_for(1500ms);
    }

    /// A point of the board's client area, which was 329 pixels high when the board opened.
    QPoint onBoard(int x, int y) const { return board_.bottomLeft() + QPoint(x, y - 328); }

    void chooseFromMenu(int titleX, const std::vector<const char*>& keys) {
        // The menu bar lies inside the window's rectangle, so its titles are found 10 pixels below
        // the top edge.
        desktop_.click(board_.topLeft() + QPoint(titleX, 10));
        sleep_for(50ms);
        for (const char* key : keys)
            desktop_.press(key);
        desktop_.press("Return");
    }

    // An empty answer loses 1000 points; the count lasts from the first change of the score to the last.
    double pointsPerSecond() {
        desktop_.press("Return");
        awaitWindow(soloWidth);
        beginRound();
        // The board is taller in a round: y 376 is 48 pixels below the bottom edge it had when it
        // opened.
        desktop_.click(onBoard(690, 376));
        sleep_for(200ms);
        // This Return hands in the empty answer; the one after the pause says yes to the question,
        // and the score starts to move.
        desktop_.press("Return");
        sleep_for(500ms);

        const QRect score(onBoard(630, 290), QSize(125, 28));
        timeToChange(score.topLeft(), [&] { desktop_.press("Return"); });
        const auto start = Clock::now();
        double lastChange = 0;
        // Ends once the score has stood still for 300 ms. The first pass compares with an empty
        // array, so it counts as a change at nearly 0 ms.
        for (QByteArray before; millisecondsSince(start) < lastChange + 300; sleep_for(4ms))
            if (const QByteArray now = desktop_.pixels(score); std::exchange(before, now) != now)
                lastChange = millisecondsSince(start);
        desktop_.press("F2");
        // The 300 ms of standing still are left out. A last change at 1250 ms gives 1000 / 1.25,
        // which is 800 points a second.
        return 1000 / (lastChange / 1000);
    }

    // Survival with points, and the photo's folder for the design window.
    void writeSettings(bool sounds) {
        QFile file(config_.filePath("Zorvalta4.txt"));
        file.open(QIODevice::WriteOnly);
        // The values carry no names and go by their line, so adding or dropping one shifts all
        // that follow.
        file.write(
            QString("\n%1\n1\n0\n0\n0\n0\n%2\n0\n0\n1\n1\n1\n0\n").arg(config_.path()).arg(int{sounds}).toUtf8());
    }

    // Gradients with grain, which makes a file as heavy as a camera's.
    void writePhoto() {
        QImage photo(6000, 4000, QImage::Format_RGB32);
        // The generator keeps its default seed, so each run draws the same grain.
        std::minstd_rand grain;
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x) {
                const auto speck = static_cast<int>(grain() % 24);
                // The sums stay within a byte: red and green reach at most 199 + 23 = 222, blue
                // 173.
                photo.setPixel(x, y, qRgb(x / 30 + speck, y / 20 + speck, 150 + speck));
            }
        photo.save(config_.filePath("photo.jpg"), "JPEG", 90);
        report("the photo's file", static_cast<double>(QFileInfo(config_.filePath("photo.jpg")).size()) / (1 << 20),
               "MB");
    }

    QString game_;
    QString emptyWindow_;
    // main checks that the variable is set before it makes a Bench.
    QDir config_{qEnvironmentVariable("XDG_CONFIG_HOME")};
    Desktop desktop_;
    // Where the board was when it last opened; empty until openBoard has run.
    QRect board_;
};

} // namespace

// Catching here makes sure the stack unwinds, so a failed run still kills the program it had
// started.
int main(int argc, char** argv) try {
    const QCoreApplication application(argc, argv);
    if (argc != 3 || !qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
        throw std::runtime_error("run it with scripts/bench");
    // Set before any process starts, because the children inherit the environment: SDL then plays
    // without a sound device.
    qputenv("SDL_AUDIODRIVER", "dummy");
    Bench bench(argv[1], argv[2]);
    bench.launch();
    bench.round();
    bench.photoAndScore();
    bench.trips();
} catch (const std::exception& failure) {
    std::fprintf(stderr, "zorvalta_bench: %s\n", failure.what());
    return EXIT_FAILURE;
}
