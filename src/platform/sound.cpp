#include "platform/sound.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtEndian>

namespace zorvalta {
namespace {

constexpr int patienceMilliseconds = 900;

int lengthInMilliseconds(const QByteArray& wav) {
    constexpr qsizetype byteRateOffset = 28;
    if (wav.size() < byteRateOffset + 4)
        return 0;
    const auto bytesPerSecond = qFromLittleEndian<quint32>(wav.constData() + byteRateOffset);
    return bytesPerSecond == 0 ? 0 : static_cast<int>(1000 * wav.size() / bytesPerSecond);
}

} // namespace

// A small program of our own does the playing. Any call to a stalled device may never return, and unlike a thread a
// process can be ended; nor does the game then start or sit idle with some thirty audio libraries loaded.
void playWav(const QByteArray& wav) {
    QProcess player;
    player.start(QCoreApplication::applicationDirPath() + "/zorvalta-sound", {});
    player.write(wav);
    player.closeWriteChannel();
    if (!player.waitForFinished(lengthInMilliseconds(wav) + patienceMilliseconds)) {
        player.kill();
        player.waitForFinished(50);
    }
}

} // namespace zorvalta
