// The two test sheets as their form tables give them: window, controls, fonts, colours,
// pictures, problems and tab order, and grabs of both held against the tables.
#include "sheet_testing.h"

#include <forms/command_button.h>
#include <forms/label.h>
#include <forms/list_box.h>
#include <forms/text_box.h>

#include <memory>
#include <testing/scripted_dialogs.h>

using namespace forms;
using namespace journal::testing;

namespace {

// How many pixels of the area are near the colour: printed text is drawn smoothed.
int pixelsNear(const QImage& shot, const QRect& area, const QColor& colour)
{
    // Nearness is the sum of the three channel differences, which must stay under 60. Against the
    // heading's (0, 0, 192), a pixel of (20, 20, 210) differs by 58 and counts, while (20, 20,
    // 212) differs by 60 and does not.
    int n = 0;
    // QRect::bottom() and right() are the last row and column inside the area, so <= takes in the
    // whole area and nothing past it.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) + qAbs(c.blue() - colour.blue()) < 60)
                ++n;
        }
    return n;
}

} // namespace

// Tests name a sheet by the number in the "test" column: 1 opens Form3 and 2 opens Form4. Each
// test opens its own sheet through openedSheet(), so nothing typed or chosen in one row carries
// over to the next through the form.
class TestSheetWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> program;

    // Rows for tests that need nothing but the sheet's number. It stands outside the slots so that
    // Qt Test does not run it as a test; the _data slots call it.
    void sheets()
    {
        QTest::addColumn<int>("test");
        QTest::newRow("Form3") << 1;
        QTest::newRow("Form4") << 2;
    }

private slots:
    // Qt Test calls this before each data row as well as each plain test, so every row gets a
    // ProgramFolder of its own, which the member keeps alive while the row runs.
    void init() { program = std::make_unique<ProgramFolder>(); }

    void window_data()
    {
        QTest::addColumn<int>("test");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("clientArea");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<bool>("ownFont");
        // The blanks in front belong to the caption: six before the nine characters of "Задание 1"
        // here, four in the Form4 row.
        QTest::newRow("Form3") << 1 << QStringLiteral("      Задание 1") << QRect(107, 30, 1084, 676)
                               << QColor(0xC0, 0xFF, 0xC0) << true;
        QTest::newRow("Form4") << 2 << QStringLiteral("    Задание 2") << QRect(122, 41, 1047, 647)
                               << QColor(0xFF, 0xFF, 0xC0) << false;
    }

    void window()
    {
        QFETCH(int, test);
        QFETCH(QString, caption);
        QFETCH(QRect, clientArea);
        QFETCH(QColor, back);
        QFETCH(bool, ownFont);
        journal::Forms forms;
        journal::TestSheet& form = openedSheet(forms, test);
        QVERIFY(form.isVisible());
        QCOMPARE(form.objectName(), test == 1 ? "Form3" : "Form4");
        QCOMPARE(form.windowTitle(), caption);
        // Pins the leading blanks apart from the table's literal, where a lost one is hard to see:
        // 6 + 9 = 15 and 4 + 9 = 13.
        QCOMPARE(form.windowTitle().size(), test == 1 ? 15 : 13);
        // geometry() leaves out the window frame, so this is the place of the client area on the
        // screen.
        QCOMPARE(form.geometry(), clientArea);
        QCOMPARE(form.palette().color(QPalette::Window), back);
        // Form3's own font is the name row's; Form4 keeps the default, which shows nowhere.
        if (ownFont) {
            QCOMPARE(form.font().family(), QStringLiteral("C059"));
            // pixelSize() is -1 for a font sized in points, so this also holds the form to a size
            // set in pixels.
            QCOMPARE(form.font().pixelSize(), 21);
            QVERIFY(form.font().bold() && form.font().italic());
        } else {
            QCOMPARE(form.font(), QApplication::font());
        }
        QVERIFY(!form.windowIcon().isNull());
        // windowType() drops the hint flags, so title bar buttons do not matter here, but a dialog
        // or tool window would fail.
        QCOMPARE(form.windowType(), Qt::Window);
    }

    void controls_data()
    {
        // Row names start with the form's digit, 3 or 4, because most controls exist on both
        // sheets under the same name. The name column is what control() looks the widget up by.
        QTest::addColumn<int>("test");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("italic");
        const QString book = "C059", arial = "Liberation Sans";
        // Places from the table's twips, 15 to a pixel; every font is bold.
        QTest::newRow("3 List1") << 1 << "List1" << "" << QRect(16, 16, 57, 54) << book << 21 << true;
        QTest::newRow("3 Label2(0)") << 1 << "Label2(0)" << "Выбери свой номер:" << QRect(96, 24, 233, 33) << book << 21 << true;
        QTest::newRow("3 Label4") << 1 << "Label4" << "Работу выполняет" << QRect(456, 24, 233, 41) << book << 21 << true;
        // Empty on a fresh sheet: the pupil's name appears here once a number is chosen, as
        // grabAfterACheck() shows.
        QTest::newRow("3 Label3(0)") << 1 << "Label3(0)" << "" << QRect(688, 16, 369, 33) << book << 21 << true;
        QTest::newRow("3 Найди") << 1 << "Найди" << "Kestavol" << QRect(264, 80, 577, 41) << book << 32 << true;
        QTest::newRow("3 Label1(0)") << 1 << "Label1(0)" << "4 х 6 =" << QRect(280, 160, 89, 33) << arial << 27 << false;
        QTest::newRow("3 Text1") << 1 << "Text1" << "" << QRect(384, 160, 41, 33) << arial << 29 << false;
        QTest::newRow("3 Label6") << 1 << "Label6" << "9 х 9 =" << QRect(280, 240, 89, 33) << arial << 27 << false;
        QTest::newRow("3 Label1(12)") << 1 << "Label1(12)" << "5 х 5 =" << QRect(672, 320, 89, 33) << arial << 27 << false;
        // The far corner of the answer grid, two columns right of Text1 and four rows down: 160 +
        // 4 * 40 = 320. With Text1 it fixes the ends of the grid; problemGrid() checks the boxes
        // between.
        QTest::newRow("3 Text15") << 1 << "Text15" << "" << QRect(768, 320, 41, 33) << arial << 29 << false;
        QTest::newRow("3 Command2") << 1 << "Command2" << "Проверка" << QRect(416, 384, 233, 57) << book << 27 << true;
        QTest::newRow("3 Label3(2)") << 1 << "Label3(2)" << "Ошибки" << QRect(416, 472, 129, 49) << book << 24 << true;
        QTest::newRow("3 Picture1") << 1 << "Picture1" << "" << QRect(584, 456, 65, 49) << book << 32 << true;
        QTest::newRow("3 Label3(1)") << 1 << "Label3(1)" << "Отметка" << QRect(416, 528, 161, 49) << book << 24 << true;
        QTest::newRow("3 Picture2") << 1 << "Picture2" << "" << QRect(584, 520, 65, 49) << book << 32 << true;
        QTest::newRow("3 Picture3") << 1 << "Picture3" << "" << QRect(48, 592, 201, 57) << book << 35 << true;
        QTest::newRow("3 Picture4") << 1 << "Picture4" << "" << QRect(824, 592, 201, 57) << book << 35 << true;
        QTest::newRow("3 Command3") << 1 << "Command3" << "Сначала" << QRect(360, 592, 161, 41) << book << 27 << true;
        QTest::newRow("3 Command1") << 1 << "Command1" << "Выход" << QRect(552, 592, 161, 41) << book << 27 << true;
        // An empty family marks a control whose font is not checked, so the size and the slant in
        // such a row mean nothing.
        QTest::newRow("3 Image1") << 1 << "Image1" << "" << QRect(40, 272, 214, 292) << "" << 0 << false;
        QTest::newRow("3 Image2") << 1 << "Image2" << "" << QRect(824, 272, 240, 295) << "" << 0 << false;

        QTest::newRow("4 List1") << 2 << "List1" << "" << QRect(8, 8, 57, 54) << book << 21 << true;
        QTest::newRow("4 Label2(0)") << 2 << "Label2(0)" << "Выбери свой номер:" << QRect(80, 16, 233, 33) << book << 21 << true;
        QTest::newRow("4 Label4") << 2 << "Label4" << "Работу выполняет" << QRect(440, 16, 233, 41) << book << 21 << true;
        QTest::newRow("4 Label3(0)") << 2 << "Label3(0)" << "" << QRect(664, 16, 369, 33) << book << 21 << true;
        QTest::newRow("4 Найди") << 2 << "Найди" << "Kestavol" << QRect(248, 64, 577, 41) << book << 32 << true;
        QTest::newRow("4 Label1(12)") << 2 << "Label1(12)" << "5 х 5 =" << QRect(264, 144, 89, 33) << arial << 27 << false;
        QTest::newRow("4 Text1") << 2 << "Text1" << "" << QRect(368, 144, 41, 33) << arial << 29 << false;
        QTest::newRow("4 Label5") << 2 << "Label5" << "5 х 9 =" << QRect(464, 264, 89, 33) << arial << 27 << false;
        QTest::newRow("4 Label1(7)") << 2 << "Label1(7)" << "5 х 3 =" << QRect(656, 304, 89, 33) << arial << 27 << false;
        QTest::newRow("4 Text15") << 2 << "Text15" << "" << QRect(752, 304, 41, 33) << arial << 29 << false;
        QTest::newRow("4 Command2") << 2 << "Command2" << "Проверка" << QRect(400, 368, 233, 57) << book << 27 << true;
        QTest::newRow("4 Label3(2)") << 2 << "Label3(2)" << "Ошибки" << QRect(400, 456, 129, 49) << book << 24 << true;
        QTest::newRow("4 Picture1") << 2 << "Picture1" << "" << QRect(568, 440, 65, 49) << book << 32 << true;
        QTest::newRow("4 Label3(1)") << 2 << "Label3(1)" << "Отметка" << QRect(400, 512, 161, 49) << book << 24 << true;
        QTest::newRow("4 Picture2") << 2 << "Picture2" << "" << QRect(568, 504, 65, 49) << book << 32 << true;
        QTest::newRow("4 Picture3") << 2 << "Picture3" << "" << QRect(32, 576, 201, 57) << book << 35 << true;
        QTest::newRow("4 Picture4") << 2 << "Picture4" << "" << QRect(808, 576, 201, 57) << book << 35 << true;
        QTest::newRow("4 Command3") << 2 << "Command3" << "Сначала" << QRect(344, 576, 161, 41) << book << 27 << true;
        QTest::newRow("4 Command1") << 2 << "Command1" << "Выход" << QRect(536, 576, 161, 41) << book << 27 << true;
        // The pictures change sides between the sheets: here Image2 is on the left at x 16 and
        // Image1 on the right at x 800, while Form3 has Image1 at 40 and Image2 at 824.
        QTest::newRow("4 Image2") << 2 << "Image2" << "" << QRect(16, 288, 250, 275) << "" << 0 << false;
        QTest::newRow("4 Image1") << 2 << "Image1" << "" << QRect(800, 288, 220, 289) << "" << 0 << false;
    }

    void controls()
    {
        QFETCH(int, test);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, italic);
        journal::Forms forms;
        journal::TestSheet& form = openedSheet(forms, test);
        QWidget* c = control<QWidget>(&form, name);
        QCOMPARE(c->geometry(), place);
        // A child widget counts as visible only while its window is shown too, so this relies on
        // openedSheet() having shown the form.
        QVERIFY(c->isVisible());
        QVERIFY(c->isEnabled());
        // The cast gives null for other kinds of control, so a caption in the table is compared
        // for labels and command buttons and ignored for the rest.
        if (auto* label = qobject_cast<Label*>(c))
            QCOMPARE(label->caption(), caption);
        if (auto* button = qobject_cast<CommandButton*>(c))
            QCOMPARE(button->caption(), caption);
        // The picture rows end here, with place and state already checked.
        if (family.isEmpty())
            return;
        QCOMPARE(c->font().family(), family);
        QCOMPARE(c->font().pixelSize(), pixels);
        QVERIFY(c->font().bold());
        QCOMPARE(c->font().italic(), italic);
    }

    void numberListAndName_data() { sheets(); }

    void numberListAndName()
    {
        QFETCH(int, test);
        journal::Forms forms;
        journal::TestSheet& form = openedSheet(forms, test);
        auto* list = control<ListBox>(&form, "List1");
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        QStringList numbers;
        for (int n = 1; n <= 33; ++n)
            numbers << QString::number(n);
        // Comparing whole lists fixes the count and the order together: "1" to "33", none missing
        // or doubled.
        QCOMPARE(items, numbers);
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        // Sorting would go by text and put "10" before "2".
        QVERIFY(!list->isSortingEnabled());
        // The mask leaves the vertical alignment free; only the centring across is required.
        QCOMPARE(control<Label>(&form, "Label3(0)")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    }

    void problemGrid_data() { sheets(); }

    // Each answer box has its problem caption just left of it at its own height, the sign
    // is the Cyrillic "х", and the box expects the true product.
    void problemGrid()
    {
        QFETCH(int, test);
        journal::Forms forms;
        journal::TestSheet& form = openedSheet(forms, test);
        // A set, so that a caption found beside two boxes counts once and the size check after the
        // loop fails.
        QSet<QString> captionControls;
        for (int i = 1; i <= 15; ++i) {
            TextBox* box = answerBox(&form, i);
            QCOMPARE(box->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
            QVERIFY(box->text().isEmpty());
            Label* caption = captionBeside(&form, box);
            // Stops the test before the null pointer is used below, and names the box that has no
            // caption.
            QVERIFY2(caption, qPrintable(box->objectName()));
            captionControls << caption->objectName();
            const QString text = caption->caption();
            // The checks by index below rest on this length. In "4 х 6 =" the factors are at 0 and
            // 4, the sign at 2 and the equals sign at 6, so both factors are single characters.
            QCOMPARE(text.size(), 7);
            QCOMPARE(text[1], QChar(' '));
            QCOMPARE(text[2], QChar(0x0445));
            // Rebuilds the tail from the second factor: for "4 х 6 =" both sides are " 6 =".
            QCOMPARE(text.mid(3), QStringLiteral(" %1 =").arg(text[4]));
            // Columns of five boxes, 600 twips apart.
            const int column = (i - 1) / 5, row = (i - 1) % 5;
            // Box 8 has column 1 and row 2, so its column starts at box 6 and it must lie 2 * 40 =
            // 80 pixels below that one; 600 twips at 15 to a pixel are 40.
            TextBox* first = answerBox(&form, column * 5 + 1);
            QCOMPARE(box->x(), first->x());
            QCOMPARE(box->y(), first->y() + row * 40);
        }
        // Fifteen different captions, and the names checked next are 2 + 13 = 15, so together they
        // leave no room for a caption under another name.
        QCOMPARE(captionControls.size(), 15);
        QVERIFY(captionControls.contains("Label5") && captionControls.contains("Label6"));
        for (int i = 0; i <= 12; ++i)
            QVERIFY(captionControls.contains(QStringLiteral("Label1(%1)").arg(i)));
    }

    void tabOrder_data()
    {
        QTest::addColumn<int>("test");
        QTest::addColumn<QStringList>("order");
        // Text1 comes first among the answer boxes and the others follow downwards from Text15 to
        // Text2. With Picture4 at the end that makes 8 + 14 + 1 = 23 stops.
        QStringList forward{"List1", "Picture3", "Picture2", "Picture1", "Command3", "Command2", "Command1", "Text1"};
        for (int i = 15; i >= 2; --i)
            forward << QStringLiteral("Text%1").arg(i);
        forward << "Picture4";
        QStringList backward = forward;
        // Form4 goes through the same stops the other way: Picture4, Text2 up to Text15, Text1,
        // Command1 and so on to List1.
        std::reverse(backward.begin(), backward.end());
        QTest::newRow("Form3") << 1 << forward;
        QTest::newRow("Form4") << 2 << backward;
    }

    void tabOrder()
    {
        QFETCH(int, test);
        QFETCH(QStringList, order);
        journal::Forms forms;
        journal::TestSheet& form = openedSheet(forms, test);
        // One step more than there are stops, so the walk must come back to its first control. An
        // extra stop anywhere would shift the names and fail the comparison.
        QCOMPARE(tabWalk(&form, order.size() + 1), order + QStringList{order.first()});
    }

    void grabOfTheEmptySheet_data()
    {
        QTest::addColumn<int>("test");
        QTest::addColumn<QColor>("back");
        // Form3's answer boxes have a colour slightly off the form's own; Form4's share the form's
        // colour.
        QTest::addColumn<QColor>("answerBack");
        QTest::newRow("Form3") << 1 << QColor(0xC0, 0xFF, 0xC0) << QColor(0xCC, 0xF9, 0xCE);
        QTest::newRow("Form4") << 2 << QColor(0xFF, 0xFF, 0xC0) << QColor(0xFF, 0xFF, 0xC0);
    }

    void grabOfTheEmptySheet()
    {
        QFETCH(int, test);
        QFETCH(QColor, back);
        QFETCH(QColor, answerBack);
        journal::Forms forms;
        journal::TestSheet& form = openedSheet(forms, test);
        const QImage shot = grabbed(&form, QStringLiteral("journal-test%1-sheet").arg(test));
        // The checks below use widget coordinates as image coordinates, which holds only while the
        // grab has one pixel for each of the form's.
        QCOMPARE(shot.size(), form.size());
        // Adds the offset to the control's place in the form. The default of 6 pixels each way
        // reads the inside of a control rather than its edge; {0, 0} reads the very corner.
        auto inside = [&](const char* name, QPoint offset = {6, 6}) {
            return shot.pixelColor(control<QWidget>(&form, name)->geometry().topLeft() + offset);
        };
        QCOMPARE(shot.pixelColor(form.width() - 3, form.height() - 3), back);
        QCOMPARE(inside("Text1"), answerBack);
        QCOMPARE(inside("Text15"), answerBack);
        QCOMPARE(inside("List1", {40, 40}), QColor(Qt::white));
        QCOMPARE(inside("Command2"), QColor(0xFF, 0xC0, 0xC0));
        QCOMPARE(inside("Command3"), QColor(0x80, 0xFF, 0x80));
        QCOMPARE(inside("Command1"), QColor(0x80, 0x80, 0xFF));
        // The picture boxes take the form's colour, the two with a border inside it.
        QCOMPARE(inside("Picture1", {10, 10}), back);
        QCOMPARE(inside("Picture2", {10, 10}), back);
        QCOMPARE(inside("Picture3", {0, 0}), back);
        QCOMPARE(inside("Picture4", {0, 0}), back);
        // One pixel in is still border on Picture1, whereas ten pixels in was already the form's
        // colour above.
        QVERIFY(inside("Picture1", {1, 1}) != back);
        // The heading is dark blue.
        QVERIFY(pixelsNear(shot, control<QWidget>(&form, "Найди")->geometry(), QColor(0, 0, 0xC0)) > 100);
        // The line under the name: 2 pixels at 720 twips, from 10440 (10200) to 15480 (15240).
        const int from = test == 1 ? 696 : 680, to = test == 1 ? 1032 : 1016;
        // At 15 twips to a pixel, 10440 is 696 and 720 is 48. Two pixels centred on 48 fill rows
        // 47 and 48, so one end is read in each row; value() 0 is black. The next two checks find
        // the form's colour just past the right end and just below the line.
        QCOMPARE(shot.pixelColor(from + 2, 48).value(), 0);
        QCOMPARE(shot.pixelColor(to - 2, 47).value(), 0);
        QCOMPARE(shot.pixelColor(to + 3, 48), back);
        QCOMPARE(shot.pixelColor(from + 2, 51), back);
        // Both pictures are drawn, on the form's own colour where they are transparent.
        for (const char* image : {"Image1", "Image2"}) {
            const QRect area = control<QWidget>(&form, image)->geometry();
            QCOMPARE(shot.pixelColor(area.topLeft() + QPoint(1, 1)), back);
            // At least a quarter of the picture must differ from the form's colour. Form3's Image1
            // has 214 * 292 = 62488 pixels, so fewer than 46866 of them may be near it.
            QVERIFY2(pixelsNear(shot, area, back) < area.width() * area.height() * 3 / 4, image);
        }
    }

    void grabAfterACheck_data() { sheets(); }

    // A pupil with a number, two wrong answers: the count in blue, the mark and advice in red.
    void grabAfterACheck()
    {
        QFETCH(int, test);
        forms::testing::ScriptedDialogs dialogs;
        // Must exist before number 7 is chosen below. The label is then expected to show the name
        // decoded from Windows-1251 and without the line end.
        writeBytes(program->file("Оценочный лист/Имена/name7.dat"), windows1251("Маша Петрова\r\n"));
        journal::Forms forms;
        journal::TestSheet& form = openedSheet(forms, test);
        QVERIFY(choose(control<QListWidget>(&form, "List1"), "7"));
        QStringList answers = rightAnswers(&form);
        // The first problem is 4 х 6 on Form3 and 5 х 5 on Form4, so "12" is wrong on both sheets.
        answers[0] = "12", answers[9] = " 7";
        QVERIFY(typeAnswers(&form, answers));
        QVERIFY(click(control<CommandButton>(&form, "Command2")));
        QCOMPARE(control<Label>(&form, "Label3(0)")->caption(), "Маша Петрова");
        const QImage shot = grabbed(&form, QStringLiteral("journal-test%1-sheet-checked").arg(test));
        auto area = [&](const char* name) { return control<QWidget>(&form, name)->geometry(); };
        // The limits ask only that some text in the colour is there, since the exact count depends
        // on how the glyphs are smoothed. Neither form's background is within pixelsNear()'s reach
        // of the colours sought, so it adds nothing.
        QVERIFY(pixelsNear(shot, area("Picture1"), QColor(0, 0, 0xFF)) > 20);
        QVERIFY(pixelsNear(shot, area("Picture2"), QColor(0xFF, 0, 0)) > 20);
        QVERIFY(pixelsNear(shot, area("Picture4"), QColor(0xFF, 0, 0)) > 100);
        // With these answers the advice belongs in Picture4, and Picture3 must hold no red at all.
        QCOMPARE(pixelsNear(shot, area("Picture3"), QColor(0xFF, 0, 0)), 0);
        QVERIFY(pixelsNear(shot, area("Label3(0)"), QColor(0, 0, 0)) > 50);
    }
};

// Supplies the QApplication that widgets and fonts need. The .moc include has to follow the class,
// because Q_OBJECT is used in a .cpp file.
QTEST_MAIN(TestSheetWindowTest)
#include "test_test_sheet_window.moc"
