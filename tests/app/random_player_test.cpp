// A player who does anything at all, to whichever windows are open. RANDOM_PLAYER_EVENTS and RANDOM_PLAYER_SEED make
// it play for longer, or otherwise.

#include "phrases/alphabet.h"
#include "support/game.h"

#include <QApplication>
#include <QMenu>

#include <random>
#include <set>

namespace zorvalta::test {
namespace {

// A variable that is set but does not hold a number counts as 0, not as the default.
int setting(const char* name, int otherwise) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
}

// Plays by calling act again and again: each call does one random thing and then checks rules that
// must hold in whatever state the program is in. Message boxes call back into act, so events can
// nest. All choices come from one seeded generator, so the seed decides the sequence of draws.
class RandomPlayer : public Game {
protected:
    RandomPlayer() {
        // One good picture, one in a folder with an accented name, and one file that only claims
        // to be a picture.
        writePhoto(path("fotos/a.jpg"), Qt::red, {900, 500});
        writePhoto(path("fotos/más/b.jpg"), Qt::blue);
        writeFile(path("fotos/rota.jpg"), "not a picture");
        // Goes on playing behind an open box, then answers it by the toss of a coin. Visibility is
        // tested before each event, because the event itself may have closed the box.
        whileBoxIsOpen = [this](QMessageBox& box) {
            while (box.isVisible() && chance(60))
                act();
            answerYes = chance(50);
        };
    }

    void act() {
        ++events;
        // With neither a window nor a message box left, the event is spent on a new start, and the
        // checks are skipped for it.
        if (openForms().empty() && QApplication::activeModalWidget() == nullptr)
            return startProgram();
        // Of 100 events about 34 type, 10 press keys, 2 paste, 30 use the mouse, 4 use a menu, 1
        // closes a window and 19 wait.
        const int kind = below(100);
        if (kind < 34)
            typeSomething();
        else if (kind < 44)
            pressSomething();
        else if (kind < 46)
            pasteSomething();
        else if (kind < 76)
            useMouse();
        else if (kind < 80)
            useMenu();
        else if (kind < 81)
            closeSomething();
        else
            wait(pick(std::array{1ms, 10ms, 50ms, 300ms, 1000ms, 4000ms}));
        checkInvariants();
    }

    int events = 0;
    // Type names of the windows met and captions of finished rounds; the test counts them at the
    // end.
    std::set<QString> seen;

private:
    // Gives 0 to limit - 1, so limit must not be 0. A plain remainder of the generator's output,
    // unlike a standard distribution, draws the same numbers with every library.
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    bool chance(int percent) { return below(100) < percent; }

    // The choices must not be empty. An entry listed twice is twice as likely.
    template <class Choices>
    typename Choices::value_type pick(const Choices& choices) {
        return *(choices.begin() + below(static_cast<std::size_t>(choices.size())));
    }

    static std::vector<Form*> openForms() {
        std::vector<Form*> forms{windows.frmInicio.get(),   windows.frmMenu.get(),  windows.frmOptions.get(),
                                 windows.frmZorvalta.get(), windows.frmWord1.get(), windows.frmWord2.get(),
                                 windows.frmNames.get(),    windows.frmDiseño.get()};
        // Slots without a window give null and are dropped here.
        std::erase(forms, nullptr);
        return forms;
    }

    // Prefers a popup, then the active window, as a person would, but sometimes reaches for
    // another visible one. If every form is still hidden, the message box that holds up the load
    // is used.
    QWidget* someWindow() {
        if (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr && chance(70))
            return popup;
        if (QWidget* active = QApplication::activeWindow(); active != nullptr && active->isVisible() && chance(80))
            return active;
        // A window whose load waits for a message box is not on the screen yet.
        std::vector<Form*> forms = openForms();
        std::erase_if(forms, [](const Form* form) { return form->isHidden(); });
        return forms.empty() ? QApplication::activeModalWidget() : pick(forms);
    }

    void startProgram() {
        settle();
        // The exchange clears the flag as it reads it, so each later start needs a new end of the
        // program. Only the first event may start without one.
        EXPECT_TRUE(std::exchange(computer.ended, false) || events == 1) << "no window is left, yet the program runs";
        // Stands in for a new process, which would begin with fresh variables.
        basVariables = {};
        // A fifth of the starts have no settings file and 48 in 100 get a random one; the rest
        // keep what the last run left.
        if (chance(20)) {
            QFile::remove(settingsPath());
        } else if (chance(60)) {
            Settings settings{{ConfRecord::BackgroundFolder, path("fotos")}};
            // The values include some that are out of range or not whole, such as "99" and "-7.5".
            for (int line = ConfRecord::LetterStyle; line < ConfRecord::LineCount; ++line)
                settings[static_cast<ConfRecord::Line>(line)] = pick(std::array{"0", "1", "1", "2", "-7.5", "99"});
            saveSettings(settings);
        }
        windows.frmInicio.show();
        // The splash sets the names back to their defaults, so the next check must not compare
        // them with the old ones.
        namesMayChange_ = true;
    }

    void typeSomething() {
        if (chance(25))
            type(pick(std::array{"\r", "\r", "\r", "1", "1", " ", "!", "\b", "á", "-"}));
        else
            type(chance(50) && !basVariables.Phrase.isEmpty() ? pick(basVariables.Phrase) : pick(alphabet));
    }

    void pressSomething() {
        press(pick(std::array<QKeyCombination, 16>{Qt::Key_Tab, Qt::Key_Tab, Qt::SHIFT | Qt::Key_Backtab, Qt::Key_Up,
                                                   Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,
                                                   Qt::Key_Delete, Qt::Key_Escape, Qt::Key_Alt, Qt::Key_F1, Qt::Key_F2,
                                                   Qt::CTRL | Qt::Key_S, Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_J}));
    }

    void pasteSomething() {
        // Awkward text on purpose: line breaks, markup, a character beyond 16 bits, 300 digits and
        // a path.
        paste(pick(QStringList{basVariables.Phrase, "camión", "dos\nlíneas\r", " <b>&", "ß😀", "7", QString(300, '9'),
                               path("fotos")}));
    }

    void useMouse() {
        QWidget* window = someWindow();
        QList<QWidget*> controls = window->findChildren<QWidget*>();
        // Leaves only controls that a mouse could reach in this window. If none remain, the window
        // itself is the target.
        controls.removeIf([&](const QWidget* control) {
            return !control->isVisible() || control->window() != window ||
                   control->testAttribute(Qt::WA_TransparentForMouseEvents);
        });
        const QWidget& target = controls.isEmpty() ? *window : *pick(controls);
        // The + 1 lets the offset equal the full width or height, one step past the last pixel, so
        // edges are tried too.
        const QPoint offset(below(static_cast<std::size_t>(target.width()) + 1),
                            below(static_cast<std::size_t>(target.height()) + 1));
        const QPoint spot = target.mapTo(window, offset);
        if (chance(25))
            hoverAt(*window, spot);
        else if (chance(15))
            doubleClickAt(*window, spot);
        else
            clickAt(*window, spot);
    }

    void useMenu() {
        if (windows.frmZorvalta.get() == nullptr)
            return;
        // Options is listed twice and so gets half of the draws.
        QAction* item = pick(
            pick(std::array{&board().mnuMenu, &board().mnuOptions, &board().mnuOptions, &board().mnuHelp})->actions());
        if (item->isVisible())
            choose(*item);
    }

    void closeSomething() {
        // The window system closes no window that a message box blocks.
        QWidget* box = QApplication::activeModalWidget();
        close(box != nullptr ? *box : *someWindow());
    }

    void checkInvariants() {
        messages();
        // Emptied after each event, so the records do not grow over thousands of them.
        computer.sounds.clear();
        computer.pages.clear();
        for (const Form* form : openForms())
            seen.insert(typeid(*form).name());
        EXPECT_GE(basVariables.Score, 0);
        checkWindows();
        checkPlayers();

        if (const QByteArray file = readFile(settingsPath()); !file.isNull()) {
            // Equal counts mean that every line break is a full pair, with no stray half, and that
            // the file has 14 lines. A missing file is not checked.
            EXPECT_TRUE(file.count("\r\n") == 14 && file.count('\n') == 14 && file.count('\r') == 14) << file.data();
        }
    }

    void checkWindows() {
        if (const Form* menu = windows.frmMenu.get()) {
            // The menu may be disabled only while the options window is open.
            EXPECT_TRUE(menu->isFormEnabled() || windows.frmOptions.get() != nullptr);
        }
        if (windows.frmZorvalta.get() == nullptr)
            return;
        // Holds in both directions: the board is disabled exactly while one of these three windows
        // exists.
        EXPECT_EQ(board().isFormEnabled(), windows.frmWord1.get() == nullptr && windows.frmWord2.get() == nullptr &&
                                               windows.frmNames.get() == nullptr);
        // The game button may be disabled only while the score timer runs.
        EXPECT_TRUE(board().cmdGame.isEnabled() || board().tmrScore.isRunning());
        if (basVariables.RoundOver)
            seen.insert(board().lblGame.caption());
    }

    void checkPlayers() {
        if (windows.frmZorvalta.get() != nullptr) {
            EXPECT_GE(basVariables.CurrentPlayer, 1);
            EXPECT_LE(basVariables.CurrentPlayer, basVariables.PlayerCount);
        }
        // A multiset ignores order but counts duplicates: passing places around is fine, losing or
        // doubling a name is not.
        const std::multiset<QString> names(basVariables.PlayerName.begin(), basVariables.PlayerName.end());
        if (!namesMayChange_ && windows.frmInicio.get() == nullptr) {
            EXPECT_EQ(names, names_);
        }
        names_ = names;
        // Set after the comparison, for the next one: if the names window is open now, the coming
        // event may store new names. The copy above is refreshed even when the comparison was
        // skipped.
        namesMayChange_ = windows.frmNames.get() != nullptr;
    }

    std::mt19937 random_{static_cast<unsigned>(setting("RANDOM_PLAYER_SEED", 1))};
    std::multiset<QString> names_;
    bool namesMayChange_ = true;
};

TEST_F(RandomPlayer, BreaksNothing) {
    const int wanted = setting("RANDOM_PLAYER_EVENTS", 10'000);
    // Stops at the first failure, leaving the state close to its cause. Nested events count as
    // well, so the total can pass the wanted number.
    while (events < wanted && !HasFailure())
        act();
    // Eight window types plus two captions make ten. A much shorter run may not meet them all and
    // would fail here.
    EXPECT_EQ(seen.size(), 10U) << "all eight windows, a win and a death should have come up in " << events
                                << " events";
}

} // namespace
} // namespace zorvalta::test
