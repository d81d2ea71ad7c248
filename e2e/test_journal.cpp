// Журнал as its users meet it, started through Trovask: a pupil takes test 1 and the mark
// file holds the mark; the teacher opens the journal and sees the names and marks. And
// Журнал started with each start mode shows the form that mode names, and only that one.
#include "desktop.h"
#include "installed_set.h"
#include "journal_menu.h"
#include "journal_window.h"

#include <QFile>
#include <QTest>
#include <forms/units.h>

using namespace e2e;
using forms::BoldItalic;
using forms::schoolbook;

namespace {

// A running Журнал and its main menu as it was first seen. The cases keep clicking on this saved
// window after the menu has been hidden and shown again, so they count on the same window coming
// back in the same place.
struct Journal {
    pid_t pid = -1;
    Window menu;
};

// Starts the set as a user does, through Trovask, and waits for Журнал's main menu.
std::optional<Journal> startThroughTrovask(Desktop& desktop, const InstalledSet& set)
{
    const pid_t trovask = desktop.start(set.trovask(), set.prefix());
    // Trovask has to end with code 0 while Журнал goes on as a process of its own. An empty result
    // from the wait differs from 0 as well, so it also counts as a failure.
    if (desktop.processes().waitForExit(trovask, 10000) != 0)
        return std::nullopt;
    // Журнал was not started by the desktop, so its process is not known yet and the search goes
    // by caption alone. The pid is then taken from the window itself.
    const std::optional<Window> menu = desktop.waitForCaption(journal_menu::caption);
    if (!menu)
        return std::nullopt;
    return Journal{static_cast<pid_t>(menu->pid), *menu};
}

// The two leading spaces belong to the mark: the same text stands in the mark files and on the
// forms.
QStringList marks()
{
    return {QStringLiteral("  5"), QStringLiteral("  4"), QStringLiteral("  3"), QStringLiteral("  2")};
}

// Test 1 in the order the sheet's Tab walks it from Text1: Text1, Text15, Text14 ... Text2.
// The pupil gets Text3 ("9 х 9 =") wrong.
const QStringList answersInTabOrder{"24", "25", "63", "30", "8", "64", "15", "28",
                                    "10", "48", "27", "40", "9", "18", "35"};

} // namespace

// Each case installs a set of its own and prepares its data files before any program starts, then
// works the windows through the Desktop. After a click that changes forms, a case waits for the
// new form and for the old one to hide, so that later clicks and readings meet a settled screen.
class JournalTest : public QObject {
    Q_OBJECT
private slots:
    // Follows one pupil from the menu to the mark: picks the name, types fifteen answers, presses
    // "Проверка" and compares both the stored file and the sheet. One wrong answer has to give 1
    // error and the mark "  4".
    void pupilTakesTest1()
    {
        InstalledSet set;
        QVERIFY2(set.installed(), qPrintable(set.installLog()));
        const QString name = QStringLiteral("Аня Соколова");
        QVERIFY(set.writeItem(QStringLiteral("Оценочный лист/Имена/name1.dat"), name));

        Desktop desktop;
        QVERIFY2(desktop.problem().isEmpty(), qPrintable(desktop.problem()));
        const std::optional<Journal> journal = startThroughTrovask(desktop, set);
        QVERIFY2(journal, "Trovask did not bring up the main menu of Журнал");

        QVERIFY(desktop.input().click(journal->menu, {3120, 3240, 2295, 615})); // "Задание 1"
        const std::optional<Window> sheet = desktop.waitForCaption(QStringLiteral("      Задание 1"), journal->pid);
        QVERIFY2(sheet, "the test 1 sheet did not appear");
        QVERIFY(desktop.display().waitUntilHidden(journal->menu.id));
        QCOMPARE(sheet->geometry, (Twips{1605, 450, 16260, 10140}.pixels()));

        // Number 1, the first item of the list, and the name stored for it.
        const Twips list{240, 240, 855, 810};
        QVERIFY(desktop.input().clickAt(*sheet, list.pixels().topLeft() + QPoint(20, 10)));
        // The label less its lowest 60 twips, where the line under the name runs.
        const Reading shownName = desktop.waitToRead(*sheet, {10320, 240, 5535, 435}, 1,
                                                     schoolbook(15.75, BoldItalic).toQFont(), {name, QString()}, name);
        // The empty string was a candidate too, so a label that stays blank reads as blank instead
        // of as the only name on offer.
        QVERIFY2(reads(shownName, name), qPrintable(shownName.scores));

        QVERIFY(desktop.input().click(*sheet, {5760, 2400, 615, 495})); // Text1
        // Answer n goes to Text(16 - n) for n from 1 on: n = 1 is Text15, and n = 13, the wrong
        // "18", is Text3. A changed order would put right answers into wrong boxes and raise the
        // error count.
        for (int n = 0; n < answersInTabOrder.size(); ++n) {
            // The click has already put the cursor into Text1, so the first answer needs no Tab.
            if (n > 0)
                QVERIFY(desktop.input().key(QStringLiteral("Tab")));
            QVERIFY(desktop.input().type(answersInTabOrder[n]));
        }
        QVERIFY(desktop.input().click(*sheet, {6240, 5760, 3495, 855})); // "Проверка"

        const QByteArray markFile = QByteArray("  4\r\n");
        // Another process writes the file some time after the click, so the comparison is repeated
        // for up to five seconds.
        QTRY_COMPARE_WITH_TIMEOUT(set.bytesOf(QStringLiteral("Тест 1/Оценки/Uch1.dat")), markFile, 5000);
        // The next pupil's file and the same pupil's file for test 2 still hold a bare line end,
        // so the mark went to neither of them.
        QCOMPARE(set.bytesOf(QStringLiteral("Тест 1/Оценки/Uch2.dat")), QByteArray("\r\n"));
        QCOMPARE(set.bytesOf(QStringLiteral("Тест 2/Оценки/Uch1.dat")), QByteArray("\r\n"));
        // All sixteen counts are candidates, so a wrong count is reported as the number it
        // resembles, with the scores of the others in the message.
        const Reading errors =
            desktop.waitToRead(*sheet, {8760, 6840, 975, 735}, 3, schoolbook(24, BoldItalic).toQFont(), errorCounts(),
                               QStringLiteral("1"));
        QVERIFY2(reads(errors, QStringLiteral("1")), qPrintable(errors.scores));
        const Reading mark = desktop.waitToRead(*sheet, {8760, 7800, 975, 735}, 3, schoolbook(24, BoldItalic).toQFont(),
                                                marks(), QStringLiteral("  4"));
        QVERIFY2(reads(mark, QStringLiteral("  4")), qPrintable(mark.scores));

        QVERIFY(desktop.input().click(*sheet, {8280, 8880, 2415, 615})); // the sheet's "Выход"
        QVERIFY(desktop.waitForCaption(journal_menu::caption, journal->pid));
        QVERIFY(desktop.display().waitUntilHidden(sheet->id));
        QVERIFY(desktop.input().click(journal->menu, journal_menu::exitButton));
        // Comparing with an optional that holds 0 keeps an empty result from passing as a normal
        // exit.
        QCOMPARE(desktop.processes().waitForExit(journal->pid, 10000), std::optional<int>(0));
    }

    // Each row gives the flag file's bytes, the form that has to appear and the one that must stay
    // away. The empty flag also decides whether a complaint about the file is expected in the log.
    void startModeShowsItsForm_data()
    {
        QTest::addColumn<QByteArray>("flag"); // empty: no flag file at all
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("notShown");
        QTest::newRow("0: the journal") << QByteArray("0\r\n") << journal_window::caption << journal_menu::caption;
        QTest::newRow("as installed: the menu") << QByteArray("1\r\n") << journal_menu::caption << journal_window::caption;
        QTest::newRow("no flag file: the menu") << QByteArray() << journal_menu::caption << journal_window::caption;
    }

    // Sets the flag file, starts Журнал directly, checks which form is up, then leaves through the
    // menu's exit button and reads the log.
    void startModeShowsItsForm()
    {
        QFETCH(QByteArray, flag);
        QFETCH(QString, shown);
        QFETCH(QString, notShown);
        InstalledSet set;
        QVERIFY2(set.installed(), qPrintable(set.installLog()));
        const QString flagFile = set.journalData(QStringLiteral("Quobra/Dremp.dat"));
        // Confirms the installed value before it is changed, and with it that the path used below
        // names the real flag file.
        QCOMPARE(set.bytesOf(QStringLiteral("Quobra/Dremp.dat")), QByteArray("1\r\n"));
        // An existing file is either removed or rewritten. The line end is trimmed off because
        // writeItem is given bare text, as in the other cases; the row with "1" writes the
        // installed value again.
        if (flag.isEmpty())
            QVERIFY(QFile::remove(flagFile));
        else
            QVERIFY(set.writeItem(QStringLiteral("Quobra/Dremp.dat"), QString::fromLatin1(flag.trimmed())));

        Desktop desktop;
        QVERIFY2(desktop.problem().isEmpty(), qPrintable(desktop.problem()));
        QTemporaryDir logFolder;
        const QString log = logFolder.filePath(QStringLiteral("journal.log"));
        const pid_t journal = desktop.start(set.journal(), set.prefix() + QStringLiteral("/Журнал"), log);
        const std::optional<Window> form = desktop.waitForCaption(shown, journal);
        QVERIFY2(form, qPrintable(shown + " never showed"));
        // Once Журнал answers from its event loop, its start is over: whatever it showed
        // at start is shown by now.
        QVERIFY(desktop.maps().answers(form->id));
        // Counts the windows with a caption instead of looking for one, so a form shown twice
        // fails as well.
        auto shownWith = [&](const QString& caption) {
            const QList<Window> windows = desktop.display().shownWindows();
            return std::count_if(windows.begin(), windows.end(), [&](const Window& w) { return w.caption == caption; });
        };
        QCOMPARE(shownWith(shown), 1);
        // An absence cannot be waited for, so this single look proves something only because the
        // start was over before it.
        QCOMPARE(shownWith(notShown), 0);
        QVERIFY(desktop.processes().running(journal));

        // The exit button is on the menu. In the two menu rows the form found is already the menu;
        // in the journal row its menu button has to be pressed first.
        std::optional<Window> menu = form;
        if (shown == journal_window::caption) {
            QVERIFY(desktop.input().click(*form, journal_window::menuButton));
            menu = desktop.waitForCaption(journal_menu::caption, journal);
            QVERIFY(menu);
            QVERIFY(desktop.display().waitUntilHidden(form->id));
            // Going to the menu must also take the journal off the screen, not just cover it.
            QCOMPARE(shownWith(shown), 0);
        }
        QVERIFY(desktop.input().click(*menu, journal_menu::exitButton));
        QCOMPARE(desktop.processes().waitForExit(journal, 10000), std::optional<int>(0));
        QFile errors(log);
        QVERIFY(errors.open(QIODevice::ReadOnly));
        // The message has to be there exactly when the file was removed: the rows with "0" and "1"
        // fail if it appears. The log is read after the program has ended, so nothing more can be
        // added to it.
        QCOMPARE(QString::fromUtf8(errors.readAll()).contains(flagFile + QStringLiteral(": файл не найден")), flag.isEmpty());
    }

    // Stores data for pupils 1 and 3 and checks the first three rows. Row 2 stays empty between
    // them, so a name or mark that slips to a neighbouring row is noticed.
    void teacherOpensTheJournal()
    {
        InstalledSet set;
        QVERIFY2(set.installed(), qPrintable(set.installLog()));
        const QString anya = QStringLiteral("Аня Соколова"), boris = QStringLiteral("Борис Иванов");
        QVERIFY(set.writeItem(QStringLiteral("Оценочный лист/Имена/name1.dat"), anya));
        QVERIFY(set.writeItem(QStringLiteral("Оценочный лист/Имена/name3.dat"), boris));
        QVERIFY(set.writeItem(QStringLiteral("Тест 1/Оценки/Uch1.dat"), QStringLiteral("  5")));
        QVERIFY(set.writeItem(QStringLiteral("Тест 1/Оценки/Uch3.dat"), QStringLiteral("  3")));
        QVERIFY(set.writeItem(QStringLiteral("Тест 2/Оценки/Uch1.dat"), QStringLiteral("  4")));

        Desktop desktop;
        QVERIFY2(desktop.problem().isEmpty(), qPrintable(desktop.problem()));
        const std::optional<Journal> journal = startThroughTrovask(desktop, set);
        QVERIFY2(journal, "Trovask did not bring up the main menu of Журнал");

        QVERIFY(desktop.input().click(journal->menu, journal_menu::journalButton));
        const std::optional<Window> form = desktop.waitForCaption(journal_window::caption, journal->pid);
        QVERIFY2(form, "the journal did not appear");
        QVERIFY(desktop.display().waitUntilHidden(journal->menu.id));
        QCOMPARE(form->geometry, journal_window::clientArea.pixels());

        // Row N stands at 2040 + 240 (N - 1); the name boxes overlap by 60 twips, so only
        // their upper 240 twips are read.
        const QFont cells = forms::defaultFont().toQFont();
        // Each row is read against both names and a blank, so a name in the wrong row is
        // recognised as that name.
        const QStringList names{anya, boris, QString()};
        struct Seen {
            int row;
            QString name, test1, test2;
        };
        // Pupil 3 has no mark for test 2, so that cell has to be blank even though the rest of the
        // row is filled.
        for (const Seen& seen : {Seen{1, anya, "  5", "  4"}, Seen{2, "", "", ""}, Seen{3, boris, "  3", ""}}) {
            // Row 3, for example, starts at 2040 + 240 * 2 = 2520 twips.
            const int top = 2040 + 240 * (seen.row - 1);
            const Reading name = desktop.waitToRead(*form, {720, top, 3495, 240}, 2, cells, names, seen.name);
            QVERIFY2(reads(name, seen.name), qPrintable(QStringLiteral("row %1: ").arg(seen.row) + name.scores));
            const Reading test1 =
                desktop.waitToRead(*form, {5760, top, 855, 255}, 2, cells, marks() << QString(), seen.test1);
            // The row and column go into the message because the same check runs for three rows,
            // and the scores alone would not tell which one failed.
            QVERIFY2(reads(test1, seen.test1),
                     qPrintable(QStringLiteral("row %1, test 1: ").arg(seen.row) + test1.scores));
            const Reading test2 =
                desktop.waitToRead(*form, {9000, top, 855, 255}, 2, cells, marks() << QString(), seen.test2);
            QVERIFY2(reads(test2, seen.test2),
                     qPrintable(QStringLiteral("row %1, test 2: ").arg(seen.row) + test2.scores));
        }

        // Goes back through the menu and ends the program there, so the case also covers an
        // orderly exit after the journal was open.
        QVERIFY(desktop.input().click(*form, journal_window::menuButton));
        QVERIFY(desktop.waitForCaption(journal_menu::caption, journal->pid));
        QVERIFY(desktop.display().waitUntilHidden(form->id));
        QVERIFY(desktop.input().click(journal->menu, journal_menu::exitButton));
        QCOMPARE(desktop.processes().waitForExit(journal->pid, 10000), std::optional<int>(0));
    }
};

// Supplies main, which runs the slots in the order they are declared. The .moc file has to be
// included after the class, because a Q_OBJECT class declared in a .cpp file gets its meta-object
// code from there.
QTEST_MAIN(JournalTest)
#include "test_journal.moc"
