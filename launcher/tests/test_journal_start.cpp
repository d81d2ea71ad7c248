// The launcher's load: it starts the Журнал beside it and ends, never showing its form;
// a Журнал that cannot be started is reported with its path and a failing exit code.
#include "journal_start.h"

#include <forms/files.h>
#include <forms/program.h>
#include <QTest>
#include <optional>
#include <testing/scripted_dialogs.h>

using namespace forms;

namespace {

// Installed on qApp, it sees the events of every object in the application, so a count of zero
// means that no window was shown at all, be it the form or another.
struct ShowCounter : QObject {
    int shows = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        // Lets the event go on to its receiver; true would swallow it.
        return false;
    }
};

// A failing QVERIFY here marks the test as failed but returns from this function alone, so the
// caller carries on.
void writeFile(const QString& path, const QByteArray& content, QFile::Permissions permissions)
{
    // QFile::open() creates a file but not the folders above it.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Flushes the content to disk and releases the file before a test runs it.
    file.close();
    QVERIFY(file.setPermissions(permissions));
}

constexpr auto executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
// Differs from executable in the execute bit alone, which is what the "not executable" row depends
// on.
constexpr auto plain = QFile::ReadOwner | QFile::WriteOwner;

} // namespace

class JournalStartTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // emplace() destroys the previous QTemporaryDir, and its folder with it, before making the
        // new one.
        folder_.emplace();
        QVERIFY(folder_->isValid());
        setProgramFolder(folder_->path());
        ended_ = -1;
        testing::resetProgramEnded();
        // Form1::load() ends the program on both of its paths; with this hook the exit code lands
        // in ended_ and the test process lives on.
        testing::setEndProgramHook([this](int code) { ended_ = code; });
        qApp->installEventFilter(&counter_);
        counter_.shows = 0;
    }

    void cleanup()
    {
        qApp->removeEventFilter(&counter_);
        // Qt Test runs cleanup() after a failed test too. The start hook may hold a reference to a
        // local of the finished test, so it must not stay set.
        testing::setStartProgramHook(nullptr);
        testing::setEndProgramHook(nullptr);
        setProgramFolder(QString());
    }

    void startsTheJournalBesideItAndEnds()
    {
        QStringList started;
        // Takes the place of the real start, so this test needs no file at the path.
        testing::setStartProgramHook([&](const QString& file) {
            started << file;
            return qint64(4242);
        });
        testing::ScriptedDialogs dialogs;
        launcher::Form1 form;
        // Unset again after the showing, because the form is a local of this test.
        setStartForm(&form);
        handle([&] { form.showForm(); });
        setStartForm(nullptr);

        QCOMPARE(started, QStringList{folder_->path() + QStringLiteral("/Журнал/Журнал")});
        QCOMPARE(ended_, 0);
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(counter_.shows, 0);
    }

    void theRealStartRunsTheJournalWhateverTheCurrentDirectory()
    {
        const QString marker = folder_->filePath(QStringLiteral("started"));
        // The script writes its argument count to the marker, which proves both that it ran and
        // that it was given no arguments.
        writeFile(folder_->filePath(QStringLiteral("Журнал/Журнал")),
                  QStringLiteral("#!/bin/sh\necho \"$#\" > '%1'\n").arg(marker).toUtf8(), executable);
        QTemporaryDir elsewhere;
        const QString before = QDir::currentPath();
        QDir::setCurrent(elsewhere.path());
        testing::ScriptedDialogs dialogs;
        launcher::Form1 form;
        handle([&] { form.showForm(); });
        // Restored before the checks, since a failing one returns at once and would leave the
        // process in a folder about to be deleted.
        QDir::setCurrent(before);

        QCOMPARE(ended_, 0);
        QVERIFY(dialogs.shown.isEmpty());
        // The script runs in a process of its own, so its result is waited for. The shell creates
        // the marker before echo fills it, hence the test for size rather than existence.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(marker).size() > 0, 5000);
        QFile arguments(marker);
        QVERIFY(arguments.open(QIODevice::ReadOnly));
        QCOMPARE(arguments.readAll(), QByteArray("0\n"));
        QCOMPARE(counter_.shows, 0);
    }

    void aJournalThatCannotStartIsReported_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("reason");
        QTest::newRow("program missing") << "folder"
                                         << "файл не найден";
        // "nothing" matches no branch in the test, so the program folder stays empty.
        QTest::newRow("folder Журнал missing") << "nothing"
                                               << "файл не найден";
        QTest::newRow("a folder in its place") << "folder in place"
                                               << "файл не найден";
        QTest::newRow("not executable") << "plain file"
                                        << "файл не является программой";
    }

    void aJournalThatCannotStartIsReported()
    {
        QFETCH(QString, layout);
        QFETCH(QString, reason);
        const QString program = folder_->filePath(QStringLiteral("Журнал/Журнал"));
        // "folder" makes the parent folder alone, while "folder in place" makes a folder at the
        // program's own path.
        if (layout == "folder")
            QVERIFY(QDir().mkpath(QFileInfo(program).path()));
        else if (layout == "folder in place")
            QVERIFY(QDir().mkpath(program));
        else if (layout == "plain file")
            writeFile(program, "#!/bin/sh\n", plain);

        testing::ScriptedDialogs dialogs;
        launcher::Form1 form;
        setStartForm(&form);
        handle([&] { form.showForm(); });
        setStartForm(nullptr);

        // Also guards the shown[0] below, as a failed comparison returns from the test.
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].kind, QStringLiteral("failure"));
        const QString text = dialogs.shown[0].text;
        QVERIFY2(text.contains(QDir::toNativeSeparators(program)), qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        QVERIFY2(text.startsWith(QStringLiteral("Не удалось запустить программу")), qPrintable(text));
        // The hook returns to load(), so the code stays 1 only because load() returns before its
        // endProgram(0).
        QCOMPARE(ended_, 1);
        QCOMPARE(counter_.shows, 0);
    }

private:
    std::optional<QTemporaryDir> folder_; // a fresh program folder for every case
    ShowCounter counter_;
    // -1 means that endProgram() has not been called; the launcher itself ends with 0 or 1.
    int ended_ = -1;
};

QTEST_MAIN(JournalStartTest)
#include "test_journal_start.moc"
