// What a pupil does on a test sheet: the sheet opened afresh from the menu, a number
// chosen, the answers checked and the mark stored, a restart, the way back, and what
// happens when a name or mark file fails.
#include "sheet_testing.h"

#include <forms/command_button.h>
#include <forms/label.h>
#include <forms/list_box.h>
#include <forms/picture_box.h>
#include <forms/program.h>

#include <QDirIterator>
#include <memory>
#include <testing/scripted_dialogs.h>

using namespace forms;
using namespace journal::testing;

namespace {

// Returns the lines printed in the box as a list. Tests compare the whole list, so a second result
// printed without clearing the first fails just as a wrong text does.
QStringList printed(QWidget* form, const char* box) { return control<PictureBox>(form, box)->printed(); }
QString listText(QWidget* form) { return control<ListBox>(form, "List1")->text(); }
QString name(QWidget* form) { return control<Label>(form, "Label3(0)")->caption(); }

// Box n lands at index n - 1, the same order as rightAnswers(), so the two lists can be compared
// directly.
QStringList answers(QWidget* form)
{
    QStringList texts;
    for (int n = 1; n <= 15; ++n)
        texts << answerBox(form, n)->text();
    return texts;
}

// The click's success goes back to the caller because QVERIFY returns only from the function it
// stands in: used inside a helper, it would let the test run on. [[nodiscard]] makes the compiler
// warn when a caller drops the result.
[[nodiscard]] bool press(QWidget* form, const char* button) { return click(control<CommandButton>(form, button)); }
[[nodiscard]] bool choose(QWidget* form, int pupil)
{
    // The qualified name is needed: inside this namespace a plain choose would find this function
    // first and never reach the one in journal::testing.
    return journal::testing::choose(control<QListWidget>(form, "List1"), QString::number(pupil));
}

// Picture1 holds the number of wrong answers, Picture2 the mark, Picture3 the praise and Picture4
// the "Подумай!" text. All four must be empty for a sheet without a result.
bool resultEmpty(QWidget* form)
{
    for (const char* box : {"Picture1", "Picture2", "Picture3", "Picture4"})
        if (!printed(form, box).isEmpty())
            return false;
    return true;
}

// The pupil chooses the number, answers all 15 right and presses "Проверка".
[[nodiscard]] bool checkAllRight(QWidget* form, int pupil)
{
    // The steps run left to right and stop at the first that fails. The number has to come before
    // the button, since a check without one shows a message instead of a result.
    return choose(form, pupil) && typeAnswers(form, rightAnswers(form)) && press(form, "Command2");
}

// Replaces what a box holds, as a pupil who selects it all and types over it.
void retype(QWidget* form, int n, const QString& text)
{
    QTest::keyClick(answerBox(form, n), Qt::Key_A, Qt::ControlModifier);
    typeText(answerBox(form, n), text);
    // An empty text types no key that could replace the selection made by Ctrl+A, so Delete
    // removes it instead.
    if (text.isEmpty())
        QTest::keyClick(answerBox(form, n), Qt::Key_Delete);
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function, and again for each data row,
// so no row sees files or dialogs left by another. A slot ending in _data fills the table for the
// test of the same name without that ending. Each test keeps its Forms as a local, so the forms
// are gone before cleanup() runs.
class TestSheetCheckTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> program;
    // Records the dialogs shown during a test, with kind and text. Tests read it both to find an
    // expected message and to prove that none appeared.
    std::unique_ptr<testing::ScriptedDialogs> dialogs;

    // Each test has its own marks folder, with one file per pupil: markFile(1, 4) gives "Тест
    // 1/Оценки/Uch4.dat". Callers write 3 - test to reach the other test's file, as 3 - 1 is 2 and
    // 3 - 2 is 1.
    QString markFile(int test, int pupil) const { return program->file(QStringLiteral("Тест %1/Оценки/Uch%2.dat").arg(test).arg(pupil)); }
    // Both sheets share this one set of name files, unlike the marks.
    QString nameFile(int pupil) const { return program->file(QStringLiteral("Оценочный лист/Имена/name%1.dat").arg(pupil)); }

    // A snapshot of the program folder, from path to contents. Two equal snapshots mean that no
    // listed file was added, removed or changed between them. Folders are not recorded, so an
    // empty one makes no difference.
    QMap<QString, QByteArray> everyFile() const
    {
        QMap<QString, QByteArray> files;
        for (QDirIterator it(program->path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString file = it.next();
            files.insert(file, readBytes(file));
        }
        return files;
    }

    // The table for tests that need nothing but the sheet number. It stands outside the slots, so
    // Qt Test does not run it as a test.
    void sheets()
    {
        QTest::addColumn<int>("test");
        QTest::newRow("test 1") << 1;
        QTest::newRow("test 2") << 2;
    }

private slots:
    void init()
    {
        // The folder must exist before the loop, because nameFile() asks program for its path. The
        // loop writes names only; the mark files are already there, and an unused one holds just
        // "\r\n".
        program = std::make_unique<ProgramFolder>();
        for (int n = 1; n <= 33; ++n)
            writeBytes(nameFile(n), windows1251(QStringLiteral("Ученик %1\r\n").arg(n)));
        dialogs = std::make_unique<testing::ScriptedDialogs>();
    }

    void cleanup()
    {
        // Some tests register the menu of their local Forms, which no longer exists here. Clearing
        // it in cleanup() also covers a test that a failed QVERIFY ended early.
        setStartForm(nullptr);
        // Resetting here means two recorders never exist at once. Assigning over the old one in
        // init() would build the new one before destroying the old.
        dialogs.reset();
    }

    // Two sheets by four histories give eight rows. The text in "before" is more than a label: the
    // test searches it for "check" and "close box" to pick its steps, so rewording a row can
    // change what it does.
    void resetAtEveryOpening_data()
    {
        QTest::addColumn<int>("test");
        QTest::addColumn<QString>("before");
        for (int test : {1, 2})
            for (const char* before : {"first opening", "left by Выход after a check", "left by the close box after a check",
                                       "left by Выход with answers typed"})
                QTest::addRow("test %d, %s", test, before) << test << QString::fromUtf8(before);
    }

    void resetAtEveryOpening()
    {
        QFETCH(int, test);
        QFETCH(QString, before);
        journal::Forms forms;
        QWidget* form = &openedSheet(forms, test);
        if (before != "first opening") {
            QVERIFY(choose(form, 5));
            QVERIFY(typeAnswers(form, rightAnswers(form)));
            // The row "left by Выход with answers typed" contains neither search word, so it skips
            // the check and leaves through Command1. It covers answers that were never checked.
            if (before.contains("check"))
                QVERIFY(press(form, "Command2"));
            if (before.contains("close box"))
                form->close();
            else
                QVERIFY(press(form, "Command1"));
            QVERIFY(!form->isVisible());
            QVERIFY(forms.menu().isVisible());
            QCOMPARE(listText(form), "5"); // hiding clears nothing
            // The menu brings back the same form object, not a new one. Old input is therefore
            // still in it until the opening clears it, which the checks below rely on.
            QCOMPARE(&openedSheet(forms, test), form);
        }
        QVERIFY(form->isVisible());
        QVERIFY(!forms.menu().isVisible());
        QCOMPARE(listText(form), QString());
        QVERIFY(control<ListBox>(form, "List1")->selectedItems().isEmpty());
        QCOMPARE(name(form), QString());
        // Fifteen empty strings, one for each answer box, so the comparison also fixes the number
        // of boxes.
        QCOMPARE(answers(form), QStringList(15, QString()));
        QVERIFY(resultEmpty(form));
        QVERIFY(dialogs->shown.isEmpty());
    }

    void openingASheetLeavesTheOtherAsItWas()
    {
        journal::Forms forms;
        QWidget* first = &openedSheet(forms, 1);
        QVERIFY(choose(first, 4));
        QVERIFY(press(first, "Command2"));
        QVERIFY(press(first, "Command1"));
        openedSheet(forms, 2);
        QCOMPARE(listText(first), "4");
        QCOMPARE(name(first), "Ученик 4");
        // Nothing was typed before the check, so all 15 answers were wrong and the mark was 2.
        QCOMPARE(printed(first, "Picture2"), QStringList{"  2"});
    }

    void keysOnAnUntouchedNumberList_data()
    {
        QTest::addColumn<int>("test");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("chosen");
        const QList<QPair<const char*, int>> keys{{"Down", Qt::Key_Down}, {"Home", Qt::Key_Home}, {"End", Qt::Key_End},
                                                 {"Space", Qt::Key_Space}};
        // Matched to keys by position: Down and Home choose 1, End chooses 33, and Space chooses
        // nothing. A key added above needs its result at the same index here.
        const QStringList chosen{"1", "1", "33", ""};
        for (int test : {1, 2})
            for (const char* before : {"opened", "Сначала pressed", "reopened after 30 was chosen"})
                for (int k = 0; k < keys.size(); ++k)
                    QTest::addRow("test %d, %s, %s", test, before, keys[k].first)
                        << test << QString::fromUtf8(before) << keys[k].second << chosen[k];
    }

    // Checks that the list has no leftover current item, not merely no selection. After 30 was
    // chosen and the sheet reopened, Down must give 1; had 30 stayed current, it would give 31.
    void keysOnAnUntouchedNumberList()
    {
        QFETCH(int, test);
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(QString, chosen);
        journal::Forms forms;
        QWidget* form = &openedSheet(forms, test);
        if (before.startsWith("reopened")) {
            QVERIFY(choose(form, 30));
            QVERIFY(press(form, "Command1"));
            QCOMPARE(&openedSheet(forms, test), form);
        }
        if (before.startsWith("Сначала"))
            QVERIFY(press(form, "Command3"));
        auto* list = control<ListBox>(form, "List1");
        form->activateWindow();
        // A widget reports focus only while its window is active, so the test waits for activation
        // before it sets and checks the focus.
        QVERIFY(QTest::qWaitForWindowActive(form));
        list->setFocus(Qt::TabFocusReason);
        QVERIFY(list->hasFocus());
        // A Qt item view can make its first item current as it gains focus. Down would then move
        // on to 2 instead of choosing 1, so the list must still have no current item at this
        // point.
        QVERIFY(!list->currentItem());
        QTest::keyClick(list, Qt::Key(key));
        QCOMPARE(listText(form), chosen);
        if (chosen.isEmpty()) {
            QVERIFY(list->selectedItems().isEmpty());
            QCOMPARE(name(form), QString());
            return;
        }
        QCOMPARE(name(form), "Ученик " + chosen);
        // The chosen row must lie wholly within the visible part of the list. This matters most
        // for End, where 33 is the last number and the list may have to scroll.
        QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->selectedItems().first())));
    }

    void checkWithNoNumberChosen_data() { sheets(); }

    void checkWithNoNumberChosen()
    {
        QFETCH(int, test);
        journal::Forms forms;
        QWidget* form = &openedSheet(forms, test);
        // With every answer right, the missing number is the only thing that can stop the check.
        QVERIFY(typeAnswers(form, rightAnswers(form)));
        // Taken after the sheet is opened and just before the button, so a difference can come
        // only from the check.
        const QMap<QString, QByteArray> filesBefore = everyFile();
        QVERIFY(press(form, "Command2"));
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(dialogs->shown.first().kind, "message");
        QCOMPARE(dialogs->shown.first().text, "Выбери свой номер");
        QVERIFY(resultEmpty(form));
        QCOMPARE(answers(form), rightAnswers(form));
        QCOMPARE(everyFile(), filesBefore);
        QVERIFY(form->isVisible());
    }

    void errorCount_data()
    {
        QTest::addColumn<int>("test");
        QTest::addColumn<int>("errors");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("emptyArea");
        struct Row {
            int errors;
            const char* mark;
        };
        // The rows sit on both edges of each band: 0 wrong gives 5, 1 and 2 give 4, 3 and 6 give
        // 3, 7 and 15 give 2. Moving a limit by one breaks a row. Naming Row in the first element
        // lets the compiler work out the type of the whole list.
        for (int test : {1, 2})
            for (Row row : {Row{0, "  5"}, {1, "  4"}, {2, "  4"}, {3, "  3"}, {6, "  3"}, {7, "  2"}, {15, "  2"}})
                QTest::addRow("test %d, %d wrong", test, row.errors)
                    << test << row.errors << row.mark << (row.errors == 0 ? "Умница!" : "Подумай!")
                    << (row.errors == 0 ? "Picture3" : "Picture4") << (row.errors == 0 ? "Picture4" : "Picture3");
    }

    void errorCount()
    {
        QFETCH(int, test);
        QFETCH(int, errors);
        QFETCH(QString, mark);
        QFETCH(QString, message);
        QFETCH(QString, area);
        QFETCH(QString, emptyArea);
        journal::Forms forms;
        QWidget* form = &openedSheet(forms, test);
        QVERIFY(choose(form, 3));
        // The wrong ones spread over the grid: off by one, or left empty when all are wrong.
        QStringList typed = rightAnswers(form);
        for (int i = 0; i < errors; ++i) {
            // 7 and 15 share no factor, so i from 0 to 14 never hits the same box twice and
            // exactly the wanted number of answers is wrong. For three errors the indexes are 0, 7
            // and 14; the next would be 21 % 15 = 6.
            const int box = (i * 7) % 15;
            typed[box] = errors == 15 ? QString() : QString::number(typed[box].toInt() + 1);
        }
        QVERIFY(typeAnswers(form, typed));
        QVERIFY(press(form, "Command2"));
        QCOMPARE(printed(form, "Picture1"), QStringList{QString::number(errors)});
        QCOMPARE(printed(form, "Picture2"), QStringList{mark});
        QCOMPARE(printed(form, area.toUtf8()), QStringList{message});
        QVERIFY(printed(form, emptyArea.toUtf8()).isEmpty());
        // The stored mark keeps its two leading blanks and ends in CR LF, for example "  4\r\n".
        // Comparing the whole file also shows that nothing else was written to it.
        QCOMPARE(readBytes(markFile(test, 3)), mark.toLatin1() + "\r\n");
        // The same pupil's file for the other test must still hold its empty line.
        QCOMPARE(readBytes(markFile(3 - test, 3)), QByteArray("\r\n"));
        QVERIFY(dialogs->shown.isEmpty());
    }

    // Answers are compared as text, not as numbers: " 24" and "024" have the value 24 and still
    // count as wrong.
    void exactComparison_data()
    {
        QTest::addColumn<int>("test");
        QTest::addColumn<QString>("answer");
        QTest::newRow("blank before") << 1 << " 24";
        QTest::newRow("blank after") << 1 << "24 ";
        QTest::newRow("leading zero") << 1 << "024";
        QTest::newRow("empty") << 1 << "";
        QTest::newRow("letter") << 1 << "24б";
        QTest::newRow("test 2, blank before") << 2 << " 25";
        QTest::newRow("test 2, leading zero") << 2 << "025";
    }

    // Text1 expects "24" on the test 1 sheet and "25" on the test 2 sheet.
    void exactComparison()
    {
        QFETCH(int, test);
        QFETCH(QString, answer);
        journal::Forms forms;
        QWidget* form = &openedSheet(forms, test);
        QVERIFY(choose(form, 1));
        QStringList typed = rightAnswers(form);
        // The rows are built around this expected answer. If it changed, they would be wrong for
        // another reason and the test would pass without proving anything.
        QCOMPARE(typed[0], test == 1 ? "24" : "25");
        typed[0] = answer;
        QVERIFY(typeAnswers(form, typed));
        // Confirms that the box kept blanks and letters as typed, so it is the check that rejects
        // them and not the box that altered them.
        QCOMPARE(answerBox(form, 1)->text(), answer);
        QVERIFY(press(form, "Command2"));
        QCOMPARE(printed(form, "Picture1"), QStringList{"1"});
        QCOMPARE(printed(form, "Picture2"), QStringList{"  4"});
    }

    void aSecondCheckReplacesTheMark()
    {
        journal::Forms forms;
        QWidget* form = &openedSheet(forms, 1);
        QVERIFY(checkAllRight(form, 4));
        QCOMPARE(readBytes(markFile(1, 4)), QByteArray("  5\r\n"));
        // Three boxes go from right to wrong, one of them by being emptied, which takes the mark
        // from 5 to 3.
        retype(form, 8, "11");
        retype(form, 9, "");
        retype(form, 10, "5");
        QVERIFY(press(form, "Command2"));
        QCOMPARE(printed(form, "Picture1"), QStringList{"3"});
        QCOMPARE(printed(form, "Picture2"), QStringList{"  3"});
        // The first check left "Умница!" here, so a new check has to clear the old message as well
        // as print its own.
        QVERIFY(printed(form, "Picture3").isEmpty());
        QCOMPARE(printed(form, "Picture4"), QStringList{"Подумай!"});
        QCOMPARE(readBytes(markFile(1, 4)), QByteArray("  3\r\n"));
    }

    void twoNumbersWriteTwoFiles()
    {
        journal::Forms forms;
        QWidget* form = &openedSheet(forms, 2);
        QVERIFY(choose(form, 5));
        QCOMPARE(name(form), "Ученик 5");
        QVERIFY(typeAnswers(form, rightAnswers(form)));
        QVERIFY(press(form, "Command2"));
        QVERIFY(choose(form, 6));
        QCOMPARE(name(form), "Ученик 6");
        QCOMPARE(answers(form), rightAnswers(form)); // choosing touches no answer
        // The result of pupil 5 stays on the sheet after 6 is chosen; it changes only with the
        // next check.
        QCOMPARE(printed(form, "Picture2"), QStringList{"  5"});
        // One emptied box makes one error, so pupil 6 gets a 4. The different marks show which
        // check wrote which file.
        retype(form, 15, "");
        QVERIFY(press(form, "Command2"));
        QCOMPARE(readBytes(markFile(2, 5)), QByteArray("  5\r\n"));
        QCOMPARE(readBytes(markFile(2, 6)), QByteArray("  4\r\n"));
    }

    void restartKeepsNumberAndName()
    {
        journal::Forms forms;
        QWidget* form = &openedSheet(forms, 1);
        QVERIFY(checkAllRight(form, 9));
        QVERIFY(press(form, "Command3"));
        QCOMPARE(listText(form), "9");
        QCOMPARE(name(form), "Ученик 9");
        QCOMPARE(answers(form), QStringList(15, QString()));
        QVERIFY(resultEmpty(form));
        // The restart clears the sheet but leaves the stored mark alone.
        QCOMPARE(readBytes(markFile(1, 9)), QByteArray("  5\r\n"));
        // The number is still chosen, so this check goes through at once: 15 empty boxes count as
        // 15 errors, and the stored 5 becomes a 2.
        QVERIFY(press(form, "Command2"));
        QCOMPARE(printed(form, "Picture1"), QStringList{"15"});
        QCOMPARE(printed(form, "Picture2"), QStringList{"  2"});
        QCOMPARE(readBytes(markFile(1, 9)), QByteArray("  2\r\n"));
    }

    void theSameNumberOnBothSheets()
    {
        journal::Forms forms;
        QWidget* first = &openedSheet(forms, 1);
        QVERIFY(checkAllRight(first, 12));
        QCOMPARE(readBytes(markFile(1, 12)), QByteArray("  5\r\n"));
        QCOMPARE(readBytes(markFile(2, 12)), QByteArray("\r\n"));
        QVERIFY(press(first, "Command1"));
        QWidget* second = &openedSheet(forms, 2);
        QVERIFY(choose(second, 12));
        // No answers are typed on the second sheet, so its mark is 2. It differs from the 5 of the
        // first sheet, and a mix-up of the two files would show.
        QVERIFY(press(second, "Command2"));
        QCOMPARE(readBytes(markFile(2, 12)), QByteArray("  2\r\n"));
        QCOMPARE(readBytes(markFile(1, 12)), QByteArray("  5\r\n"));
    }

    void nameFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Cyrillic in Windows-1251") << windows1251("Ёжикова Настя\r\n") << "Ёжикова Настя";
        QTest::newRow("only the first line") << windows1251("Иван\r\nПётр\r\n") << "Иван";
        QTest::newRow("empty line") << QByteArray("\r\n") << "";
    }

    // The name comes from a file another program wrote; the mark is stored whatever it says.
    void nameFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        // Overwrites the name that init() wrote for this pupil, before the number is chosen.
        writeBytes(nameFile(17), bytes);
        journal::Forms forms;
        QWidget* form = &openedSheet(forms, 1);
        QVERIFY(choose(form, 17));
        QCOMPARE(name(form), shown);
        QVERIFY(press(form, "Command2"));
        QCOMPARE(readBytes(markFile(1, 17)), QByteArray("  2\r\n"));
        // The name file must come through byte for byte: choosing and checking only read it.
        QCOMPARE(readBytes(nameFile(17)), bytes);
    }

    void missingNameFile()
    {
        QFile::remove(nameFile(8));
        journal::Forms forms;
        setStartForm(&forms.menu());
        QWidget* form = &openedSheet(forms, 1);
        // Choosing 5 first puts a known name in the label. When the file for 8 then fails, that
        // name must stay, which an empty label could not show.
        QVERIFY(choose(form, 5));
        QVERIFY(choose(form, 8));
        QCOMPARE(dialogs->texts("failure").size(), 1);
        const QString message = dialogs->texts("failure").first();
        // The path in the message uses the platform's separators, so the expected path is
        // converted before the search.
        QVERIFY2(message.contains(QDir::toNativeSeparators(nameFile(8))), qPrintable(message));
        QVERIFY(message.contains("файл не найден"));
        QCOMPARE(name(form), "Ученик 5");
        QVERIFY(form->isVisible());
        QVERIFY(!programEnded());
        QVERIFY(choose(form, 6));
        QCOMPARE(name(form), "Ученик 6");
    }

    void markFileCannotBeWritten_data()
    {
        QTest::addColumn<int>("test");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("reason");
        for (int test : {1, 2}) {
            QTest::addRow("test %d, a folder where the file should be", test) << test << "folder" << "на месте файла стоит папка";
            QTest::addRow("test %d, no mark folder", test) << test << "no folder" << "папка не найдена";
            QTest::addRow("test %d, a link to an outside file", test) << test << "link" << "символическая ссылка";
            QTest::addRow("test %d, a dangling link", test) << test << "dangling link" << "символическая ссылка";
        }
    }

    // The pupil sees the result; the message names the mark file that was not stored, and
    // nothing outside the program folder is written or made.
    void markFileCannotBeWritten()
    {
        QFETCH(int, test);
        QFETCH(QString, setup);
        QFETCH(QString, reason);
        QTemporaryDir outside;
        const QString target = outside.filePath("Uch2.dat");
        // Only the "link" row gets a real target. For "dangling link" the file stays absent, and a
        // write that followed the link would create it.
        if (setup == "link")
            writeBytes(target, "  3\r\n");
        if (setup == "folder") {
            QVERIFY(QFile::remove(markFile(test, 2)));
            QVERIFY(QDir().mkpath(markFile(test, 2)));
        } else if (setup == "no folder") {
            // Removes the marks folder of this test with all its files; the other test's folder
            // stays for the check further down.
            QVERIFY(QDir(QFileInfo(markFile(test, 2)).path()).removeRecursively());
        } else {
            // Serves both link rows. The mark file has to go first, because QFile::link() does not
            // replace an existing file.
            QVERIFY(QFile::remove(markFile(test, 2)));
            QVERIFY(QFile::link(target, markFile(test, 2)));
        }
        journal::Forms forms;
        setStartForm(&forms.menu());
        QWidget* form = &openedSheet(forms, test);
        // All three results below must appear although storing the mark fails.
        QVERIFY(checkAllRight(form, 2));
        QCOMPARE(printed(form, "Picture1"), QStringList{"0"});
        QCOMPARE(printed(form, "Picture2"), QStringList{"  5"});
        QCOMPARE(printed(form, "Picture3"), QStringList{"Умница!"});
        QCOMPARE(dialogs->texts("failure").size(), 1);
        const QString message = dialogs->texts("failure").first();
        QVERIFY2(message.contains(QDir::toNativeSeparators(markFile(test, 2))), qPrintable(message));
        QVERIFY(message.contains("Не удалось записать файл"));
        QVERIFY(message.contains(reason));
        QCOMPARE(readBytes(markFile(3 - test, 2)), QByteArray("\r\n"));
        // The listing includes hidden entries, so a stray helper file next to the target would
        // also be noticed.
        QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 setup == "link" ? QStringList{"Uch2.dat"} : QStringList{});
        // readBytes() gives "<missing>" for a file that is not there, so one comparison covers
        // both an untouched target and one that was never made.
        QCOMPARE(readBytes(target), setup == "link" ? QByteArray("  3\r\n") : QByteArray("<missing>"));
        QVERIFY(form->isVisible());
        QVERIFY(!programEnded());
        // The sheet goes on working.
        QVERIFY(press(form, "Command3"));
        QVERIFY(press(form, "Command1"));
        QVERIFY(forms.menu().isVisible());
    }

    void wayBack_data()
    {
        QTest::addColumn<int>("test");
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("test 1, Выход") << 1 << false;
        QTest::newRow("test 1, close box") << 1 << true;
        QTest::newRow("test 2, Выход") << 2 << false;
        QTest::newRow("test 2, close box") << 2 << true;
    }

    // The sheet is left straight after opening. Both ways out must hide it, show the menu and ask
    // nothing, and closing the window must not end the program.
    void wayBack()
    {
        QFETCH(int, test);
        QFETCH(bool, closeBox);
        journal::Forms forms;
        QWidget* form = &openedSheet(forms, test);
        if (closeBox)
            form->close();
        else
            QVERIFY(press(form, "Command1"));
        QVERIFY(!form->isVisible());
        QVERIFY(forms.menu().isVisible());
        QVERIFY(!programEnded());
        QVERIFY(dialogs->shown.isEmpty());
    }
};

// Supplies main() with the application object that widgets need. The .moc file is included below
// because the Q_OBJECT class is declared in a .cpp file, where no header brings in its generated
// code.
QTEST_MAIN(TestSheetCheckTest)
#include "test_test_sheet_check.moc"
