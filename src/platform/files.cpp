#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QResource>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace zorvalta {
namespace {

// Reading gives up here, so that a runaway file cannot hold up the program.
constexpr qint64 mostBytes = 16LL * 1024 * 1024;

bool isLineEnd(char byte) { return byte == '\r' || byte == '\n'; }

} // namespace

QString configFilePath(const QString& fileName) {
#ifdef Q_OS_WIN
    return "C:\\Program Files\\" + fileName;
#else
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(fileName);
#endif
}

QString shippedFilesFolder() {
    const QDir beside(QCoreApplication::applicationDirPath());
    const QString installed = QDir::cleanPath(beside.filePath(DATA_DIR_FROM_BIN_DIR));
    return QFileInfo::exists(installed) ? installed : beside.path();
}

bool isOrdinaryFile(const QString& path) { return !path.contains(QChar::Null) && QFileInfo(path).isFile(); }

QByteArray resourceBytes(const QString& path) { return QResource(path).uncompressedData(); }

TextLines readLines(const QString& path, int count) {
    QFile file(path);
    if (!isOrdinaryFile(path) || !file.open(QIODevice::ReadOnly))
        return {ReadOutcome::CannotOpen};
    // One byte more than the size: some files that cannot be read claim to be empty.
    const QByteArray bytes = file.read(std::min(file.size() + 1, mostBytes));
    if (file.error() != QFile::NoError)
        return {ReadOutcome::Failed};

    QStringList lines;
    QByteArrayView rest = bytes;
    while (lines.size() < count) {
        const qsizetype length = std::ranges::find_if(rest, isLineEnd) - rest.begin();
        if (length == rest.size() && file.size() > mostBytes)
            return {ReadOutcome::Failed};
        lines << QString::fromLocal8Bit(rest.first(length));
        rest = rest.sliced(length);
        rest = rest.sliced(rest.startsWith("\r\n") ? 2 : std::min<qsizetype>(1, rest.size()));
    }
    return {ReadOutcome::Read, lines};
}

bool writeLines(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLocal8Bit().replace('\r', ' ').replace('\n', ' ') + "\r\n";

    if (QFileInfo::exists(path) && !isOrdinaryFile(path))
        return false;
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // The flush is ours because commit() overlooks a full disk in its own, and would put the stump in place.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit();
}

} // namespace zorvalta
