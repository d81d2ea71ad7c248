#pragma once
// The system calls below the data files. Nothing is read or written through a symbolic
// link, nor anywhere whose real path leaves the program folder. Each failure is a
// FileError whose reason is in Russian.
#include <QByteArray>
#include <QString>

namespace forms::access {

// The file's bytes up to and including its first LF, or all of them if it has none.
QByteArray firstLine(const QString& path);

// Replaces the file's bytes with these. Where the folder takes new files they go into a new
// file renamed over the old one, so an interruption leaves the old content whole; a folder
// that forbids new files has its writable files written in place. beforeCommit, if set,
// runs once the bytes are written and before the write is finished.
void replaceBytes(const QString& path, const QByteArray& bytes, void (*beforeCommit)());

} // namespace forms::access
