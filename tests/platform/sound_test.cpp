/*
 * Checks the built-in sounds as raw samples, and then how playing behaves with a working, a
 * missing and a stalled device. SDL's disk driver stands in for the speaker and writes what it is
 * given to a file that the tests read back.
 */
#include "platform/sound.h"
#include "support/desk.h"

#include <QtEndian>

#include <sys/stat.h>

namespace zorvalta::test {
namespace {

constexpr int headerBytes = 44;

class Sounds : public Desk {
protected:
    // The code's number is appended to the name, so code 3 would give ":/CUSTOM/103".
    static QByteArray wav(SoundCode code) {
        return resourceBytes(QString(":/CUSTOM/10%1").arg(static_cast<int>(code)));
    }

    // Both variables have to be set before playWav, because SDL looks them up when it opens the
    // device.
    static void playInto(const QString& file) {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", file.toLocal8Bit());
        playWav(wav(SoundHit));
    }
};

TEST_F(Sounds, AreShortAudibleAndWithoutAClickAtEitherEnd) {
    const std::map<SoundCode, double> longest{{SoundWarning, 1.3}, {SoundOpening, 1.1}, {SoundDeath, 0.9},
                                              {SoundMiss, 0.25},   {SoundWin, 1.6},     {SoundHit, 0.25}};
    for (const auto& [code, seconds] : longest) {
        SCOPED_TRACE(static_cast<int>(code));
        const QByteArray file = wav(code);
        std::vector<int> levels;
        // Samples are 16-bit little-endian, hence the steps of two bytes; the sign is dropped to
        // leave the loudness.
        for (qsizetype at = headerBytes; at < file.size(); at += 2)
            levels.push_back(std::abs(qFromLittleEndian<qint16>(file.constData() + at)));
        // This also keeps the two ten-sample ranges below inside the vector.
        ASSERT_GT(levels.size(), 100U);
        // A WAV header holds the sample rate at byte 24, so 0.25 s at 22050 Hz would allow 5512
        // samples.
        EXPECT_LE(static_cast<double>(levels.size()), seconds * qFromLittleEndian<qint32>(file.constData() + 24));
        EXPECT_GT(std::ranges::max(levels), 8000);
        EXPECT_LT(*std::max_element(levels.begin(), levels.begin() + 10), 200);
        EXPECT_LT(*std::max_element(levels.end() - 10, levels.end()), 200);
    }
}

TEST_F(Sounds, PlayingReturnsOnlyWhenTheDeviceHasHadItAllAndSurvivesHavingNone) {
    // Neither a missing driver nor bytes that are no sound may crash or hang the call.
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    playWav(wav(SoundHit));
    playWav("not a sound");

    playInto(path("heard"));
    // The file is read without any wait, so it is complete only if playWav returned after the last
    // sample. The header is cut off because the driver writes samples alone.
    EXPECT_TRUE(readFile(path("heard")).contains(wav(SoundHit).mid(headerBytes)));
}

// A pipe that nobody reads never lets the device open.
TEST_F(Sounds, AStalledDeviceHoldsUpNeitherTheGameNorTheNextSound) {
    ASSERT_EQ(mkfifo(qPrintable(path("pipe")), 0600), 0);
    // Opening a pipe for writing blocks until there is a reader, yet this call has to come back
    // and the next sound has to be heard.
    playInto(path("pipe"));
    playInto(path("heard"));
    EXPECT_FALSE(readFile(path("heard")).isEmpty());
}

} // namespace
} // namespace zorvalta::test
