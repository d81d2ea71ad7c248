// Borlenda's sheet held against its form table: the window, every control's place,
// caption, colours and font, what lies over what, and a grab of the whole form.
#include "sheet_driver.h"

#include <forms/command_button.h>
#include <forms/label.h>
#include <forms/picture_box.h>
#include <forms/pictures.h>
#include <forms/text_box.h>

#include <QTest>

using namespace forms;

namespace {

// Turns a colour code as the form uses it, blue in the high byte and red in the low one, into a
// QColor.
QColor rgb(quint32 code) { return color(code); }

// Tells whether at least one pixel in the area passes the test, stopping at the first. Used for
// text, whose exact pixels depend on how the glyphs are drawn. The right and bottom edges of a
// QRect belong to it, hence <=; an empty area gives false.
bool anyPixel(const QImage& image, const QRect& area, const std::function<bool(QColor)>& test)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixelColor(x, y)))
                return true;
    return false;
}

} // namespace

// The expected places, captions and colours are written out again here, so a change in the form or
// in the answer key has to be made on both sides. Each test and each data row builds a new sheet.
class SheetLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void window()
    {
        SheetDriver sheet;
        QCOMPARE(sheet.form.windowTitle(), QStringLiteral("Borlenda."));
        QCOMPARE(sheet.form.geometry(), twipsRect(1230, 420, 15330, 10515));
        // The same rectangle in pixels, at 15 twips each: 1230 / 15 = 82, 420 / 15 = 28, 15330 /
        // 15 = 1022 and 10515 / 15 = 701. This pins the conversion that the other checks lean on.
        QCOMPARE(sheet.form.geometry(), QRect(82, 28, 1022, 701));
        QVERIFY(!sheet.form.isMaximized());
        QCOMPARE(sheet.form.windowType(), Qt::Window);
        // The form's code 0x0080FFFF read from the low byte up: red FF, green FF, blue 80.
        QCOMPARE(sheet.form.palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x80));
        QCOMPARE(sheet.form.font().family(), QStringLiteral("C059"));
        // 15.75 points at 96 dots per inch are 15.75 x 96 / 72 = 21 pixels.
        QCOMPARE(sheet.form.font().pixelSize(), 21);
        QVERIFY(sheet.form.font().bold() && sheet.form.font().italic());
        const QIcon icon = sheet.form.windowIcon();
        // QIcon may return a smaller pixmap than was asked for but does not enlarge one, so size
        // 48 passes only if the icon has an image at least that large.
        for (int size : {16, 32, 48})
            QCOMPARE(icon.pixmap(size).size(), QSize(size, size));
    }

    void problems_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QPoint>("boxAt");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("labelAt");
        QTest::addColumn<quint32>("labelColor");
        // Builds a row for a box and its caption. The one top bt serves both, the height is fixed
        // at 495 and the colour is ButtonText.
        auto row = [](const char* box, int bl, int bt, const char* label, const char* caption, int ll, int lw) {
            QTest::newRow(box) << QString(box) << QPoint(bl, bt) << QString(label) << QString::fromUtf8(caption)
                               << QRect(ll, bt, lw, 495) << quint32(ButtonText);
        };
        // Written out in full because this caption's colour is the plain code 0 and not the system
        // colour the helper fills in.
        QTest::newRow("Text1") << "Text1" << QPoint(8520, 1560) << "Label1(0)" << QStringLiteral("5 х 7 =")
                               << QRect(7200, 1560, 1335, 495) << quint32(0x00000000);
        row("Text2", 8520, 2160, "Label1(1)", "7 х 3 =", 7200, 1335);
        row("Text3", 8520, 2760, "Label1(2)", "9 х 4 =", 7200, 1335);
        row("Text4", 8520, 3360, "Label1(3)", "2 х 8 =", 7200, 1215);
        row("Text5", 8520, 3960, "Label1(12)", "9 х 9 =", 7200, 1335);
        // The blank after the equals sign is part of the caption and is compared too.
        row("Text6", 11040, 1560, "Label1(5)", "5 х 9 = ", 9720, 1335);
        row("Text7", 11040, 2160, "Label1(6)", "6 х 7 =", 9720, 1335);
        row("Text8", 11040, 2760, "Label1(7)", "4 х 8 =", 9720, 1335);
        row("Text9", 11040, 3360, "Label1(8)", "7 х 4 =", 9720, 1335);
        row("Text10", 11040, 3960, "Label1(9)", "9 х 3 =", 9720, 1215);
        row("Text11", 13680, 1560, "Label1(10)", "4 х 5 =", 12360, 1215);
        row("Text12", 13680, 2160, "Label1(11)", "7 х 8 =", 12360, 1335);
        row("Text13", 13680, 2760, "Label1(4)", "4 х 4 =", 12360, 1335);
        row("Text14", 13680, 3360, "Label1(13)", "6 х 5 =", 12360, 1335);
        row("Text15", 13680, 3960, "Label1(14)", "3 х 5 =", 12360, 1215);
    }

    void problems()
    {
        QFETCH(QString, box);
        QFETCH(QPoint, boxAt);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(QRect, labelAt);
        QFETCH(quint32, labelColor);
        SheetDriver sheet;
        auto* answer = sheet.control<TextBox>(box);
        // 615 x 495 twips come to 41 x 33 pixels.
        QCOMPARE(answer->geometry(), twipsRect(boxAt.x(), boxAt.y(), 615, 495));
        QCOMPARE(answer->text(), QString());
        QVERIFY(answer->isEnabled());
        // The alignment also carries vertical flags, so the horizontal part is masked out before
        // comparing.
        QCOMPARE(answer->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(answer->font().family(), QStringLiteral("Liberation Sans"));
        // 18 points are 18 x 96 / 72 = 24 pixels.
        QCOMPARE(answer->font().pixelSize(), 24);
        QVERIFY(answer->font().bold() && !answer->font().italic());
        QCOMPARE(answer->palette().color(QPalette::Base), QColor(Qt::white));

        auto* problem = sheet.control<Label>(label);
        QCOMPARE(problem->caption(), caption);
        QCOMPARE(problem->geometry(), twipsRect(labelAt.x(), labelAt.y(), labelAt.width(), labelAt.height()));
        // The code is converted by the same function for both kinds of row, so a system colour and
        // a plain one are compared alike.
        QCOMPARE(problem->palette().color(QPalette::WindowText), rgb(labelColor));
        QCOMPARE(problem->font().family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(problem->font().pixelSize(), 24);
        QVERIFY(problem->font().bold());
    }

    // Everything but the problems, the panel and the gnome. The pixel sizes follow from the points
    // at 96 / 72: 18 gives 24, 20.25 gives 27 and 21.75 gives 29.
    void otherControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<int>("pixels");   // the font's pixel size
        QTest::addColumn<QColor>("fore");
        QTest::addColumn<QColor>("back");  // for buttons and picture boxes
        // An invalid colour, used in the rows of labels, whose background is not compared.
        const QColor none;
        QTest::newRow("Label5") << "Label5" << "Mirtanse" << QRect(7680, 720, 6135, 615) << 27 << QColor(0x40, 0x00, 0x40) << none;
        QTest::newRow("Label3(2)") << "Label3(2)" << QStringLiteral("Ошибки") << QRect(7560, 4920, 1935, 375) << 24 << QColor(Qt::black) << none;
        QTest::newRow("Label3(0)") << "Label3(0)" << QStringLiteral("Отметка") << QRect(10680, 4920, 2175, 375) << 24 << QColor(Qt::black) << none;
        // The form's fore colour 0x00FF0000 has its FF in the blue byte, so the error count is
        // blue; 0x000000FF in the next two rows is red.
        QTest::newRow("Picture1") << "Picture1" << "" << QRect(9360, 4800, 855, 615) << 29 << QColor(0x00, 0x00, 0xFF) << QColor(Qt::white);
        // The form sets no background for this box, so the expected grey is the control's default.
        QTest::newRow("Picture2") << "Picture2" << "" << QRect(12840, 4800, 855, 615) << 29 << QColor(0xFF, 0x00, 0x00) << QColor(0xF0, 0xF0, 0xF0);
        QTest::newRow("Picture3") << "Picture3" << "" << QRect(6960, 5640, 7695, 615) << 29 << QColor(0xFF, 0x00, 0x00) << QColor(0xC0, 0xFF, 0xC0);
        QTest::newRow("Command2") << "Command2" << QStringLiteral("Проверка") << QRect(12120, 6600, 2775, 735) << 27 << QColor(Qt::black) << QColor(0xFF, 0xC0, 0x80);
        QTest::newRow("Command3") << "Command3" << QStringLiteral("Сначала") << QRect(9960, 9720, 2295, 630) << 27 << QColor(Qt::black) << QColor(0x80, 0xFF, 0x80);
        QTest::newRow("Command1") << "Command1" << QStringLiteral("Выход") << QRect(12720, 9720, 2295, 615) << 27 << QColor(Qt::black) << QColor(0xFF, 0x80, 0x80);
    }

    void otherControls()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, twips);
        QFETCH(int, pixels);
        QFETCH(QColor, fore);
        QFETCH(QColor, back);
        SheetDriver sheet;
        // Fetched as a plain widget, since the rows name three kinds of control; the casts further
        // down pick the checks for each kind.
        QWidget* control = sheet.control(name);
        QCOMPARE(control->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        QCOMPARE(control->font().family(), QStringLiteral("C059"));
        QCOMPARE(control->font().pixelSize(), pixels);
        QVERIFY(control->font().bold() && control->font().italic());
        QVERIFY(control->isVisible());
        if (auto* label = qobject_cast<Label*>(control)) {
            QCOMPARE(label->caption(), caption);
            QCOMPARE(label->palette().color(QPalette::WindowText), fore);
        } else if (auto* button = qobject_cast<CommandButton*>(control)) {
            QCOMPARE(button->caption(), caption);
            QVERIFY(button->isEnabled());
            QCOMPARE(button->palette().color(QPalette::Button), back);
        } else {
            auto* box = qobject_cast<PictureBox*>(control);
            // Whatever is neither label nor button must be a picture box; another type fails here
            // instead of being used as a null pointer.
            QVERIFY(box);
            // Nothing is printed before the first check.
            QVERIFY(box->printed().isEmpty());
            QCOMPARE(box->palette().color(QPalette::WindowText), fore);
            QCOMPARE(box->palette().color(QPalette::Window), back);
        }
    }

    void resultBoxesLieOverTheirHeadings()
    {
        SheetDriver sheet;
        // "Ошибки" runs into the error box; there the box is what a click reaches.
        const QRect heading = sheet.control("Label3(2)")->geometry();
        const QRect errorBox = sheet.control("Picture1")->geometry();
        // The heading ends at 7560 + 1935 = 9495 twips and the box starts at 9360, so they share a
        // strip 135 twips or 9 pixels wide.
        const QRect overlap = heading.intersected(errorBox);
        // Guards the next check: without an overlap it would say nothing about which control lies
        // on top.
        QVERIFY(!overlap.isEmpty());
        // childAt returns the topmost child at a point, the one a click would reach.
        QCOMPARE(sheet.form.childAt(overlap.center()), sheet.control("Picture1"));
        // Each caption touches its box; the box is on top.
        const QRect caption = sheet.control("Label1(0)")->geometry();
        const QRect box = sheet.control("Text1")->geometry();
        // The overlap is a single pixel column: the caption covers pixels 480 to 568 and the box
        // begins at 568.
        QVERIFY(caption.intersects(box));
        QCOMPARE(sheet.form.childAt(caption.intersected(box).center()), sheet.control("Text1"));
    }

    void grabHeldAgainstTheTable()
    {
        SheetDriver sheet;
        // One picture of the whole form serves all the checks below, with coordinates counted from
        // the form's top left corner.
        const QImage shot = grabbed(&sheet.form, "borlenda-form6");
        QCOMPARE(shot.size(), QSize(1022, 701));

        // The forest at its own size from the top left, wherever no control covers it.
        const QImage& forest = picture(QStringLiteral("dusk-forest"));
        // The picture is slightly larger than the 1022 x 701 window, so its right and bottom edges
        // are cut off.
        QCOMPARE(forest.size(), QSize(1024, 724));
        // The points lie near two opposite corners and between the controls. A stretched or
        // shifted picture would put other pixels there, most visibly far from the top left.
        for (const QPoint at : {QPoint(3, 3), QPoint(300, 60), QPoint(420, 400), QPoint(1018, 697), QPoint(600, 560)})
            QCOMPARE(shot.pixelColor(at), forest.pixelColor(at));

        // The panel: light green inside a one-pixel black border.
        const QRect panel = twipsRect(6600, 360, 8295, 6135);
        // The border is the outermost pixel line, probed on the left at half height and on the
        // right a little below the corner.
        QCOMPARE(shot.pixelColor(panel.left(), panel.center().y()), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(panel.right(), panel.top() + 10), QColor(Qt::black));
        // Four pixels in from a corner is past the border and clear of all controls on the panel.
        QCOMPARE(shot.pixelColor(panel.left() + 4, panel.top() + 4), QColor(0xC0, 0xFF, 0xC0));
        QCOMPARE(shot.pixelColor(panel.right() - 4, panel.bottom() - 4), QColor(0xC0, 0xFF, 0xC0));
        // The title's dark purple ink lies on the panel.
        QVERIFY(anyPixel(shot, twipsRect(7680, 720, 6135, 615),
                         [](QColor c) { return c.red() < 0x60 && c.green() < 0x20 && c.blue() < 0x60 && c.red() > 0x20; }));

        // Buttons in their back colours, away from the captions.
        const struct { QRect twips; QColor back; } buttons[] = {
            {QRect(12120, 6600, 2775, 735), QColor(0xFF, 0xC0, 0x80)},
            {QRect(9960, 9720, 2295, 630), QColor(0x80, 0xFF, 0x80)},
            {QRect(12720, 9720, 2295, 615), QColor(0xFF, 0x80, 0x80)},
        };
        for (const auto& button : buttons) {
            const QRect r = twipsRect(button.twips.x(), button.twips.y(), button.twips.width(), button.twips.height());
            // Five pixels in from the corner is past the button's edge and still short of its
            // centred caption.
            QCOMPARE(shot.pixelColor(r.left() + 5, r.top() + 5), button.back);
        }
        // The result boxes: white, button face, and the panel's green for the message area.
        QCOMPARE(shot.pixelColor(twipsRect(9360, 4800, 855, 615).center()), QColor(Qt::white));
        // The mark box keeps the default button face, unlike the white error box next to it.
        QCOMPARE(shot.pixelColor(twipsRect(12840, 4800, 855, 615).center()), QColor(0xF0, 0xF0, 0xF0));
        QCOMPARE(shot.pixelColor(twipsRect(6960, 5640, 7695, 615).center()), QColor(0xC0, 0xFF, 0xC0));
        // An answer box is white.
        QCOMPARE(shot.pixelColor(twipsRect(8520, 1560, 615, 495).center()), QColor(Qt::white));
        // Every answer box's sunken edge is in the system's 3-D colours, none the form's yellow:
        // the inner line at the bottom right is the 3-D light.
        for (int n = 1; n <= 15; ++n) {
            const QRect box = sheet.control(QStringLiteral("Text%1").arg(n))->geometry();
            // bottom() is the last row inside the box, so bottom() - 1 is the inner of its two
            // edge lines. Probing at the middle of a side avoids the corners, where light and dark
            // lines meet.
            QCOMPARE(shot.pixelColor(box.center().x(), box.bottom() - 1), color(ThreeDLight));
            QCOMPARE(shot.pixelColor(box.right() - 1, box.center().y()), color(ThreeDLight));
            QCOMPARE(shot.pixelColor(box.center().x(), box.bottom()), color(ThreeDHighlight));
            QCOMPARE(shot.pixelColor(box.center().x(), box.top() + 1), color(ThreeDDarkShadow));
        }

        // The gnome at his own size, the forest showing through around him.
        const QImage gnome = picture(QStringLiteral("laughing-gnome")).convertToFormat(QImage::Format_ARGB32);
        // Equal to the control's size in the form: 3015 / 15 = 201 and 6720 / 15 = 448.
        QCOMPARE(gnome.size(), QSize(201, 448));
        const QPoint gnomeAt = twipsRect(1080, 3360, 3015, 6720).topLeft();
        int opaque = 0, clear = 0;
        // Every seventh pixel both ways gives 29 x 64 = 1856 samples, enough to follow the outline
        // without comparing the whole picture.
        for (int y = 0; y < gnome.height(); y += 7)
            for (int x = 0; x < gnome.width(); x += 7) {
                const QColor c = gnome.pixelColor(x, y);
                // Only fully opaque and fully clear pixels are compared. Half-transparent ones at
                // the outline are a blend, whose exact value depends on rounding.
                if (c.alpha() == 255) {
                    QCOMPARE(shot.pixelColor(gnomeAt + QPoint(x, y)), c);
                    ++opaque;
                } else if (c.alpha() == 0) {
                    QCOMPARE(shot.pixelColor(gnomeAt + QPoint(x, y)), forest.pixelColor(gnomeAt + QPoint(x, y)));
                    ++clear;
                }
            }
        // Makes sure both branches really ran; with a picture that is all opaque or all clear, one
        // of the comparisons would never have taken place.
        QVERIFY(opaque > 100 && clear > 100);
    }

    void grabOfTheResults()
    {
        SheetDriver sheet;
        // Checking the empty sheet prints something in all three boxes: 15 errors, the lowest mark
        // and the longest-standing advice to learn the table.
        QVERIFY(click(&sheet.form, "Command2"));
        const QImage shot = grabbed(&sheet.form, "borlenda-form6-checked");
        // Limits instead of exact values, because smoothed glyph edges mix ink and background.
        // White fails the blue test through its red part, and the grey and green backgrounds fail
        // the red test through their green part.
        auto blue = [](QColor c) { return c.blue() > 200 && c.red() < 80 && c.green() < 80; };
        auto red = [](QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; };
        QVERIFY(anyPixel(shot, twipsRect(9360, 4800, 855, 615), blue));
        QVERIFY(anyPixel(shot, twipsRect(12840, 4800, 855, 615), red));
        // The message uses the same red as the mark, here on the panel's green.
        QVERIFY(anyPixel(shot, twipsRect(6960, 5640, 7695, 615), red));
    }
};

// The grabs and fonts need a GUI application, which this macro sets up.
QTEST_MAIN(SheetLayoutTest)
#include "test_sheet_layout.moc"
