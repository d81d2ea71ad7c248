// Sequential text files: the bytes written, the first line read back, every failure, an
// interrupted write that keeps the old content, and no file reached through a link.
#include <forms/failure.h>
#include <forms/files.h>

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <testing/unprivileged.h>
#include <unistd.h>

using namespace forms;

namespace {

// Runs writeValue and readItem on files in a temporary folder and compares raw bytes, the text
// read back and the reasons of failure. Before each test row init() makes that folder the program
// folder, a setting shared by the whole process that some tests change for themselves. Small
// helpers turn a thrown FileError into a string, so that success and failure fit one table. Tests
// of refusals also check that the files on disk stayed as they were.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The file closes when it goes out of scope, so the bytes are flushed before the caller looks at
// the path.
void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Catches FileError and nothing else, so another exception still reaches the test as an error. An
// empty result means that the action ran to its end.
std::optional<FileError> thrownBy(const std::function<void()>& action)
{
    try {
        action();
    } catch (const FileError& error) {
        return error;
    }
    return std::nullopt;
}

// Gives a normal return a text of its own, so a test can expect "<no failure>" by the same
// comparison as a reason.
QString failureOf(const std::function<void()>& action)
{
    const auto error = thrownBy(action);
    return error ? error->reason() : QStringLiteral("<no failure>");
}

// The whole text of the box the failure shows.
QString messageOf(const std::function<void()>& action)
{
    const auto error = thrownBy(action);
    return error ? error->message() : QStringLiteral("<no failure>");
}

// Every entry below the folder, links as links: what a link could have changed.
QMap<QString, QByteArray> everythingIn(const QString& folder)
{
    // The map sorts by path, so two snapshots compare equal whatever order the folder lists its
    // entries in. QDir::System is needed to list links whose target does not exist, and without a
    // flag to follow links the iterator does not descend into linked folders.
    QMap<QString, QByteArray> found;
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        // The link test must come first: isDir() and bytesOf() both follow links, and would
        // describe the target instead of the link.
        found[entry.filePath()] = entry.isSymLink() ? "link to " + QFile::encodeName(entry.symLinkTarget())
                                  : entry.isDir()   ? QByteArray("folder")
                                                    : bytesOf(entry.filePath());
    }
    return found;
}

} // namespace

class FilesTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString file(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

private slots:
    // Runs before every row and so undoes the program folder that an earlier test set.
    void init() { setProgramFolder(dir.path()); }
    void cleanupTestCase() { setProgramFolder({}); }

    void bytesWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a mark") << QStringLiteral("  5") << QByteArray("\x20\x20\x35\r\n");
        QTest::newRow("the empty text") << QString() << QByteArray("\r\n");
        // Windows-1251 takes one byte a letter. Ё is 0xA8, apart from the run of the other Russian
        // letters, which fills 0xC0 to 0xFF.
        QTest::newRow("a Cyrillic name") << QStringLiteral("Ёлкина Юля")
                                         << QByteArray("\xA8\xEB\xEA\xE8\xED\xE0 \xDE\xEB\xFF\r\n");
        QTest::newRow("quotes and commas") << QStringLiteral("\"Петя\", 2") << QByteArray("\"\xCF\xE5\xF2\xFF\", 2\r\n");
    }
    void bytesWritten()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        const QString path = file("value.dat");
        // These 28 bytes are longer than any row's new content, at most 12 bytes, so a write that
        // failed to cut the file would leave a tail behind.
        put(path, "old content that is longer\r\n");
        writeValue(path, text);
        QCOMPARE(bytesOf(path), bytes);
        // For the empty text the file holds just a line break, and that must read back as an empty
        // item, not as a failure.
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
        // An empty first line is a valid item. A file of zero bytes is not: failedReads expects a
        // failure for it.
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
        // A new folder for each row, so that "none" really starts without the data folder. The
        // folder goes away with this object at the end of the row.
        QTemporaryDir here(file("case-XXXXXX"));
        const QString path = here.filePath("data/x.dat");
        if (setup != "none")
            QVERIFY(QDir(here.path()).mkpath("data"));
        if (setup == "empty")
            put(path, {});
        // Makes a folder under the very name that the file should have.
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
        QTemporaryDir here(file("case-XXXXXX"));
        const QString path = here.filePath("data/x.dat");
        if (setup == "dir")
            QVERIFY(QDir(here.path()).mkpath("data/x.dat"));
        QCOMPARE(failureOf([&] { writeValue(path, "  5"); }), reason);
        // A refused write must not leave a file behind. In the "dir" row the path exists, but as a
        // folder, so isFile() is false there too.
        QVERIFY(!QFileInfo(path).isFile());
    }

    void linksAreNotFollowed_data()
    {
        QTest::addColumn<QString>("link");   // made in the program folder
        QTest::addColumn<QString>("target"); // "outside/..." or "inside/..."
        QTest::addColumn<QString>("file");   // read and written, in the program folder
        QTest::addColumn<QString>("reason"); // empty: both work
        const QString isLink = QStringLiteral("на месте файла стоит символическая ссылка");
        const QString leadsOut = QStringLiteral("одна из папок на пути к файлу — символическая ссылка за пределы папки программы");
        // A link in the file's own place is refused wherever it points, even inside the program
        // folder. A linked folder on the way is refused only if it leads out.
        QTest::newRow("a file linked to an outside file") << "x.dat" << "outside/mark.dat" << "x.dat" << isLink;
        QTest::newRow("a dangling link") << "x.dat" << "outside/new.dat" << "x.dat" << isLink;
        QTest::newRow("a file linked to one inside") << "x.dat" << "inside/other.dat" << "x.dat" << isLink;
        QTest::newRow("a folder linked outside") << "data" << "outside/folder" << "data/mark.dat" << leadsOut;
        // The link is reported ahead of the missing file: the reason is leadsOut and not that the
        // file was not found.
        QTest::newRow("a folder linked outside, no file there") << "data" << "outside/folder" << "data/new.dat" << leadsOut;
        QTest::newRow("a folder linked outside, higher up") << "data" << "outside" << "data/folder/mark.dat" << leadsOut;
        QTest::newRow("a folder linked inside") << "data" << "inside/real" << "data/mark.dat" << QString();
    }
    void linksAreNotFollowed()
    {
        QFETCH(QString, link);
        QFETCH(QString, target);
        QFETCH(QString, file);
        QFETCH(QString, reason);
        // The fetched variable "file" hides the method of that name, hence this->. The outside
        // folder is a separate temporary folder, not one below the program folder.
        QTemporaryDir inside(this->file("program-XXXXXX"));
        QTemporaryDir outside;
        for (const QString& folder : {outside.filePath("folder"), inside.filePath("real")})
            QVERIFY(QDir().mkpath(folder));
        for (const QString& mark : {outside.filePath("mark.dat"), outside.filePath("folder/mark.dat"),
                                    inside.filePath("other.dat"), inside.filePath("real/mark.dat")})
            put(mark, "  4\r\n");
        // Takes what follows the first slash: "outside/folder" gives "folder" below the outside
        // path. Plain "outside" gives an empty rest, so the link points at the outside folder
        // itself.
        const QString targetPath = (target.startsWith("outside") ? outside.path() : inside.path()) + '/' +
                                   target.section('/', 1);
        QVERIFY(QFile::link(targetPath, inside.filePath(link)));
        // Moves the boundary that the links are judged by from the class's folder to this row's
        // own.
        setProgramFolder(inside.path());
        const QString path = inside.filePath(file);
        // Taken after the link is made, so that the link itself is part of the state that must not
        // change.
        const auto outsideBefore = everythingIn(outside.path());
        const auto insideBefore = everythingIn(inside.path());

        // The inner comparison is reached only if readItem returns, so it checks the value in the
        // row that works. In the refused rows the exception leaves the lambda before it.
        QCOMPARE(failureOf([&] { QCOMPARE(readItem(path), QStringLiteral("  4")); }),
                 reason.isEmpty() ? QStringLiteral("<no failure>") : reason);
        QCOMPARE(failureOf([&] { writeValue(path, QStringLiteral("  2")); }),
                 reason.isEmpty() ? QStringLiteral("<no failure>") : reason);

        QCOMPARE(everythingIn(outside.path()), outsideBefore);
        // With a folder linked inside, the write goes through the link: data/mark.dat is
        // real/mark.dat, and its new bytes must show there.
        if (reason.isEmpty()) {
            QCOMPARE(bytesOf(inside.filePath("real/mark.dat")), QByteArray("  2\r\n"));
        } else {
            QCOMPARE(everythingIn(inside.path()), insideBefore);
            QVERIFY(messageOf([&] { writeValue(path, "  2"); }).contains(QDir::toNativeSeparators(path)));
        }
    }

    // What the system refuses is said in the runtime's own Russian words: with the path
    // taken out, the message holds no Latin letter, so no English text of Qt's or the
    // system's reaches a box. File modes bind only a user other than root.
    void refusalsAreSaidInRussian_data()
    {
        QTest::addColumn<QString>("mode"); // "file 0000": the file's mode; "folder 0555": its folder's
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<bool>("write");
        QTest::addColumn<QString>("reason");
        QTest::newRow("reading a file that may not be read") << "file 0000" << true << false << "нет доступа к файлу";
        QTest::newRow("writing a file that may not be written") << "file 0444" << true << true << "нет доступа к файлу";
        QTest::newRow("reading in a folder that may not be entered") << "folder 0000" << true << false << "нет доступа к файлу";
        QTest::newRow("writing in a folder that may not be entered") << "folder 0000" << true << true << "нет доступа к папке";
        QTest::newRow("a new file in a folder that forbids new files")
            << "folder 0555" << false << true << "в папке нельзя создавать новые файлы";
    }
    void refusalsAreSaidInRussian()
    {
        if (forms::testing::runningAsRoot()) {
            QCOMPARE(forms::testing::rerunAsNobody(), 0);
            return;
        }
        QFETCH(QString, mode);
        QFETCH(bool, fileThere);
        QFETCH(bool, write);
        QFETCH(QString, reason);
        QVERIFY(QDir(dir.path()).mkpath("data"));
        const QString folder = file("data");
        const QString path = file("data/x.dat");
        // The folder is shared by all rows, so a file left by the row before must go. Removing and
        // writing it come before the change of mode, which could forbid both.
        QFile::remove(path);
        if (fileThere)
            put(path, "  4\r\n");
        const QString changed = mode.startsWith("file") ? path : folder;
        // A failed check returns early, and a folder left at mode 0000 would then block the later
        // rows and the removal of the temporary folder. The folder is restored first, since the
        // file cannot be reached through a closed one.
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        });
        // The digits after the blank are read as octal: "file 0444" gives 0444, read permission
        // for all and write permission for nobody.
        QVERIFY(::chmod(QFile::encodeName(changed).constData(), mode.section(' ', 1).toUInt(nullptr, 8)) == 0);

        QString message = messageOf([&] {
            if (write)
                writeValue(path, QStringLiteral("  2"));
            else
                readItem(path);
        });
        QVERIFY2(message.endsWith(QStringLiteral("Причина: %1.").arg(reason)), qPrintable(message));
        // The names data and x.dat are Latin themselves and would fail the search for Latin
        // letters.
        message.remove(QDir::toNativeSeparators(path));
        QVERIFY2(!message.contains(QRegularExpression("[A-Za-z]")), qPrintable(message));
        // The guard acts only when the function ends, but the checks below already need to open
        // the file and list the folder.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        // Where no file was there, bytesOf() cannot open one and gives its own marker.
        QCOMPARE(bytesOf(path), fileThere ? QByteArray("  4\r\n") : QByteArray("<unreadable>"));
        // Hidden entries are listed too, so a temporary file left over from a refused write would
        // show.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), fileThere ? QStringList{"x.dat"} : QStringList{});
    }

    void textOutsideTheCodePageIsRefused()
    {
        const QString path = file("name.dat");
        put(path, "Old\r\n");
        QVERIFY(failureOf([&] { writeValue(path, QStringLiteral("Zoë 😀 ok")); }).contains(QStringLiteral("😀")));
        QCOMPARE(bytesOf(path), QByteArray("Old\r\n"));
        // All three kinds of line break are refused. Reading gives back just the first line, so
        // "Аня\nБоря" would return as "Аня".
        for (const QString& broken : {QStringLiteral("Аня\r\nБоря"), QStringLiteral("Аня\nБоря"), QStringLiteral("Аня\r")}) {
            QCOMPARE(failureOf([&] { writeValue(path, broken); }), QStringLiteral("в тексте есть перенос строки"));
            QCOMPARE(bytesOf(path), QByteArray("Old\r\n"));
        }
        // Each character is listed once, in the order of first appearance. The emoji takes two
        // UTF-16 units but must count as one character.
        QCOMPARE(charactersOutsideCodePage(QStringLiteral("Zoë 😀 ok 😀")), QStringLiteral("ë😀"));
        // Ё, № and the angle quotes all have a place in Windows-1251, so nothing is listed.
        QCOMPARE(charactersOutsideCodePage(QStringLiteral("Ёжик №1 «да»")), QString());
    }

    void interruptedWriteKeepsTheOldContent()
    {
        const QString path = file("mark.dat");
        put(path, "  4\r\n");
        // A crash between writing the new content and putting it in place.
        const pid_t child = fork();
        // The child leaves by _exit, which runs no destructors. Otherwise its copy of the
        // temporary folder object would delete the folder that the parent still uses.
        if (child == 0) {
            // Code 3 proves that the write got as far as the hook; 0 would mean that it finished
            // without being stopped.
            testing::setBeforeCommitHook([] { _exit(3); });
            writeValue(path, "  2");
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QCOMPARE(WEXITSTATUS(status), 3);
        QCOMPARE(bytesOf(path), QByteArray("  4\r\n"));
        // The hook was set in the child's memory only, so this write runs to its end. It also
        // shows that what the interrupted write left does not block a later one.
        writeValue(path, "  2");
        QCOMPARE(bytesOf(path), QByteArray("  2\r\n"));
    }

    void dataPathJoinsAsItStands()
    {
        setProgramFolder(QStringLiteral("/opt/Журнал"));
        QCOMPARE(dataPath(QStringLiteral("\\Quobra\\Dremp.dat")), QStringLiteral("/opt/Журнал/Quobra/Dremp.dat"));
        setProgramFolder(QStringLiteral("/"));
        // The program folder and the path are joined without tidying: "/" followed by "/Quobra"
        // keeps both slashes. Only the backslashes are turned.
        QCOMPARE(dataPath(QStringLiteral("\\Quobra\\Dremp.dat")), QStringLiteral("//Quobra/Dremp.dat"));
        setProgramFolder({});
    }
};

QTEST_GUILESS_MAIN(FilesTest)
#include "test_files.moc"
