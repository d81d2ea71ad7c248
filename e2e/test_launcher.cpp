// Trovask and Журнал on a real X server: the launcher starts the Журнал that stands beside
// it, whatever the current directory, and never shows a window of its own; a Журнал that
// is missing is reported in a message box and the launcher fails; Журнал's "Выход" ends
// Журнал with code 0.
#include "desktop.h"
#include "installed_set.h"
#include "journal_menu.h"

#include <QFile>
#include <QTest>
#include <forms/units.h>

using namespace e2e;
using forms::BoldItalic;
using forms::schoolbook;

namespace {

// Converting to a double duration keeps the fraction that an integral millisecond count would
// drop: 1500 microseconds give 1.5. The result is negative if "to" is earlier than "from".
double millisecondsBetween(MapWatch::Clock::time_point from, MapWatch::Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Each run of the cases writes the file afresh.
void reportStartUp(const QString& line)
{
    // Shared by all calls in one run of the program. It picks truncation for the first write and
    // appending for later ones, so the lines of one run collect in one file.
    static bool first = true;
    qInfo().noquote() << line;
    QFile times(QStringLiteral(E2E_TIMES));
    // A file that cannot be opened does not fail the test: the line has already gone to the log.
    if (!times.open(first ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::Append))
        return;
    // Cleared only after a successful open, so if the first attempt fails, the next call still
    // truncates what an earlier run left behind.
    first = false;
    times.write(line.toUtf8() + '\n');
}

// A program named like Журнал in a foreign folder: starting it would be a fault.
void writeDecoy(const QString& folder)
{
    QDir().mkpath(folder + QStringLiteral("/Журнал"));
    QFile decoy(folder + QStringLiteral("/Журнал/Журнал"));
    QVERIFY(decoy.open(QIODevice::WriteOnly));
    // The script's only effect is a marker file in the folder, which the test looks for after all
    // starts. The single quotes keep a path with spaces in one piece.
    decoy.write(QStringLiteral("#!/bin/sh\ntouch '%1/decoy-started'\n").arg(folder).toUtf8());
    // Closing writes out the buffered script and drops the write handle; Linux refuses to execute
    // a file that is still open for writing.
    decoy.close();
    // Adds the owner's execute bit to the permissions already there. Without it the decoy could
    // not be run, and a missing marker would prove nothing.
    QVERIFY(decoy.setPermissions(decoy.permissions() | QFile::ExeOwner));
}

} // namespace

class LauncherTest : public QObject {
    Q_OBJECT
private slots:
    void journalStartedAloneEndsWithCodeZeroOnExit()
    {
        // Declared before the desktop, so it is destroyed after it: the installed files outlive
        // the desktop on which their programs run.
        InstalledSet set;
        QVERIFY2(set.installed(), qPrintable(set.installLog()));
        Desktop desktop;
        QVERIFY2(desktop.problem().isEmpty(), qPrintable(desktop.problem()));

        const pid_t journal = desktop.start(set.journal(), set.prefix() + QStringLiteral("/Журнал"));
        const std::optional<Window> menu = desktop.waitForCaption(journal_menu::caption, journal);
        QVERIFY2(menu, "the main menu of Журнал did not appear");
        QCOMPARE(menu->title, journal_menu::caption); // what a window manager shows in the title bar
        QCOMPARE(menu->geometry, journal_menu::clientArea.pixels());
        // The sample point lies 6 pixels inside the button's corner, away from its edge. Waiting
        // for the colour, rather than grabbing once, allows for a window that is mapped before it
        // has painted.
        QVERIFY2(desktop.display().waitForColour(menu->id, journal_menu::exitButton.pixels().topLeft() + QPoint(6, 6), journal_menu::exitGreen),
                 "the main menu shows no light green \"Выход\" at its place");
        keepGrab(desktop.display().grab(menu->id, QRect(QPoint(0, 0), menu->geometry.size())), "e2e-journal-menu");
        const QStringList captions{QStringLiteral("Журнал"), QStringLiteral("Выход"), QStringLiteral("Задание 1"),
                                   QStringLiteral("Задание 2")};
        const Reading journalButton = desktop.waitToRead(
            *menu, journal_menu::journalButton, 4, schoolbook(20.25, BoldItalic).toQFont(), captions, QStringLiteral("Журнал"));
        QVERIFY2(reads(journalButton, QStringLiteral("Журнал")), qPrintable(journalButton.scores));

        QVERIFY(desktop.input().click(*menu, journal_menu::exitButton));
        // The result is empty if the process has not ended in time, so it is tested before it is
        // dereferenced for the exit code.
        const std::optional<int> code = desktop.processes().waitForExit(journal, 10000);
        QVERIFY2(code, "Журнал did not end on \"Выход\"");
        QCOMPARE(*code, 0);
        QVERIFY(desktop.display().waitUntilHidden(menu->id));
    }

    // Qt Test calls this before launcherTable and then runs that once for each row. The column
    // names and types must match the QFETCH lines there. Only one row lacks Журнал, and only the
    // last starts the launcher more than once.
    void launcherTable_data()
    {
        QTest::addColumn<bool>("fromOwnFolder");
        QTest::addColumn<bool>("journalPresent");
        QTest::addColumn<int>("starts");
        QTest::newRow("from its own folder") << true << true << 1;
        QTest::newRow("from another current directory") << false << true << 1;
        QTest::newRow("with Журнал missing") << true << false << 1;
        QTest::newRow("twice in a row") << true << true << 2;
    }

    void launcherTable()
    {
        QFETCH(bool, fromOwnFolder);
        QFETCH(bool, journalPresent);
        QFETCH(int, starts);

        InstalledSet set;
        QVERIFY2(set.installed(), qPrintable(set.installLog()));
        QVERIFY2(InstalledSet::isProgram(set.trovask()), "Trovask is not installed");
        // Removed only after the installation has been checked, so this row differs from the
        // others in nothing but the absent program.
        if (!journalPresent)
            QVERIFY(QFile::remove(set.journal()));
        QTemporaryDir elsewhere;
        // The decoy is written in each row, but its folder is the current directory only when
        // fromOwnFolder is false. That row is the one that catches a launcher looking in the
        // current directory.
        writeDecoy(elsewhere.path());
        const QString currentDirectory = fromOwnFolder ? set.prefix() : elsewhere.path();

        Desktop desktop;
        QVERIFY2(desktop.problem().isEmpty(), qPrintable(desktop.problem()));
        QList<qint64> launchers;
        QList<Window> menus;
        // Holds menus by reference, so each menu appended below is excluded from later searches.
        // In the row with two starts the first menu is still open under the same caption, and only
        // its id tells it from the second.
        auto isNewMenu = [&](const Window& window) {
            return window.caption == journal_menu::caption &&
                   std::none_of(menus.begin(), menus.end(), [&](const Window& m) { return m.id == window.id; });
        };

        for (int n = 0; n < starts; ++n) {
            // Taken before the process is started, so the reported time includes the launcher's
            // own start and run.
            const auto started = MapWatch::Clock::now();
            const pid_t trovask = desktop.start(set.trovask(), currentDirectory);
            launchers << trovask;
            if (!journalPresent) {
                // The box is found by process alone, not by caption, so a box with a wrong title
                // fails at the caption check instead of looking like no box at all.
                const std::optional<Window> box =
                    desktop.display().waitForWindow([&](const Window& window) { return window.pid == trovask; });
                QVERIFY2(box, "Trovask showed no message box for the missing Журнал");
                QVERIFY(box->dialog);
                QCOMPARE(box->caption, QStringLiteral("Trovask"));
                // Checked before Return is sent; afterwards the process may end at any moment.
                QVERIFY2(desktop.processes().running(trovask), "Trovask did not wait for the message to be read");
                QVERIFY(desktop.input().key(QStringLiteral("Return")));
                const std::optional<int> code = desktop.processes().waitForExit(trovask, 10000);
                QVERIFY2(code, "Trovask did not end after its message");
                QVERIFY2(*code != 0, "Trovask reported success with Журнал missing");
                continue;
            }
            // The launcher must end while Журнал's menu is still open. One that waited for its
            // child would run into the limit here.
            const std::optional<int> code = desktop.processes().waitForExit(trovask, 10000);
            QVERIFY2(code, "Trovask did not end at once");
            QCOMPARE(*code, 0);
            const std::optional<Window> menu = desktop.display().waitForWindow(isNewMenu);
            QVERIFY2(menu, "no main menu of Журнал appeared");
            QVERIFY(menu->pid != trovask);
            // The canonical path resolves symbolic links, so an installation reached through a
            // link still compares equal to the program that really runs.
            QCOMPARE(Processes::programOf(menu->pid), QFileInfo(set.journal()).canonicalFilePath());
            QCOMPARE(menu->geometry, journal_menu::clientArea.pixels());
            menus << *menu;
            // The search is tied to the id of the menu just found, so the time belongs to this
            // start and not to the menu of an earlier one.
            const std::optional<MapWatch::Mapped> mapped =
                desktop.maps().firstMapped([&](const Window& window) { return window.id == menu->id; }, started);
            QVERIFY(mapped);
            reportStartUp(QStringLiteral("Trovask started, main menu of Журнал mapped after %1 ms (%2)")
                              .arg(millisecondsBetween(started, mapped->at), 0, 'f', 1)
                              .arg(QString::fromLatin1(QTest::currentDataTag())));
        }

        // One start gives one menu and two give two. With Журнал missing the loop continues before
        // anything is appended, so the list stays empty.
        QCOMPARE(menus.size(), journalPresent ? starts : 0);
        // Goes through the recorded mappings and not the windows now open, so a window that
        // flashed up between two waits is judged as well.
        for (const MapWatch::Mapped& mapped : desktop.maps().mapped()) {
            const Window& window = mapped.window;
            QVERIFY2(!mapped.vanished, "a window was mapped and gone before it could be seen");
            QVERIFY2(window.caption != QStringLiteral("Form1"), "the launcher's form was shown");
            if (journalPresent) {
                QVERIFY2(!launchers.contains(window.pid), qPrintable("Trovask showed a window: " + window.caption));
                QCOMPARE(window.caption, journal_menu::caption);
            } else {
                QVERIFY2(launchers.contains(window.pid) && window.dialog,
                         qPrintable("a window other than the message box: " + window.caption));
            }
        }
        QVERIFY2(!QFile::exists(elsewhere.filePath(QStringLiteral("decoy-started"))),
                 "the launcher started a Журнал from its current directory");

        // The latest menu lies on top; each "Выход" ends its own Журнал.
        for (auto menu = menus.crbegin(); menu != menus.crend(); ++menu) {
            QVERIFY(desktop.input().click(*menu, journal_menu::exitButton));
            // Waits for the process that owns the clicked menu; the launchers have already ended
            // by now.
            const std::optional<int> code = desktop.processes().waitForExit(menu->pid, 10000);
            QVERIFY2(code, "Журнал did not end on \"Выход\"");
            QCOMPARE(*code, 0);
            QVERIFY(desktop.display().waitUntilHidden(menu->id));
        }
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included below it.
QTEST_MAIN(LauncherTest)
#include "test_launcher.moc"
