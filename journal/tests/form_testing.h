#pragma once
// What the tests of Журнал's forms share: a program folder with the data tree and the
// pupil files in their code page; the forms are driven through the runtime's driver.
#include "pupil_files.h"

#include <forms/files.h>
#include <forms/program.h>
#include <testing/form_driver.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace journal::testing {

using namespace forms::testing;

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The data tree as it is installed: the start-mode flag and 99 pupil files of an empty line.
inline void seedDataTree(const QString& folder)
{
    writeBytes(folder + "/Quobra/Dremp.dat", "1\r\n");
    for (int n = 1; n <= 33; ++n)
        for (const char* file : {"Оценочный лист/Имена/name%1.dat", "Тест 1/Оценки/Uch%1.dat", "Тест 2/Оценки/Uch%1.dat"})
            writeBytes(folder + "/" + QString::fromUtf8(file).arg(n), "\r\n");
}

// Text in the code page of the data files.
inline QByteArray windows1251(const QString& text)
{
    QStringEncoder encode("windows-1251");
    return encode(text);
}

// As a pupil file holds the text: in its code page, with CR LF.
inline QByteArray fileLine(const QString& text) { return windows1251(text) + "\r\n"; }

inline void writePupil(PupilFile kind, int pupil, const QString& text)
{
    writeBytes(pupilFilePath(kind, pupil), fileLine(text));
}

inline QByteArray pupilBytes(PupilFile kind, int pupil) { return readBytes(pupilFilePath(kind, pupil)); }

// A fresh program folder holding the installed data tree, for one test; the program's
// end is only noted.
class ProgramFolder {
public:
    ProgramFolder()
    {
        if (!dir_.isValid())
            qFatal("no temporary folder");
        forms::setProgramFolder(dir_.path());
        seedDataTree(dir_.path());
        forms::testing::resetProgramEnded();
        forms::testing::setEndProgramHook([](int) {});
    }
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.path() + "/" + relative; }

private:
    QTemporaryDir dir_;
};

} // namespace journal::testing
