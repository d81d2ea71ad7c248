// Sequential text files: the bytes written, the first line read back, every failure, and
// an interrupted write that keeps the old content.
#include <forms/failure.h>
#include <forms/files.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/wait.h>
#include <unistd.h>

using namespace forms;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString failureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const FileError& error) {
        return error.reason();
    }
    return QStringLiteral("<no failure>");
}

} // namespace

class FilesTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString file(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

private slots:
    void bytesWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a mark") << QStringLiteral("  5") << QByteArray("\x20\x20\x35\r\n");
        QTest::newRow("the empty text") << QString() << QByteArray("\r\n");
        QTest::newRow("a Cyrillic name") << QStringLiteral("Ёлкина Юля")
                                         << QByteArray("\xA8\xEB\xEA\xE8\xED\xE0 \xDE\xEB\xFF\r\n");
        QTest::newRow("quotes and commas") << QStringLiteral("\"Петя\", 2") << QByteArray("\"\xCF\xE5\xF2\xFF\", 2\r\n");
    }
    void bytesWritten()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        const QString path = file("value.dat");
        put(path, "old content that is longer\r\n");
        writeValue(path, text);
        QCOMPARE(bytesOf(path), bytes);
        QCOMPARE(readItem(path), text);
    }

    void firstLineReadExactly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("item");
        QTest::newRow("blanks kept") << QByteArray("  4 \r\n") << QStringLiteral("  4 ");
        QTest::newRow("commas kept") << QByteArray("a, b\r\n") << QStringLiteral("a, b");
        QTest::newRow("quotes kept") << QByteArray("\"x\"\r\n") << QStringLiteral("\"x\"");
        QTest::newRow("further lines ignored") << QByteArray("first\r\nsecond\r\n") << QStringLiteral("first");
        QTest::newRow("LF alone") << QByteArray("first\nsecond\n") << QStringLiteral("first");
        QTest::newRow("no line break") << QByteArray("last") << QStringLiteral("last");
        QTest::newRow("empty line") << QByteArray("\r\n") << QString();
        QTest::newRow("Windows-1251") << QByteArray("\xC8\xE2\xE0\xED\r\n") << QStringLiteral("Иван");
    }
    void firstLineReadExactly()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, item);
        const QString path = file("read.dat");
        put(path, bytes);
        QCOMPARE(readItem(path), item);
    }

    void failedReads_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "none" << QStringLiteral("папка не найдена");
        QTest::newRow("missing file") << "folder" << QStringLiteral("файл не найден");
        QTest::newRow("zero bytes") << "empty" << QStringLiteral("файл пуст");
        QTest::newRow("a folder in its place") << "dir" << QStringLiteral("на месте файла стоит папка");
    }
    void failedReads()
    {
        QFETCH(QString, setup);
        QFETCH(QString, reason);
        QTemporaryDir here;
        const QString path = here.filePath("data/x.dat");
        if (setup != "none")
            QVERIFY(QDir(here.path()).mkpath("data"));
        if (setup == "empty")
            put(path, {});
        if (setup == "dir")
            QVERIFY(QDir(here.path()).mkpath("data/x.dat"));
        QCOMPARE(failureOf([&] { readItem(path); }), reason);
    }

    void failedWrites_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "none" << QStringLiteral("папка не найдена");
        QTest::newRow("a folder in its place") << "dir" << QStringLiteral("на месте файла стоит папка");
    }
    void failedWrites()
    {
        QFETCH(QString, setup);
        QFETCH(QString, reason);
        QTemporaryDir here;
        const QString path = here.filePath("data/x.dat");
        if (setup == "dir")
            QVERIFY(QDir(here.path()).mkpath("data/x.dat"));
        QCOMPARE(failureOf([&] { writeValue(path, "  5"); }), reason);
        QVERIFY(!QFileInfo(path).isFile());
    }

    void textOutsideTheCodePageIsRefused()
    {
        const QString path = file("name.dat");
        put(path, "Old\r\n");
        QVERIFY(failureOf([&] { writeValue(path, QStringLiteral("Zoë 😀 ok")); }).contains(QStringLiteral("😀")));
        QCOMPARE(bytesOf(path), QByteArray("Old\r\n"));
        for (const QString& broken : {QStringLiteral("Аня\r\nБоря"), QStringLiteral("Аня\nБоря"), QStringLiteral("Аня\r")}) {
            QCOMPARE(failureOf([&] { writeValue(path, broken); }), QStringLiteral("в тексте есть перенос строки"));
            QCOMPARE(bytesOf(path), QByteArray("Old\r\n"));
        }
        QCOMPARE(charactersOutsideCodePage(QStringLiteral("Zoë 😀 ok 😀")), QStringLiteral("ë😀"));
        QCOMPARE(charactersOutsideCodePage(QStringLiteral("Ёжик №1 «да»")), QString());
    }

    void interruptedWriteKeepsTheOldContent()
    {
        const QString path = file("mark.dat");
        put(path, "  4\r\n");
        // A crash between writing the new content and putting it in place.
        const pid_t child = fork();
        if (child == 0) {
            testing::setBeforeCommitHook([] { _exit(3); });
            writeValue(path, "  2");
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QCOMPARE(WEXITSTATUS(status), 3);
        QCOMPARE(bytesOf(path), QByteArray("  4\r\n"));
        writeValue(path, "  2");
        QCOMPARE(bytesOf(path), QByteArray("  2\r\n"));
    }

    void dataPathJoinsAsItStands()
    {
        setProgramFolder(QStringLiteral("/opt/Журнал"));
        QCOMPARE(dataPath(QStringLiteral("\\Quobra\\Dremp.dat")), QStringLiteral("/opt/Журнал/Quobra/Dremp.dat"));
        setProgramFolder(QStringLiteral("/"));
        QCOMPARE(dataPath(QStringLiteral("\\Quobra\\Dremp.dat")), QStringLiteral("//Quobra/Dremp.dat"));
        setProgramFolder({});
    }
};

QTEST_GUILESS_MAIN(FilesTest)
#include "test_files.moc"
