#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zorvalta {

/// Where this system keeps a settings file of that name.
QString configFilePath(const QString& fileName);

/// The folder of the files that ship with the program, whether it is installed or runs where it was built.
QString shippedFilesFolder();

/// Not a folder, nor a device or pipe, whose reading might never end.
bool isOrdinaryFile(const QString& path);

/// The bytes of a resource inside the program, not copied.
QByteArray resourceBytes(const QString& path);

enum class ReadOutcome { Read, CannotOpen, Failed };

struct TextLines {
    ReadOutcome outcome;
    QStringList lines{};
};

/// The first lines of a text file, whether they end in CR LF, LF or CR. Those that it lacks are empty.
TextLines readLines(const QString& path, int count);

/// Replaces the file whole or not at all, creating its folder if need be. Each text becomes exactly one CR LF line.
[[nodiscard]] bool writeLines(const QString& path, const QStringList& lines);

} // namespace zorvalta
