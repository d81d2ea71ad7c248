// The journal's window and controls as its form table gives them, the tab order, and
// what the locked and the unlocked journal look like.
#include "journal_form.h"
#include "form_testing.h"
#include "main_menu.h"
#include "program_forms.h"
#include "teacher_password.h"

#include <forms/command_button.h>
#include <forms/image.h>
#include <forms/label.h>
#include <forms/program.h>
#include <forms/text_box.h>

#include <limits>
#include <testing/scripted_dialogs.h>

using namespace forms;
using namespace journal::testing;
using journal::PupilFile;

namespace {

// The top of pupil row n in twips, counted from 1. At 15 twips to the pixel the rows are 16 pixels
// apart: row 1 starts at 2040 twips, pixel 136, and row 33 at 9720 twips, pixel 648. The pixel
// checks in grab() rest on these numbers.
int rowTop(int n) { return 2040 + 240 * (n - 1); }

} // namespace

// Each test builds its own journal::Forms on the fresh program folder that init() makes, so no
// test sees the files or the password another one wrote. The tables in the _data() slots hold the
// expected layout, mostly in twips, and the slot of the same name without the suffix runs once for
// each of their rows.
class JournalFormTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder;
    // -1 stands for a program that has not ended. The hook set in init() replaces it with the exit
    // code, so a test can tell an end with code 0 from no end at all.
    int endedWith = -1;

private slots:
    void initTestCase()
    {
        // As the program itself starts, so that the grabs show what the teacher sees.
        QApplication::setStyle(QStringLiteral("Windows"));
        // The journal sets no font of its own, and several tests compare its fonts with
        // QApplication::font(), so the application font has to be in place before the first form
        // is built.
        QApplication::setFont(defaultFont().toQFont());
    }

    // Runs before each test and each data row. The new folder is built before the old one is
    // destroyed, so the program folder setting already points to the new path when the old
    // directory is removed.
    void init()
    {
        // The folder first: it puts a hook of its own in place.
        folder = std::make_unique<ProgramFolder>();
        endedWith = -1;
        forms::testing::resetProgramEnded();
        forms::testing::setEndProgramHook([this](int code) { endedWith = code; });
    }

    void windowAsTheTableGivesIt()
    {
        journal::Forms forms;
        journal::Form2& journal = forms.journal();
        journal.open();
        QVERIFY(journal.isVisible());
        QCOMPARE(journal.windowTitle(), QStringLiteral("Журнал"));
        QCOMPARE(journal.geometry(), QRect(148, 41, 998, 704));
        QCOMPARE(journal.palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xC0));
        QVERIFY(!journal.windowIcon().isNull());
        // No font of its own: the name boxes and the cells show the default one.
        QCOMPARE(journal.font(), QApplication::font());
    }

    void rowsAsTheMarkCellTableGivesThem_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("nameStart");
        QTest::addColumn<QString>("test1Cell");
        QTest::addColumn<QString>("test1Start");
        QTest::addColumn<QString>("test2Cell");
        QTest::addColumn<QString>("test2Start");
        // The two starting texts, a single blank and nothing, are different values to QCOMPARE, so
        // the table has to say which of them a control starts with.
        const QString b = QStringLiteral(" "), e;
        struct R { QString name, c1, s1, c2, s2; };
        // Entry n - 1 describes row n, and the table needs pupilCount entries. The label numbers
        // follow no single formula: test 1 goes from Label8 in row 2 to Label3 in row 3 and Label5
        // in row 4, and rows 31 to 33 jump to Label126 and Label129 onwards. That is why the names
        // are listed.
        const R table[] = {
            {e, "Label7", b, "Label36", b},   {e, "Label8", b, "Label37", b},   {e, "Label3", e, "Label38", b},
            {e, "Label5", e, "Label39", b},   {e, "Label6", e, "Label40", b},   {e, "Label9", e, "Label41", b},
            {e, "Label10", e, "Label42", b},  {e, "Label11", e, "Label43", b},  {e, "Label12", e, "Label44", b},
            {e, "Label13", e, "Label45", b},  {b, "Label14", e, "Label46", b},  {b, "Label15", e, "Label47", b},
            {b, "Label16", b, "Label48", b},  {b, "Label17", b, "Label49", b},  {b, "Label18", b, "Label50", b},
            {b, "Label19", b, "Label51", b},  {b, "Label20", b, "Label52", b},  {b, "Label21", b, "Label53", b},
            {b, "Label22", b, "Label54", b},  {b, "Label23", b, "Label55", b},  {b, "Label24", b, "Label56", b},
            {b, "Label25", b, "Label57", b},  {b, "Label26", b, "Label58", b},  {b, "Label27", b, "Label59", b},
            {b, "Label28", b, "Label60", b},  {b, "Label29", b, "Label61", b},  {b, "Label30", b, "Label62", b},
            {b, "Label31", b, "Label63", b},  {b, "Label32", b, "Label64", b},  {b, "Label33", b, "Label65", b},
            {e, "Label126", e, "Label129", e}, {e, "Label127", e, "Label130", e}, {e, "Label128", e, "Label131", e},
        };
        for (int n = 1; n <= journal::pupilCount; ++n) {
            const R& r = table[n - 1];
            QTest::addRow("row %d", n) << n << r.name << r.c1 << r.s1 << r.c2 << r.s2;
        }
    }

    void rowsAsTheMarkCellTableGivesThem()
    {
        QFETCH(int, row);
        QFETCH(QString, nameStart);
        QFETCH(QString, test1Cell);
        QFETCH(QString, test1Start);
        QFETCH(QString, test2Cell);
        QFETCH(QString, test2Start);
        // Before its load the journal holds what its table starts it with.
        journal::Forms forms;
        // The journal is built but open() is not called, because opening it would put loaded
        // values over the starting texts compared below.
        journal::Form2& journal = forms.journal();
        auto* name = control<TextBox>(&journal, QStringLiteral("Text%1").arg(row));
        auto* test1 = control<Label>(&journal, test1Cell);
        auto* test2 = control<Label>(&journal, test2Cell);
        // Row 1 gives a box at pixel 48, 136 of 233 by 20 pixels. The boxes are 20 pixels high but
        // the rows are 16 apart, so neighbouring name boxes overlap by 4 pixels; the mark cells
        // are 17 high and overlap by 1.
        QCOMPARE(name->geometry(), twipsRect(720, rowTop(row), 3495, 300));
        QCOMPARE(test1->geometry(), twipsRect(5760, rowTop(row), 855, 255));
        QCOMPARE(test2->geometry(), twipsRect(9000, rowTop(row), 855, 255));
        QCOMPARE(name->text(), nameStart);
        QCOMPARE(test1->caption(), test1Start);
        QCOMPARE(test2->caption(), test2Start);
        QVERIFY(!name->isEnabled());
        QCOMPARE(name->maxLength(), std::numeric_limits<int>::max()); // no length limit
        // A palette colour alone does not make a label paint its ground, so the fill flag is
        // checked together with the colour.
        for (Label* cell : {test1, test2}) {
            QCOMPARE(cell->palette().color(QPalette::Window), QColor(Qt::white));
            QVERIFY(cell->autoFillBackground());
            QCOMPARE(cell->frameShape(), QFrame::Box);
            QVERIFY(cell->alignment() & Qt::AlignHCenter);
            QCOMPARE(cell->font(), QApplication::font());
        }
        QCOMPARE(name->font(), QApplication::font());
    }

    void otherControlsAsTheTableGivesThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QColor>("back"); // invalid: transparent
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("shown");
        // A default QColor is invalid, and the test reads that as a transparent label with no
        // ground to compare.
        const QColor clear, yellow(0xFF, 0xFF, 0xC0);
        QTest::newRow("Label1") << "Label1" << "Математика 2 класс" << twipsRect(240, 240, 2295, 855) << clear << 19 << true;
        QTest::newRow("Label35") << "Label35" << "Kestavol" << twipsRect(4560, 240, 6615, 495) << clear << 24 << true;
        QTest::newRow("Label2") << "Label2" << "Ф.И.О" << twipsRect(600, 1320, 3375, 375) << yellow << 19 << true;
        QTest::newRow("Label4") << "Label4" << "Задание 1    " << twipsRect(5280, 1320, 1935, 375) << yellow << 21 << true;
        QTest::newRow("Label66") << "Label66" << "Задание 2    " << twipsRect(8520, 1320, 1815, 375) << yellow << 21 << true;
        QTest::newRow("Command1") << "Command1" << "Активизация" << twipsRect(11880, 360, 2415, 495) << QColor(0xC0, 0xFF, 0xC0) << 19 << true;
        // Command2, Command5 and Command4 are expected hidden: they belong to the teacher, and
        // this test opens the journal without unlocking it.
        QTest::newRow("Command2") << "Command2" << "Сохранить" << twipsRect(11880, 1200, 2415, 495) << QColor(0xFF, 0xE0, 0xC0) << 16 << false;
        QTest::newRow("Command5") << "Command5" << "Завершить сеанс учителя" << twipsRect(11880, 1920, 2415, 735) << QColor(0xC0, 0xC0, 0xFF) << 15 << false;
        QTest::newRow("Command4") << "Command4" << "Очистить" << twipsRect(11880, 2880, 2415, 540) << QColor(0xFF, 0xFF, 0x00) << 16 << false;
        QTest::newRow("Command6") << "Command6" << "Главное меню" << twipsRect(11880, 3720, 2415, 615) << QColor(0xFF, 0xE0, 0xC0) << 16 << true;
        QTest::newRow("Command3") << "Command3" << "Выход" << twipsRect(11880, 4560, 2415, 615) << QColor(0xFF, 0x80, 0x80) << 16 << true;
    }

    void otherControlsAsTheTableGivesThem()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        QFETCH(QColor, back);
        QFETCH(int, pixels);
        QFETCH(bool, shown);
        journal::Forms forms;
        journal::Form2& journal = forms.journal();
        // isVisible() is true for a control only while its window is shown too, so the form has to
        // be open before the last check.
        journal.open();
        QWidget* widget = control<QWidget>(&journal, name);
        // Buttons keep their colour under the Button role and labels under Window, so the two
        // kinds are checked apart. A control that is neither fails at QVERIFY(label) before it is
        // used.
        if (auto* button = qobject_cast<CommandButton*>(widget)) {
            QCOMPARE(button->caption(), caption);
            QCOMPARE(button->palette().color(QPalette::Button), back);
        } else {
            auto* label = qobject_cast<Label*>(widget);
            QVERIFY(label);
            QCOMPARE(label->caption(), caption);
            QCOMPARE(label->autoFillBackground(), back.isValid());
            if (back.isValid())
                QCOMPARE(label->palette().color(QPalette::Window), back);
        }
        QCOMPARE(widget->geometry(), place);
        QCOMPARE(widget->font().family(), QStringLiteral("C059"));
        QCOMPARE(widget->font().pixelSize(), pixels);
        QVERIFY(widget->font().bold() && widget->font().italic());
        QCOMPARE(widget->isVisible(), shown);
    }

    void rowNumberLabel()
    {
        journal::Forms forms;
        auto* numbers = control<Label>(&forms.journal(), "Label34");
        const QString caption = numbers->caption();
        // The numbers 1 to 9 take five characters each, a digit and four blanks, and 10 to 33 take
        // four, two digits and two blanks: 9 * 5 + 24 * 4 = 141. A lost blank at the end would
        // show here.
        QCOMPARE(caption.size(), 141);
        QVERIFY(caption.startsWith(QStringLiteral("1    2    3    ")));
        QVERIFY(caption.contains(QStringLiteral("9    10  11  ")));
        QVERIFY(caption.endsWith(QStringLiteral("32  33  ")));
        QCOMPARE(numbers->geometry(), twipsRect(240, 2040, 375, 8055));
        QVERIFY(!numbers->autoFillBackground());
        QCOMPARE(numbers->font().family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(numbers->font().pixelSize(), 13);
        QVERIFY(numbers->font().bold());
    }

    void linesAndPicture_data()
    {
        QTest::addColumn<QString>("name");
        // A QRect made from two points includes both, so a flat line is one pixel high. Line3 runs
        // from 304, 56 to 744, 56, and widening it by 2 on each side gives a box at 302, 54 of 445
        // by 5 pixels.
        QTest::addColumn<QRect>("span"); // from the first point to the second, in pixels
        QTest::newRow("Line3") << "Line3" << QRect(QPoint(304, 56), QPoint(744, 56));
        QTest::newRow("Line4") << "Line4" << QRect(QPoint(0, 80), QPoint(744, 80));
        QTest::newRow("Line1") << "Line1" << QRect(QPoint(0, 120), QPoint(744, 120));
        QTest::newRow("Line2") << "Line2" << QRect(QPoint(304, 80), QPoint(304, 688));
        QTest::newRow("Line5") << "Line5" << QRect(QPoint(512, 80), QPoint(512, 688));
        QTest::newRow("Line6") << "Line6" << QRect(QPoint(744, 80), QPoint(744, 688));
    }

    void linesAndPicture()
    {
        QFETCH(QString, name);
        QFETCH(QRect, span);
        journal::Forms forms;
        journal::Form2& journal = forms.journal();
        // Each line's box holds both ends, widened by the pen.
        QCOMPARE(control<QWidget>(&journal, name)->geometry(), span.adjusted(-2, -2, 2, 2));
        QCOMPARE(control<Image>(&journal, "Image1")->geometry(), QRect(808, 424, 144, 200));
    }

    void tabOrderLocked()
    {
        journal::Forms forms;
        journal::Form2& journal = forms.journal();
        journal.open();
        // Tab passes over the disabled name boxes and the hidden teacher buttons, which leaves
        // three stops. The fourth step shows that the walk comes round to the first.
        QCOMPARE(tabWalk(&journal, 4), (QStringList{"Command3", "Command1", "Command6", "Command3"}));
    }

    void tabOrderUnlocked()
    {
        journal::writeTeacherPassword(QStringLiteral("1"));
        forms::testing::ScriptedDialogs dialogs;
        // The answer is queued before the click on Command1, which asks for the password; it has
        // to match the one written above or the journal stays locked.
        dialogs.inputAnswers << QStringLiteral("1");
        journal::Forms forms;
        journal::Form2& journal = forms.journal();
        journal.open();
        QVERIFY(click(control<CommandButton>(&journal, "Command1")));
        // tabWalk() starts from wherever the focus stands, so it is put on a known box first.
        control<QWidget>(&journal, "Text33")->setFocus();
        // There are 39 stops, 33 name boxes and 6 buttons. The fortieth step proves that the order
        // closes on Text33.
        const QStringList visited = tabWalk(&journal, 40);
        QStringList expected{"Text33", "Text32", "Text31", "Command4", "Command3"};
        for (int n = 30; n >= 2; --n)
            expected << QStringLiteral("Text%1").arg(n);
        expected << "Command2" << "Command1" << "Command6" << "Command5" << "Text1" << "Text33";
        QCOMPARE(visited, expected);
    }

    void spaceOnTheFirstFocusEndsTheProgram()
    {
        journal::Forms forms;
        journal::Form2& journal = forms.journal();
        forms::testing::ScriptedDialogs dialogs;
        journal.open();
        QApplication::setActiveWindow(&journal);
        QVERIFY(QTest::qWaitForWindowActive(&journal));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // No dialog may come up: the first focus is on the exit button, and Space alone ends the
        // program without a question. The 0 below can come only from the hook, as init() set -1.
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(endedWith, 0);
    }

    void grab_data()
    {
        QTest::addColumn<bool>("unlocked");
        QTest::newRow("locked") << false;
        QTest::newRow("unlocked") << true;
    }

    void grab()
    {
        QFETCH(bool, unlocked);
        journal::writeTeacherPassword(QStringLiteral("1"));
        // Written before the form exists, so that it opens on this data. Pupils 1 to 5 get the
        // test 1 marks 3, 4, 5, 2 and 3, from 2 + n % 4; the remaining files hold an empty line,
        // which keeps the lower cells free of text for the pixel checks.
        for (int n = 1; n <= journal::pupilCount; ++n) {
            writePupil(PupilFile::Name, n, n <= 5 ? QStringLiteral("Ученик номер %1").arg(n) : QString());
            writePupil(PupilFile::Test1Mark, n, n <= 5 ? QStringLiteral("  %1").arg(2 + n % 4) : QString());
            writePupil(PupilFile::Test2Mark, n, n <= 3 ? QStringLiteral("  5") : QString());
        }
        forms::testing::ScriptedDialogs dialogs;
        dialogs.inputAnswers << QStringLiteral("1");
        journal::Forms forms;
        journal::Form2& journal = forms.journal();
        journal.open();
        if (unlocked)
            QVERIFY(click(control<CommandButton>(&journal, "Command1")));
        const QImage shot = grabbed(&journal, unlocked ? "journal-unlocked" : "journal-locked");
        QCOMPARE(shot.size(), QSize(998, 704));

        const QColor yellow(0xFF, 0xFF, 0xC0);
        QCOMPARE(shot.pixelColor(980, 690), yellow);           // the form
        QCOMPARE(shot.pixelColor(20, 80), QColor(Qt::black));  // Line4
        QCOMPARE(shot.pixelColor(304, 400), QColor(Qt::black)); // Line2
        QCOMPARE(shot.pixelColor(20, 400), yellow);            // no line on the left
        QCOMPARE(shot.pixelColor(420, 690), yellow);           // nor at the bottom
        // Row 30 starts at pixel 600 and has no mark, so this point, 3 pixels in from the cell's
        // left edge at 384 and 6 below its top, meets the bare white ground.
        QCOMPARE(shot.pixelColor(387, 606), QColor(Qt::white)); // a test 1 mark cell
        QCOMPARE(shot.pixelColor(603, 606), QColor(Qt::white)); // a test 2 mark cell
        // The button points lie 5 pixels right of and 6 below the button's top left corner.
        // Command1 starts at 11880, 360 twips, which is pixel 792, 24, and so is read at 797, 30.
        QCOMPARE(shot.pixelColor(797, 30), QColor(0xC0, 0xFF, 0xC0)); // "Активизация"
        QCOMPARE(shot.pixelColor(797, 254), QColor(0xFF, 0xE0, 0xC0)); // "Главное меню"
        QCOMPARE(shot.pixelColor(797, 310), QColor(0xFF, 0x80, 0x80)); // "Выход"
        // The three teacher buttons, or the empty places they leave.
        QCOMPARE(shot.pixelColor(797, 86), unlocked ? QColor(0xFF, 0xE0, 0xC0) : yellow);
        QCOMPARE(shot.pixelColor(797, 134), unlocked ? QColor(0xC0, 0xC0, 0xFF) : yellow);
        QCOMPARE(shot.pixelColor(797, 198), unlocked ? QColor(0xFF, 0xFF, 0x00) : yellow);
        // The row numbers stand one a row, so "33" stands beside row 33 and nothing below it.
        auto inkIn = [&](int top, int bottom) {
            // Counts dark pixels from top up to but not including bottom, over x 16 to 40, the 25
            // pixel width of Label34.
            int ink = 0;
            for (int y = top; y < bottom; ++y)
                for (int x = 16; x < 41; ++x)
                    ink += shot.pixelColor(x, y).lightness() < 100;
            return ink;
        };
        QVERIFY(inkIn(648, 664) > 10);
        QCOMPARE(inkIn(664, 690), 0);
        QVERIFY(inkIn(136, 152) > 3);   // "1" beside row 1
        QCOMPARE(inkIn(152, 154), 0);  // and the gap before "2"
        // "33", the last, stands centred as "32" does: its blanks after it show nothing.
        auto firstInkColumn = [&](int top) {
            // Goes column by column, so the first dark pixel met gives the leftmost x; -1 means
            // the row has no ink.
            for (int x = 0; x < 48; ++x)
                for (int y = top; y < top + 16; ++y)
                    if (shot.pixelColor(x, y).lightness() < 100)
                        return x;
            return -1;
        };
        // Both numbers begin with a 3, so equal first columns mean equal centring. Two empty rows
        // would also compare equal as -1, but the ink count for row 33 above has ruled that out.
        QCOMPARE(firstInkColumn(648), firstInkColumn(632));
        // The picture: its own ground is transparent, the girl's red dress is not.
        QCOMPARE(shot.pixelColor(809, 425), yellow);
        // The loops cover just the box of Image1, 144 by 200 pixels at 808, 424, so the red
        // "Выход" button above it is not counted. On failure the message gives the number found.
        int red = 0;
        for (int y = 424; y < 624; ++y)
            for (int x = 808; x < 952; ++x)
                if (const QColor c = shot.pixelColor(x, y); c.red() > 150 && c.green() < 80 && c.blue() < 80)
                    ++red;
        QVERIFY2(red > 500, qPrintable(QString::number(red)));
    }
};

QTEST_MAIN(JournalFormTest)
#include "test_journal_form.moc"
