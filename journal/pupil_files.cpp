/*
 * Maps a kind of record and a pupil number to one file path; reading and writing both go through
 * that mapping, so they cannot disagree about the place.
 */
#include "pupil_files.h"

#include <forms/files.h>

namespace journal {

namespace {

struct Kind {
    const char16_t* folder;
    const char16_t* stem;
};

// Indexed by the value of PupilFile, so the rows must keep the enum's order.
const Kind kinds[] = {
    {u"\\Оценочный лист\\Имена\\", u"name"}, // PupilFile::Name
    {u"\\Тест 1\\Оценки\\", u"Uch"},         // PupilFile::Test1Mark
    {u"\\Тест 2\\Оценки\\", u"Uch"},         // PupilFile::Test2Mark
};

} // namespace

QString pupilFilePath(PupilFile kind, int pupil)
{
    Q_ASSERT(pupil >= 1 && pupil <= pupilCount);
    // For Test1Mark and pupil 7 the relative path becomes \Тест 1\Оценки\Uch7.dat; the number is
    // not padded with zeros.
    const Kind& k = kinds[int(kind)];
    return forms::dataPath(QString::fromUtf16(k.folder) + QString::fromUtf16(k.stem) + QString::number(pupil) +
                           QStringLiteral(".dat"));
}

QString readPupilFile(PupilFile kind, int pupil) { return forms::readItem(pupilFilePath(kind, pupil)); }

void writePupilFile(PupilFile kind, int pupil, const QString& value)
{
    forms::writeValue(pupilFilePath(kind, pupil), value);
}

} // namespace journal
