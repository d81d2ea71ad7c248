#pragma once
// The class's data: for each pupil number from 1 to 33 a name file and a mark file for
// each test, one value a file, below the program folder.
#include <QString>

namespace journal {

constexpr int pupilCount = 33;

enum class PupilFile { Name, Test1Mark, Test2Mark };

// The program folder followed by the file's relative path, joined as they stand.
QString pupilFilePath(PupilFile kind, int pupil);

// Both throw forms::FileError, as the runtime's files do.
QString readPupilFile(PupilFile kind, int pupil);
void writePupilFile(PupilFile kind, int pupil, const QString& value);

} // namespace journal
