// journal-password, the tool beside Журнал that sets the teacher password, and the data
// tree's default password: only a salted hash is ever stored, and one digit alone is taken.
#include "form_testing.h"
#include "teacher_password.h"

#include <forms/files.h>

#include <QProcess>

using namespace journal::testing;

namespace {

// Runs a copy of the password tool as a separate process in a temporary folder and checks what it
// leaves there. runTool() feeds both answers through standard input and returns the exit code with
// all output; settingIs() then reads the stored hash through the program's own functions. init()
// must lay out the tool and Quobra first, since the tool doesn't make that folder. The last test
// runs the data script as well, to see that it leaves an existing setting alone.
struct Run {
    // -1 when the process crashed, so a crash can't pass for the refusal code 1.
    int exitCode;
    QString output;
};

} // namespace

class PasswordToolTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;

    QString tool() const { return folder->filePath("journal-password"); }
    QString setting() const { return folder->filePath("Quobra/Teacher.dat"); }

    Run runTool(const QByteArray& input) const
    {
        QProcess process;
        process.setProgram(tool());
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start();
        process.write(input);
        // Closing the input lets a tool that waits for a second answer see the end; with "1\n"
        // alone it would otherwise wait until the time limit.
        process.closeWriteChannel();
        if (!process.waitForFinished(20000))
            qFatal("journal-password did not finish");
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAll())};
    }

    // Whether the setting below the temporary folder is the hash of this digit.
    bool settingIs(const QString& digit) const
    {
        // The program folder is one setting for the whole process, so it points at the temporary
        // folder just for the reading and is emptied right after.
        forms::setProgramFolder(folder->path());
        const bool matches = journal::passwordMatches(journal::readTeacherPasswordHash(), digit);
        forms::setProgramFolder({});
        return matches;
    }

private slots:
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(QFile::copy(QStringLiteral(PASSWORD_TOOL), tool()));
        QVERIFY(QDir(folder->path()).mkpath("Quobra"));
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("empty") << QByteArray("\n\n");
        QTest::newRow("nothing at all") << QByteArray();
        QTest::newRow("two digits") << QByteArray("12\n12\n");
        QTest::newRow("a letter") << QByteArray("a\na\n");
        QTest::newRow("a blank before") << QByteArray(" 1\n 1\n");
        QTest::newRow("a blank after") << QByteArray("1 \n1 \n");
        QTest::newRow("a digit of another script") << QByteArray("\xd9\xa1\n\xd9\xa1\n");
        QTest::newRow("the two differ") << QByteArray("1\n2\n");
        QTest::newRow("no second answer") << QByteArray("1\n");
    }

    void refused()
    {
        QFETCH(QByteArray, input);
        // With no setting yet, none is made.
        Run run = runTool(input);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains(QStringLiteral("Пароль учителя не изменён")), qPrintable(run.output));
        QVERIFY(!QFile::exists(setting()));
        // With one, it stays as it was, byte for byte.
        QCOMPARE(runTool("3\n3\n").exitCode, 0);
        const QByteArray before = readBytes(setting());
        run = runTool(input);
        QCOMPARE(run.exitCode, 1);
        // Bytes are compared because a new hash of "3" would still match the digit but carry
        // another salt.
        QCOMPARE(readBytes(setting()), before);
        QVERIFY(settingIs("3"));
    }

    void setsAHashOfTheDigit()
    {
        const Run run = runTool("7\n7\n");
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.output.contains(QStringLiteral("Пароль учителя изменён")), qPrintable(run.output));
        const QByteArray stored = readBytes(setting());
        // One line, and no line of it is the digit.
        QVERIFY(stored.endsWith("\r\n"));
        QCOMPARE(stored.count('\n'), 1);
        QVERIFY(stored.startsWith("$argon2id$"));
        QVERIFY(stored.size() > 60);
        QVERIFY(settingIs("7"));
        // Near misses such as " 7" and "77" must fail too: nothing is trimmed or cut before the
        // digit is compared.
        for (const char* other : {"1", "0", "9", " 7", "77"})
            QVERIFY(!settingIs(other));
        // Salted: the same digit again gives another line.
        QCOMPARE(runTool("7\r\n7\r\n").exitCode, 0);
        QVERIFY(readBytes(setting()) != stored);
        // The second run got "\r\n" line ends, and the carriage return did not become part of the
        // digit.
        QVERIFY(settingIs("7"));
    }

    // The tool reports the missing folder and must not create it.
    void missingFolderIsReported()
    {
        QVERIFY(QDir(folder->filePath("Quobra")).removeRecursively());
        const Run run = runTool("5\n5\n");
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains(QStringLiteral("папка не найдена")), qPrintable(run.output));
        QVERIFY(!QFileInfo::exists(folder->filePath("Quobra")));
    }

    void dataTreeGetsTheDefaultOnceAndKeepsTheTeachersOwn()
    {
        auto layOut = [&] {
            QProcess cmake;
            // cmake takes -D settings only when they come before -P.
            cmake.start(QStringLiteral(CMAKE_EXECUTABLE),
                        {QStringLiteral("-DDEST=%1").arg(folder->path()), "-P", QStringLiteral(DATA_SCRIPT)});
            return cmake.waitForFinished(60000) && cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0;
        };
        QVERIFY(QDir(folder->filePath("Quobra")).removeRecursively());
        QVERIFY(layOut());
        QVERIFY(settingIs("1"));
        QCOMPARE(readBytes(folder->filePath("Quobra/Dremp.dat")), QByteArray("1\r\n"));

        QCOMPARE(runTool("4\n4\n").exitCode, 0);
        const QByteArray teachers = readBytes(setting());
        QVERIFY(layOut());
        // Equal bytes show the second layout wrote no new hash, not even of the same digit.
        QCOMPARE(readBytes(setting()), teachers);
        QVERIFY(settingIs("4"));
    }
};

QTEST_MAIN(PasswordToolTest)
#include "test_password_tool.moc"
