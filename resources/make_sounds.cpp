// Composes the game's six sounds and writes them, as PCM WAV files, into the folder given.

#include <QDataStream>
#include <QDir>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int sampleRate = 22050;
constexpr double peak = 0.55;
constexpr double attackSeconds = 0.008;
constexpr double releaseSeconds = 0.04;

/// The strength of each harmonic, and how fast the first one dies away; the higher ones die faster.
struct Voice {
    std::array<double, 5> harmonics;
    double decayPerSecond;
};

struct Note {
    double start;
    int pitch;        ///< a MIDI number: 60 is middle C
    double slide = 0; ///< semitones a second
};

struct Sound {
    const char* resource;
    double seconds;
    Voice voice;
    std::vector<Note> notes;
};

std::vector<Sound> score() {
    const Voice chime{{1, 0.25, 0.08, 0.1}, 5};
    const Voice marimba{{1, 0.1, 0, 0.3}, 8};
    const Voice reed{{1, 0.5, 0.45, 0.2, 0.15}, 7};
    return {
        // Warning: a two-tone alarm.
        {"101", 0.75, {{1, 0, 0.25}, 11}, {{0, 81}, {0.14, 77}, {0.28, 81}, {0.42, 77}}},
        // Opening: a bright call upwards.
        {"102", 0.65, marimba, {{0, 67}, {0.09, 72}, {0.18, 76}, {0.27, 79}}},
        // Death: steps down, the last one sagging.
        {"103", 0.88, reed, {{0, 58}, {0.16, 57}, {0.32, 56}, {0.48, 55, -7}, {0.48, 43, -7}}},
        // Miss: a low, soft bump.
        {"104", 0.2, {reed.harmonics, 14}, {{0, 53, -18}}},
        // Win: a run up to a ringing major chord.
        {"105", 1.3, chime, {{0, 72}, {0.11, 76}, {0.22, 79}, {0.33, 84}, {0.52, 76}, {0.52, 79}, {0.52, 88}}},
        // Hit: two quick notes, up.
        {"106", 0.2, {chime.harmonics, 16}, {{0, 84}, {0.06, 88}}},
    };
}

/// From 0 to 1 without a corner, which the ear would hear as a click.
double ramp(double position) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(position, 0.0, 1.0)); }

void addNote(std::vector<double>& mix, const Voice& voice, const Note& note) {
    double phase = 0;
    const auto first = static_cast<std::size_t>(note.start * sampleRate);
    for (std::size_t i = first; i < mix.size(); ++i) {
        const double time = static_cast<double>(i - first) / sampleRate;
        phase += 2 * std::numbers::pi * 440 * std::exp2((note.pitch + note.slide * time - 69) / 12) / sampleRate;
        double multiple = 1;
        for (const double strength : voice.harmonics) {
            const double fade = std::exp(-voice.decayPerSecond * std::sqrt(multiple) * time);
            mix[i] += strength * fade * ramp(time / attackSeconds) * std::sin(multiple * phase);
            ++multiple;
        }
    }
}

std::vector<qint16> perform(const Sound& sound) {
    std::vector<double> mix(static_cast<std::size_t>(sound.seconds * sampleRate));
    for (const Note& note : sound.notes)
        addNote(mix, sound.voice, note);

    const auto [lowest, highest] = std::ranges::minmax(mix);
    const double gain = peak * 32767 / std::max(-lowest, highest);
    std::vector<qint16> samples;
    for (const double level : mix) {
        const double secondsLeft = static_cast<double>(mix.size() - samples.size() - 1) / sampleRate;
        samples.push_back(static_cast<qint16>(std::lround(level * gain * ramp(secondsLeft / releaseSeconds))));
    }
    return samples;
}

bool writeWav(const QString& path, const std::vector<qint16>& samples) {
    constexpr quint16 pcm = 1;
    constexpr quint16 channels = 1;
    constexpr quint16 frameBytes = sizeof(qint16);
    const auto dataBytes = static_cast<quint32>(samples.size() * frameBytes);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << 36 + dataBytes;
    out.writeRawData("WAVEfmt ", 8);
    out << 16 << pcm << channels << sampleRate << sampleRate * frameBytes << frameBytes << quint16{8 * frameBytes};
    out.writeRawData("data", 4);
    out << dataBytes;
    for (const qint16 sample : samples)
        out << sample;
    return file.commit();
}

} // namespace

int main(int argc, char** argv) {
    const QDir folder(argc > 1 ? argv[1] : ".");
    const auto write = [&](const Sound& sound) { return writeWav(folder.filePath(sound.resource), perform(sound)); };
    return std::ranges::all_of(score(), write) ? EXIT_SUCCESS : EXIT_FAILURE;
}
