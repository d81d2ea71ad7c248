// The check, the restart, the exit and the keys of Borlenda's sheet, driven by clicks
// and key presses on the window.
#include "sheet_driver.h"

#include <forms/label.h>
#include <forms/program.h>
#include <forms/text_box.h>

#include <QRegularExpression>
#include <QTest>

using namespace forms;

namespace {

// The right answers for Text1 to Text15, written out here instead of taken from the answer key, so
// a wrong entry in the key makes the tests fail.
const QStringList right = {"35", "21", "36", "16", "81", "45", "42", "32", "28", "27", "20", "56", "16", "30", "15"};
// Fifteen empty strings, one for each box.
const QStringList untouched(15);

// The answers of Text1..Text15: base, with the given boxes (by number) changed.
QStringList answers(QStringList base, const QList<QPair<int, QString>>& changes)
{
    // Box numbers start at 1 and list positions at 0: {7, "43"} replaces element 6. The list was
    // passed by value, so the caller's base stays as it was.
    for (const auto& [box, text] : changes)
        base[box - 1] = text;
    return base;
}

// The three messages letter for letter, with the double blank in the first and the blank at the
// end of the second.
const QString excellent = QStringLiteral("Отлично!  Ты справился!");
const QString repeat = QStringLiteral("Повтори таблицу умножения! ");
const QString learn = QStringLiteral("Учи таблицу умножения!");

} // namespace

// Each test builds its own sheet, works it through clicks and keys, and reads back what the boxes
// show. The end of the program is caught by a hook that notes the exit code, so the test process
// goes on.
class SheetCheckTest : public QObject {
    Q_OBJECT

    int endedWith = -1;

    // Types the texts into Text1 onwards. Empty texts are skipped, so those boxes keep what they
    // held. A failed QVERIFY leaves just this helper; the calling test is marked as failed but
    // runs on.
    static void typeAll(SheetDriver& sheet, const QStringList& texts)
    {
        for (int i = 0; i < texts.size(); ++i)
            if (!texts[i].isEmpty())
                QVERIFY(typeInto(sheet.control(QStringLiteral("Text%1").arg(i + 1)), texts[i]));
    }

private slots:
    void init()
    {
        // Qt Test calls this before each test and each data row. -1 stands for "not ended", which
        // keeps it apart from the exit code 0 that the tests expect.
        endedWith = -1;
        testing::resetProgramEnded();
        testing::setEndProgramHook([this](int code) { endedWith = code; });
    }

    // The rows lie on both sides of each limit: 0, 1, 2, 3, 6 and 7 errors, then 14 and 15. The
    // mark falls from 5 to 4 at one error, to 3 at three and to 2 at seven, and is printed with
    // two blanks before it.
    void check_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("errors");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("message");

        // A box left empty counts as an error, so the untouched sheet has all 15.
        QTest::newRow("untouched") << untouched << 15 << "  2" << learn;
        QTest::newRow("all right") << right << 0 << "  5" << excellent;
        QTest::newRow("one wrong") << answers(right, {{7, "43"}}) << 1 << "  4" << repeat;
        // One box is empty and one has its digits swapped; both count alike.
        QTest::newRow("two wrong") << answers(right, {{2, ""}, {15, "51"}}) << 2 << "  4" << repeat;
        QTest::newRow("three wrong") << answers(right, {{1, "36"}, {8, "24"}, {12, "54"}}) << 3 << "  3" << learn;
        QTest::newRow("six wrong")
            << answers(right, {{1, ""}, {3, "6"}, {5, "18"}, {9, "27"}, {11, "9"}, {14, "11"}}) << 6 << "  3" << learn;
        QTest::newRow("seven wrong")
            << answers(right, {{1, "1"}, {2, "2"}, {4, "4"}, {6, "6"}, {10, "10"}, {13, "13"}, {15, "51"}}) << 7
            << "  2" << learn;
        // This row and the next two show that answers are compared as text: neither blanks nor a
        // leading zero are forgiven, though the number would be 35.
        QTest::newRow("blank before 35") << answers(right, {{1, " 35"}}) << 1 << "  4" << repeat;
        QTest::newRow("blank after 35") << answers(right, {{1, "35 "}}) << 1 << "  4" << repeat;
        QTest::newRow("leading zero 035") << answers(right, {{1, "035"}}) << 1 << "  4" << repeat;
        // The answer of one problem is wrong in the box of another, even though 36 is right in
        // Text3.
        QTest::newRow("36 in Text13 is 9 x 4, not 4 x 4") << answers(right, {{13, "36"}}) << 1 << "  4" << repeat;
        // One right answer among empty boxes leaves 15 - 1 = 14 errors.
        QTest::newRow("81 alone in Text5") << answers(untouched, {{5, "81"}}) << 14 << "  2" << learn;
        QTest::newRow("16 alone in Text13") << answers(untouched, {{13, "16"}}) << 14 << "  2" << learn;
        QTest::newRow("35 in words, typed in Cyrillic") << answers(right, {{1, QStringLiteral("тридцать пять")}}) << 1 << "  4"
                                                       << repeat;
    }

    void check()
    {
        QFETCH(QStringList, typed);
        QFETCH(int, errors);
        QFETCH(QString, mark);
        QFETCH(QString, message);
        SheetDriver sheet;
        // Answers go in through key presses, as a user would enter them.
        typeAll(sheet, typed);
        QVERIFY(click(&sheet.form, "Command2"));
        QCOMPARE(sheet.results(), printedOnce(errors, mark, message));
        // The check changes no answer.
        for (int i = 0; i < typed.size(); ++i)
            QCOMPARE(sheet.text(QStringLiteral("Text%1").arg(i + 1)), typed[i]);
    }

    // Works out the answers from what the sheet shows instead of from a list: for each box it
    // finds the caption, multiplies the two digits and types the product. A caption standing
    // beside the wrong box would therefore show up as an error.
    void eachBoxWantsTheProductOfTheCaptionBesideIt()
    {
        SheetDriver sheet;
        // The sign between the digits is the Cyrillic letter used in the captions, not a Latin x.
        // The optional blank at the end admits "5 х 9 = ".
        const QRegularExpression problem(QStringLiteral("^(\\d) х (\\d) = ?$"));
        const QList<TextBox*> boxes = sheet.form.findChildren<TextBox*>();
        QCOMPARE(boxes.size(), 15);
        for (TextBox* box : boxes) {
            // The nearest label to the left on the same top, ending within a few pixels of the box.
            Label* beside = nullptr;
            // Of the labels on the same top and left of the box, the one furthest right wins. For
            // Text11 the candidates start at 7200, 9720 and 12360 twips, and 12360 is taken.
            for (Label* label : sheet.form.findChildren<Label*>())
                if (label->y() == box->y() && label->x() < box->x() && (!beside || label->x() > beside->x()))
                    beside = label;
            QVERIFY2(beside, qPrintable(box->objectName()));
            // QRect's right edge is the last pixel inside. The narrow caption of Text4 ends at
            // pixel 560 and its box starts at 568, a gap of 8.
            QVERIFY(box->x() - beside->geometry().right() <= 10);
            const QRegularExpressionMatch factors = problem.match(beside->caption());
            QVERIFY2(factors.hasMatch(), qPrintable(beside->caption()));
            // For "7 х 8 =" the two captures give 56.
            QVERIFY(typeInto(box, QString::number(factors.captured(1).toInt() * factors.captured(2).toInt())));
        }
        QVERIFY(click(&sheet.form, "Command2"));
        QCOMPARE(sheet.results(), printedOnce(0, "  5", excellent));
    }

    void checkingTwicePrintsOnce()
    {
        SheetDriver sheet;
        typeAll(sheet, answers(right, {{4, "18"}}));
        QVERIFY(click(&sheet.form, "Command2"));
        // Taken after the first click, so the button already has the focus and both pictures can
        // be equal pixel for pixel. Text printed over or below the old text would make them
        // differ.
        const QImage first = sheet.form.grab().toImage();
        QVERIFY(click(&sheet.form, "Command2"));
        QCOMPARE(sheet.results(), printedOnce(1, "  4", repeat));
        QCOMPARE(sheet.form.grab().toImage(), first);
    }

    void aNewCheckReplacesTheOldResults()
    {
        SheetDriver sheet;
        // The first check runs on the empty sheet and fills all three result boxes, so the second
        // has something to replace.
        QVERIFY(click(&sheet.form, "Command2"));
        typeAll(sheet, right);
        QVERIFY(click(&sheet.form, "Command2"));
        QCOMPARE(sheet.results(), printedOnce(0, "  5", excellent));
    }

    void anEditAfterACheckKeepsTheOldResults()
    {
        SheetDriver sheet;
        QVERIFY(click(&sheet.form, "Command2"));
        QVERIFY(typeInto(sheet.control("Text1"), "35"));
        // Typing alone refreshes nothing: the 15 errors stand until the next click, which then
        // counts 14.
        QCOMPARE(sheet.results(), printedOnce(15, "  2", learn));
        QVERIFY(click(&sheet.form, "Command2"));
        QCOMPARE(sheet.results(), printedOnce(14, "  2", learn));
    }

    void restartClearsTheSheet()
    {
        SheetDriver sheet;
        // One wrong answer makes sure that the restart has both results and answers to remove.
        typeAll(sheet, answers(right, {{9, "29"}}));
        QVERIFY(click(&sheet.form, "Command2"));
        QVERIFY(click(&sheet.form, "Command3"));
        QCOMPARE(sheet.results(), blankResults);
        for (int n = 1; n <= 15; ++n)
            QCOMPARE(sheet.text(QStringLiteral("Text%1").arg(n)), QString());
        // The restart moves no focus, so it stays on the button that was clicked.
        QCOMPARE(focusedName(), QStringLiteral("Command3"));
        // The boxes take answers again.
        QVERIFY(typeInto(sheet.control("Text9"), "28"));
        QCOMPARE(sheet.text("Text9"), QStringLiteral("28"));
    }

    void restartAtStartChangesNothingVisible()
    {
        SheetDriver sheet;
        // The click gives the button the focus; give it first so the grabs differ only by the restart.
        pressKey(&sheet.form, Qt::Key_Tab);
        // Two steps lead from Picture3 over Picture1 to Command3.
        pressKey(&sheet.form, Qt::Key_Tab);
        QCOMPARE(focusedName(), QStringLiteral("Command3"));
        const QImage before = sheet.form.grab().toImage();
        QVERIFY(click(&sheet.form, "Command3"));
        QCOMPARE(sheet.form.grab().toImage(), before);
        QCOMPARE(sheet.results(), blankResults);
    }

    void atStartTheFocusIsOnTheMessageArea()
    {
        SheetDriver sheet;
        // The message area stands first in the form's tab order, which gives it the focus at the
        // start.
        QCOMPARE(focusedName(), QStringLiteral("Picture3"));
        // Keys typed before a box is clicked reach no answer box.
        pressKeys(&sheet.form, "35");
        for (int n = 1; n <= 15; ++n)
            QCOMPARE(sheet.text(QStringLiteral("Text%1").arg(n)), QString());
    }

    void tabFromText1ReachesText15()
    {
        SheetDriver sheet;
        // The click puts the focus in the box, from where the order jumps to the last box and not
        // to Text2.
        QVERIFY(click(&sheet.form, "Text1"));
        QCOMPARE(focusedName(), QStringLiteral("Text1"));
        pressKey(&sheet.form, Qt::Key_Tab);
        QCOMPARE(focusedName(), QStringLiteral("Text15"));
    }

    void tabWalksTheWholeOrderAndStartsAgain()
    {
        SheetDriver sheet;
        // The expected walk: two result boxes, the three buttons, Text1, the other answer boxes
        // backwards, then the mark box. Picture3 stands at both ends, so 21 controls give 22
        // entries.
        QStringList order = {"Picture3", "Picture1", "Command3", "Command2", "Command1", "Text1"};
        for (int n = 15; n >= 2; --n)
            order << QStringLiteral("Text%1").arg(n);
        order << "Picture2" << "Picture3";
        QStringList visited = {focusedName()};
        // Starts at 1 because the control focused at the start is already in the list.
        for (int i = 1; i < order.size(); ++i) {
            pressKey(&sheet.form, Qt::Key_Tab);
            visited << focusedName();
        }
        QCOMPARE(visited, order);
    }

    // Both Enter keys have their own key codes in Qt, so each gets a row.
    void enterAndEscInAnAnswerBoxPressNothing_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Enter") << Qt::Key_Return;
        QTest::newRow("keypad Enter") << Qt::Key_Enter;
        QTest::newRow("Esc") << Qt::Key_Escape;
    }

    void enterAndEscInAnAnswerBoxPressNothing()
    {
        QFETCH(Qt::Key, key);
        SheetDriver sheet;
        typeAll(sheet, right);
        QVERIFY(click(&sheet.form, "Text1"));
        pressKey(&sheet.form, key);
        // Empty results show that no check ran. The lines after it rule out a restart, a moved
        // focus and an exit.
        QCOMPARE(sheet.results(), blankResults);
        QCOMPARE(sheet.text("Text1"), QStringLiteral("35"));
        QCOMPARE(focusedName(), QStringLiteral("Text1"));
        QCOMPARE(endedWith, -1);
        QVERIFY(sheet.form.isVisible());
    }

    void exitEndsTheProgram()
    {
        SheetDriver sheet;
        QVERIFY(click(&sheet.form, "Command1"));
        // The button ends the program with code 0, which the hook records in place of a real exit.
        QCOMPARE(endedWith, 0);
    }

    // The close box from outside, on a real X server, is the process test; here the same
    // close reaches the form in the process.
    void closeBoxEndsTheProgram()
    {
        SheetDriver sheet;
        // close() returns false because the form does not accept the close event; the end of the
        // program goes through the hook instead.
        QVERIFY(!sheet.form.close());
        QCOMPARE(endedWith, 0);
    }
};

// Widgets need a full GUI application, which this macro creates before running the tests.
QTEST_MAIN(SheetCheckTest)
#include "test_sheet_check.moc"
