// The journal opening from the main menu: the names read once a run, the marks at every
// opening, each file into its own row, the way back to the menu and out of the program,
// and what stays done when a file cannot be read.
#include "journal_form.h"
#include "sheet_testing.h"
#include "main_menu.h"
#include "program_forms.h"
#include "teacher_password.h"

#include <forms/command_button.h>
#include <forms/label.h>
#include <forms/list_box.h>
#include <forms/program.h>
#include <forms/text_box.h>

#include <testing/scripted_dialogs.h>

using namespace forms;
using namespace journal::testing;
using journal::PupilFile;

namespace {

// The controls of row N, found where the row stands on the form.
struct RowOnScreen {
    TextBox* name;
    Label* test1;
    Label* test2;
};

// Finds a row by position, not by control name, so a control standing in the wrong row or column
// is caught. Rows lie 240 form units apart: row 1 is at 2040, row 33 at 2040 + 240 * 32 = 9720.
// everyRowGetsItsOwnThreeFiles() checks the three pointers for null before it uses them.
RowOnScreen rowOnScreen(QWidget* journal, int n)
{
    const int middle = px(2040 + 240 * (n - 1)) + 8;
    return {controlAt<TextBox>(journal, {px(720) + 20, middle}), controlAt<Label>(journal, {px(5760) + 20, middle}),
            controlAt<Label>(journal, {px(9000) + 20, middle})};
}

// Each text carries its kind and its pupil number, so row 7 must show "Ученица №7", "п7" and "в7";
// a file read into the wrong row or column can't match.
QString nameOf(int n) { return QStringLiteral("Ученица №%1").arg(n); }
QString test1Of(int n) { return QStringLiteral("п%1").arg(n); }
QString test2Of(int n) { return QStringLiteral("в%1").arg(n); }

} // namespace

// Each test writes its pupil files, shows the menu, goes on to the journal and compares the cells
// on screen. The files must be written before the opening that is to read them. Tests about
// failures or the start mode begin with startUp().
class JournalOpeningTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder;
    // -1 means the program was not asked to end, which keeps it apart from the exit code 0.
    int endedWith = -1;

    static journal::Form2& openFromTheMenu(journal::Forms& forms)
    {
        // A click that doesn't land ends the whole test run: QVERIFY can't be used here, since on
        // failure it returns without a value, and this function must return a reference.
        if (!click(control<CommandButton>(&forms.menu(), "Command1")))
            qFatal("the menu's \"Журнал\" is covered");
        return forms.journal();
    }

    // As the program starts: the menu is the start-up form, its load runs through the boundary.
    static void startUp(journal::Forms& forms)
    {
        // The start form is named before it shows, because its load can already open the journal,
        // or fail to, when Dremp.dat holds "0".
        setStartForm(&forms.menu());
        handle([&] { forms.menu().showForm(); });
    }

    static void seedAll()
    {
        for (int n = 1; n <= journal::pupilCount; ++n) {
            writePupil(PupilFile::Name, n, nameOf(n));
            writePupil(PupilFile::Test1Mark, n, test1Of(n));
            writePupil(PupilFile::Test2Mark, n, test2Of(n));
        }
    }

private slots:
    void init()
    {
        // The folder first: it puts a hook of its own in place.
        folder = std::make_unique<ProgramFolder>();
        endedWith = -1;
        forms::testing::resetProgramEnded();
        forms::testing::setEndProgramHook([this](int code) { endedWith = code; });
    }

    void cleanup()
    {
        // The Forms of a test is a local and is gone by now, so the pointer to its menu is dropped
        // before the next test.
        setStartForm(nullptr);
        folder.reset();
    }

    void everyRowGetsItsOwnThreeFiles()
    {
        seedAll();
        journal::Forms forms;
        forms.menu().showForm();
        journal::Form2& journal = openFromTheMenu(forms);
        QVERIFY(journal.isVisible());
        QVERIFY(!forms.menu().isVisible());
        for (int n = 1; n <= journal::pupilCount; ++n) {
            const RowOnScreen row = rowOnScreen(&journal, n);
            QVERIFY(row.name && row.test1 && row.test2);
            QCOMPARE(row.name->text(), nameOf(n));
            QCOMPARE(row.test1->caption(), test1Of(n));
            QCOMPARE(row.test2->caption(), test2Of(n));
        }
    }

    // One content goes into all three kinds of file, and the cell must show its first line with
    // blanks kept and the line break dropped: "  4\r\n  3\r\n" shows as "  4".
    void fileContentShowsAsItStands_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("cleared: an empty line") << QByteArray("\r\n") << QString();
        QTest::newRow("a mark with its two blanks") << QByteArray("  5\r\n") << QStringLiteral("  5");
        QTest::newRow("only the first line") << QByteArray("  4\r\n  3\r\n") << QStringLiteral("  4");
        QTest::newRow("no line break") << QByteArray("  2") << QStringLiteral("  2");
    }

    void fileContentShowsAsItStands()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        // Row 1 starts with one blank in each cell; what is read replaces it entirely.
        for (PupilFile kind : {PupilFile::Name, PupilFile::Test1Mark, PupilFile::Test2Mark})
            writeBytes(journal::pupilFilePath(kind, 1), bytes);
        journal::Forms forms;
        forms.menu().showForm();
        openFromTheMenu(forms);
        const RowOnScreen row = rowOnScreen(&forms.journal(), 1);
        QCOMPARE(row.name->text(), shown);
        QCOMPARE(row.test1->caption(), shown);
        QCOMPARE(row.test2->caption(), shown);
    }

    // Names and marks are reloaded differently, so both kinds of file change while the journal is
    // hidden. On the second opening the new marks must show, while the changed name file is left
    // unread.
    void namesOnceARunMarksAtEveryOpening()
    {
        seedAll();
        journal::Forms forms;
        forms.menu().showForm();
        journal::Form2& journal = openFromTheMenu(forms);
        QVERIFY(click(control<CommandButton>(&journal, "Command6")));
        QVERIFY(forms.menu().isVisible());
        QVERIFY(!journal.isVisible());

        // While the journal is hidden, pupil 7 checks an empty test 1 sheet, a mark file
        // changes and so does a name file.
        journal::TestSheet& sheet = openedSheet(forms, 1);
        QVERIFY(choose(control<QListWidget>(&sheet, "List1"), "7"));
        QVERIFY(click(control<CommandButton>(&sheet, "Command2")));
        QVERIFY(click(control<CommandButton>(&sheet, "Command1")));
        writePupil(PupilFile::Test2Mark, 33, QStringLiteral("  2"));
        writePupil(PupilFile::Name, 7, QStringLiteral("Другое имя"));
        openFromTheMenu(forms);
        QVERIFY(journal.isVisible());
        // The sheet left "  2" where seedAll() had put "п7", so a file not read again would still
        // show the old text.
        QCOMPARE(rowOnScreen(&journal, 7).test1->caption(), QStringLiteral("  2"));
        QCOMPARE(rowOnScreen(&journal, 33).test2->caption(), QStringLiteral("  2"));
        QCOMPARE(rowOnScreen(&journal, 7).name->text(), nameOf(7));
    }

    void backToTheMenuKeepsEditsAndTheSession()
    {
        seedAll();
        journal::writeTeacherPassword(QStringLiteral("1"));
        forms::testing::ScriptedDialogs dialogs;
        dialogs.inputAnswers << QStringLiteral("1");
        journal::Forms forms;
        forms.menu().showForm();
        journal::Form2& journal = openFromTheMenu(forms);
        QVERIFY(click(control<CommandButton>(&journal, "Command1")));
        TextBox* name = rowOnScreen(&journal, 12).name;
        QVERIFY(name->isEnabled());
        name->setFocus();
        // Selecting first makes the typing replace the old name; otherwise "Новое" would be
        // inserted into "Ученица №12".
        name->selectAll();
        typeText(name, QStringLiteral("Новое"));

        QVERIFY(click(control<CommandButton>(&journal, "Command6")));
        openFromTheMenu(forms);
        QCOMPARE(rowOnScreen(&journal, 12).name->text(), QStringLiteral("Новое"));
        // Hiding the journal must neither lock it nor load the names again, so the edited box
        // stays open for typing and the three teacher buttons still show.
        QVERIFY(rowOnScreen(&journal, 12).name->isEnabled());
        for (const char* button : {"Command2", "Command4", "Command5"})
            QVERIFY(control<CommandButton>(&journal, button)->isVisible());
        // Nothing reached a file.
        QCOMPARE(pupilBytes(PupilFile::Name, 12), fileLine(nameOf(12)));
    }

    void exitAndCloseBoxEndTheProgram_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Выход") << false;
        QTest::newRow("close box") << true;
    }

    // The close box and Command3 must both end the program in the same way: endedWith goes from -1
    // to 0 either way.
    void exitAndCloseBoxEndTheProgram()
    {
        QFETCH(bool, closeBox);
        journal::Forms forms;
        forms.menu().showForm();
        journal::Form2& journal = openFromTheMenu(forms);
        if (closeBox)
            journal.close();
        else
            QVERIFY(click(control<CommandButton>(&journal, "Command3")));
        QCOMPARE(endedWith, 0);
    }

    void startModeZeroOpensTheJournalInTheMenusPlace()
    {
        seedAll();
        writeBytes(folder->file("Quobra/Dremp.dat"), "0\r\n");
        journal::Forms forms;
        startUp(forms);
        journal::Form2& journal = forms.journal();
        QVERIFY(journal.isVisible());
        QVERIFY(!forms.menu().isVisible());
        QCOMPARE(rowOnScreen(&journal, 33).name->text(), nameOf(33));
        QCOMPARE(rowOnScreen(&journal, 33).test2->caption(), test2Of(33));
        QVERIFY(click(control<CommandButton>(&journal, "Command6")));
        QVERIFY(forms.menu().isVisible());
        QVERIFY(!journal.isVisible());
    }

    void missingNameFileAtTheFirstOpening_data()
    {
        QTest::addColumn<bool>("startModeZero");
        QTest::newRow("from the menu") << false;
        QTest::newRow("start mode 0") << true;
    }

    // With the name file of pupil 7 missing, the first opening fails half way. Both ways into the
    // journal must report it once, leave the menu on screen, and start over completely at the next
    // opening.
    void missingNameFileAtTheFirstOpening()
    {
        QFETCH(bool, startModeZero);
        seedAll();
        QFile::remove(journal::pupilFilePath(PupilFile::Name, 7));
        if (startModeZero)
            writeBytes(folder->file("Quobra/Dremp.dat"), "0\r\n");
        forms::testing::ScriptedDialogs dialogs;
        journal::Forms forms;
        startUp(forms);
        // In start mode "0" the journal was already tried during startUp(), so a click here would
        // be a second attempt.
        if (!startModeZero)
            openFromTheMenu(forms);
        journal::Form2& journal = forms.journal();

        QCOMPARE(dialogs.texts("failure").size(), 1);
        const QString message = dialogs.texts("failure").first();
        QVERIFY(message.contains(journal::pupilFilePath(PupilFile::Name, 7)));
        QVERIFY(message.contains(QStringLiteral("файл не найден")));
        // The journal never showed; the menu is back, and the names before the gap were read.
        QVERIFY(!journal.isVisible());
        QVERIFY(forms.menu().isVisible());
        // Names load in order from 1 and before the marks: box 6 is filled, box 8 is still empty,
        // and the test 1 cell of row 1 keeps the blank it starts with.
        QCOMPARE(rowOnScreen(&journal, 6).name->text(), nameOf(6));
        QCOMPARE(rowOnScreen(&journal, 8).name->text(), QString());
        QCOMPARE(rowOnScreen(&journal, 1).test1->caption(), QStringLiteral(" "));

        // The next "Журнал" tries the first opening again.
        writePupil(PupilFile::Name, 7, nameOf(7));
        openFromTheMenu(forms);
        QVERIFY(journal.isVisible());
        QVERIFY(!forms.menu().isVisible());
        // A failed opening doesn't use up the one reading of the names: rows 7 and 33 are filled
        // now, and the marks with them.
        QCOMPARE(rowOnScreen(&journal, 7).name->text(), nameOf(7));
        QCOMPARE(rowOnScreen(&journal, 33).name->text(), nameOf(33));
        QCOMPARE(rowOnScreen(&journal, 33).test1->caption(), test1Of(33));
        // And the way back leads to the menu, even in start mode "0".
        QVERIFY(click(control<CommandButton>(&journal, "Command6")));
        QVERIFY(forms.menu().isVisible());
        QVERIFY(!journal.isVisible());
        QCOMPARE(dialogs.texts("failure").size(), 1);
    }

    // Unlike a missing name file at the first opening, a missing mark file doesn't keep the
    // journal from showing. What was read before the gap stays, and later cells keep their former
    // text.
    void missingMarkFileStopsTheLoaderThere()
    {
        seedAll();
        forms::testing::ScriptedDialogs dialogs;
        journal::Forms forms;
        startUp(forms);
        openFromTheMenu(forms);
        journal::Form2& journal = forms.journal();
        QVERIFY(click(control<CommandButton>(&journal, "Command6")));

        for (int n = 1; n <= journal::pupilCount; ++n) {
            writePupil(PupilFile::Test1Mark, n, QStringLiteral("  5"));
            writePupil(PupilFile::Test2Mark, n, QStringLiteral("  4"));
        }
        QFile::remove(journal::pupilFilePath(PupilFile::Test2Mark, 5));
        openFromTheMenu(forms);

        QCOMPARE(dialogs.texts("failure").size(), 1);
        QVERIFY(dialogs.texts("failure").first().contains(journal::pupilFilePath(PupilFile::Test2Mark, 5)));
        QVERIFY(journal.isVisible());
        QVERIFY(!forms.menu().isVisible());
        for (int n = 1; n <= journal::pupilCount; ++n) {
            const RowOnScreen row = rowOnScreen(&journal, n);
            QCOMPARE(row.name->text(), nameOf(n));
            // Every test 1 cell is new, also below row 5, so that column is finished before test 2
            // begins. In test 2, row 4 shows the new "  4" while rows 5 to 33 keep the old text,
            // row 5 "в5".
            QCOMPARE(row.test1->caption(), QStringLiteral("  5"));
            QCOMPARE(row.test2->caption(), n < 5 ? QStringLiteral("  4") : test2Of(n));
        }
    }
};

QTEST_MAIN(JournalOpeningTest)
#include "test_journal_opening.moc"
