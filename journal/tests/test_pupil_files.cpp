// The 99 pupil files: their paths below the program folder and one value each.
#include "pupil_files.h"

#include <QTemporaryDir>
#include <QTest>
#include <forms/files.h>

using journal::PupilFile;

// Checks how a kind and a pupil number turn into a path, and that the 3 * 33 = 99 paths lead to
// separate files. The path test only compares text and needs no folder on disk; the other writes
// and reads real files in a temporary folder.
class PupilFilesTest : public QObject {
    Q_OBJECT
private slots:
    void paths_data()
    {
        // An int column; paths() casts it back to PupilFile.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("pupil");
        QTest::addColumn<QString>("relative");
        QTest::newRow("name 1") << int(PupilFile::Name) << 1 << QStringLiteral("/Оценочный лист/Имена/name1.dat");
        QTest::newRow("name 10") << int(PupilFile::Name) << 10 << QStringLiteral("/Оценочный лист/Имена/name10.dat");
        QTest::newRow("test 1 mark 33") << int(PupilFile::Test1Mark) << 33 << QStringLiteral("/Тест 1/Оценки/Uch33.dat");
        QTest::newRow("test 2 mark 7") << int(PupilFile::Test2Mark) << 7 << QStringLiteral("/Тест 2/Оценки/Uch7.dat");
    }
    void paths()
    {
        QFETCH(int, kind);
        QFETCH(int, pupil);
        QFETCH(QString, relative);
        forms::setProgramFolder(QStringLiteral("/school/Журнал"));
        QCOMPARE(journal::pupilFilePath(PupilFile(kind), pupil), QStringLiteral("/school/Журнал") + relative);
        // Joined as they stand: a folder that ends in a separator gives two in a row.
        forms::setProgramFolder(QStringLiteral("/"));
        QCOMPARE(journal::pupilFilePath(PupilFile(kind), pupil), QStringLiteral("/") + relative);
    }

    void eachKindAndNumberHasItsOwnFile()
    {
        QTemporaryDir folder;
        forms::setProgramFolder(folder.path());
        for (const char* sub : {"Оценочный лист/Имена", "Тест 1/Оценки", "Тест 2/Оценки"})
            QVERIFY(QDir(folder.path()).mkpath(QString::fromUtf8(sub)));
        // All files are written before one is read back: if two shared a path, the later text
        // would have replaced the earlier. Pupil 7 of kind 1 must still read "1-7".
        for (int kind = 0; kind < 3; ++kind)
            for (int n = 1; n <= journal::pupilCount; ++n)
                journal::writePupilFile(PupilFile(kind), n, QStringLiteral("%1-%2").arg(kind).arg(n));
        for (int kind = 0; kind < 3; ++kind)
            for (int n = 1; n <= journal::pupilCount; ++n)
                QCOMPARE(journal::readPupilFile(PupilFile(kind), n), QStringLiteral("%1-%2").arg(kind).arg(n));
        // 33 files and no more: writing leaves no visible extra file in the folder.
        QCOMPARE(QDir(folder.filePath("Тест 2/Оценки")).entryList(QDir::Files).size(), 33);
    }
};

// Needs no application object, as there are no widgets or events.
QTEST_APPLESS_MAIN(PupilFilesTest)
#include "test_pupil_files.moc"
