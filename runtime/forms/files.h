#pragma once
// Sequential text files of one item: the program's data below its own folder.
// Text is stored in Windows-1251, one value and CR LF a file; every call opens,
// reads or writes, and closes, so no file stays open between calls. Only files below the
// program folder are read or written, and no file that is a symbolic link: a link could
// show or overwrite what lies outside.
#include <QString>

namespace forms {

// The running program's folder; tests put a temporary one in its place.
QString programFolder();
void setProgramFolder(const QString& folder);

// The program folder followed by a relative path that begins with "\", joined as they
// stand; "\" becomes this platform's separator.
QString dataPath(const QString& relative);

// The file's first line without its line break, exactly as it stands.
// Throws FileError when the file or its folder is missing, the file is empty, it is a
// symbolic link or lies outside the program folder, or it cannot be opened.
QString readItem(const QString& path);

// Replaces the file's content with the text and CR LF, atomically: an interrupted write
// leaves the old content. A folder that forbids new files still has its writable files
// written, in place. Throws FileError when the text holds a line break or a character
// that Windows-1251 cannot hold, the file is a symbolic link or lies outside the program
// folder, or it cannot be written.
void writeValue(const QString& path, const QString& text);

// The characters of the text that Windows-1251 cannot hold, each once, in order.
QString charactersOutsideCodePage(const QString& text);

namespace testing {
// Called after the new content is written and before it replaces the old file.
void setBeforeCommitHook(void (*hook)());
} // namespace testing

} // namespace forms
