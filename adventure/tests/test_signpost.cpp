// The signpost and the way into and out of the three worlds: the four windows, the
// arrows, the exits, the pictures that do nothing, the close boxes and the end.
#include "dragon_dungeon.h"
#include "elves_comparisons.h"
#include "gnomes_cave.h"
#include "program_forms.h"
#include "signpost.h"
#include "world_testing.h"

#include <forms/form.h>
#include <forms/image.h>
#include <forms/label.h>
#include <forms/pictures.h>
#include <forms/program.h>
#include <forms/text_box.h>

using namespace forms;
using namespace worldtesting;

namespace {

// A caption that is neither the cave's nor the dungeon's gives the elves, so a misspelt caption
// does not fail here but yields the wrong form. Two tests below have a local variable `world` that
// hides this function.
forms::Form& world(adventure::Forms& forms, const QString& caption)
{
    if (caption == QStringLiteral("В пещере у гномов"))
        return forms.cave();
    if (caption == QStringLiteral("Подземелье дракона"))
        return forms.dungeon();
    return forms.elves();
}

// The one world shown, if any.
QWidget* shownWorld(adventure::Forms& forms)
{
    // Qt also lists top-level widgets that are not forms, hence the cast. The first visible form
    // other than the signpost is returned, which is enough as long as one world is open at a time.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window != &forms.menu() && qobject_cast<Form*>(window))
            return window;
    return nullptr;
}

// The order of topLevelWidgets() is not fixed, so the tests compare the result only with lists of
// one caption. Such a comparison also proves that no second form is visible.
QStringList visibleForms()
{
    QStringList captions;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<Form*>(window) && window->isVisible())
            captions << window->windowTitle();
    return captions;
}

} // namespace

class SignpostTest : public QObject {
    Q_OBJECT

    int endedWith = -1;

private slots:
    void init()
    {
        // -1 stands for a program that has not ended; the tests compare with it to show that a
        // click or a close box has not ended anything.
        endedWith = -1;
        testing::resetProgramEnded();
        // The hook notes the exit code, and the test goes on to look at the forms after the
        // program has been told to end. It captures `this`, so it is set again together with the
        // reset before each test and data row.
        testing::setEndProgramHook([this](int code) { endedWith = code; });
    }

    void windows_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("toolWindow");
        QTest::addColumn<QRect>("normalPlace"); // the signpost centred on the screen
        QTest::addColumn<QColor>("back");
        QTest::addColumn<bool>("icon");
        QTest::addColumn<int>("fontPixels");
        // A font size of 0 means that windows() leaves out the font checks, as it does for the
        // signpost alone.
        QTest::newRow("Form1") << QStringLiteral("Главное меню") << false << QRect(333, 162, 1253, 756)
                               << QColor(0x71, 0x5E, 0x37) << true << 0;
        QTest::newRow("Form2") << QStringLiteral("В пещере у гномов") << true << QRect(44, 78, 1195, 678)
                               << QColor(0x40, 0x40, 0x00) << false << 32;
        QTest::newRow("Form3") << QStringLiteral("Подземелье дракона") << true << QRect(57, 78, 1171, 680)
                               << QColor(0x71, 0x5E, 0x37) << true << 29;
        QTest::newRow("Form4") << QStringLiteral("В гостях у эльфов") << true << QRect(44, 78, 1179, 677)
                               << QColor(0x00, 0x40, 0x00) << true << 29;
    }

    void windows()
    {
        QFETCH(QString, caption);
        QFETCH(bool, toolWindow);
        QFETCH(QRect, normalPlace);
        QFETCH(QColor, back);
        QFETCH(bool, icon);
        QFETCH(int, fontPixels);
        // A new set of forms for each row, gone at the end of the function, so nothing done in one
        // row can show in the next.
        adventure::Forms forms;
        forms.menu().showForm();
        Form& form = caption == QStringLiteral("Главное меню") ? forms.menu() : world(forms, caption);
        form.showForm();
        QCOMPARE(form.windowTitle(), caption);
        // The signpost is an ordinary window with minimize and maximize buttons, the worlds are
        // tool windows without them; one flag in the data stands for both properties.
        QCOMPARE(form.windowType() == Qt::Tool, toolWindow);
        QCOMPARE(bool(form.windowFlags() & Qt::WindowMinMaxButtonsHint), !toolWindow);
        QVERIFY(form.isMaximized());
        // The form is maximized, so its current geometry is that of the screen. normalGeometry()
        // gives the place it would return to.
        QCOMPARE(form.normalGeometry(), normalPlace);
        QCOMPARE(form.palette().color(QPalette::Window), back);
        QCOMPARE(!form.windowIcon().isNull(), icon);
        if (fontPixels) {
            QCOMPARE(form.font().family(), QStringLiteral("C059"));
            QCOMPARE(form.font().pixelSize(), fontPixels);
            QVERIFY(form.font().bold() && form.font().italic());
        }
    }

    // At each place the control on top takes the click: the table's stacking order.
    void signpostControls_data()
    {
        // Most of these pictures overlap another one, and each point is chosen inside the overlap.
        // The pole covers x from 904 to 948, so x = 926 runs down its middle and shows which
        // picture lies over it.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QPoint>("topmostAt");
        QTest::newRow("exit over the pole") << "Image9" << QRect(832, 584, 192, 73) << QPoint(926, 600);
        // The image is a single pixel wide, so x = 944 is the only column where it can be hit.
        QTest::newRow("empty image over the pole") << "Image8" << QRect(944, 656, 1, 17) << QPoint(944, 665);
        QTest::newRow("lettering over the parchment") << "Image7" << QRect(176, 80, 427, 197) << QPoint(390, 178);
        QTest::newRow("figure over the parchment's corner") << "Image6" << QRect(0, 240, 235, 282) << QPoint(100, 350);
        QTest::newRow("parchment") << "Image5" << QRect(72, 16, 640, 353) << QPoint(650, 320);
        QTest::newRow("dungeon arrow over the pole") << "Image3" << QRect(760, 352, 400, 93) << QPoint(926, 398);
        QTest::newRow("elves arrow over the pole") << "Image4" << QRect(720, 256, 357, 91) << QPoint(926, 301);
        QTest::newRow("cave arrow over the pole") << "Image2" << QRect(728, 464, 357, 91) << QPoint(926, 509);
        QTest::newRow("pole") << "Image1" << QRect(904, 224, 45, 534) << QPoint(926, 230);
    }

    void signpostControls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QPoint, topmostAt);
        adventure::Forms forms;
        forms.menu().showForm();
        auto* image = control<Image>(&forms.menu(), name.toUtf8());
        QCOMPARE(image->geometry(), place);
        QVERIFY(image->isVisible());
        QCOMPARE(forms.menu().childAt(topmostAt), image);
    }

    void arrowOpensItsWorld_data()
    {
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Image2") << "Image2" << QStringLiteral("В пещере у гномов");
        QTest::newRow("Image3") << "Image3" << QStringLiteral("Подземелье дракона");
        QTest::newRow("Image4") << "Image4" << QStringLiteral("В гостях у эльфов");
    }

    void arrowOpensItsWorld()
    {
        QFETCH(QString, arrow);
        QFETCH(QString, caption);
        adventure::Forms forms;
        forms.menu().showForm();
        QVERIFY(click(control(&forms.menu(), arrow.toUtf8())));
        // A list with just the world's caption also says that the signpost has been hidden, and
        // the next line that hiding it did not end the program.
        QCOMPARE(visibleForms(), QStringList{caption});
        QCOMPARE(endedWith, -1);
    }

    void clickThatDoesNothing_data()
    {
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("hit");
        QTest::newRow("pole") << QPoint(926, 230) << "Image1";
        QTest::newRow("pole between the arrows") << QPoint(926, 455) << "Image1";
        QTest::newRow("parchment") << QPoint(650, 320) << "Image5";
        QTest::newRow("lettering") << QPoint(390, 178) << "Image7";
        QTest::newRow("winged figure") << QPoint(117, 381) << "Image6";
        QTest::newRow("empty image") << QPoint(944, 665) << "Image8";
    }

    void clickThatDoesNothing()
    {
        QFETCH(QPoint, place);
        QFETCH(QString, hit);
        adventure::Forms forms;
        forms.menu().showForm();
        // Makes sure the point really belongs to the picture named in the row; otherwise a click
        // without effect would say nothing about that picture.
        QCOMPARE(forms.menu().childAt(place)->objectName(), hit);
        clickAt(&forms.menu(), place);
        QCOMPARE(visibleForms(), QStringList{QStringLiteral("Главное меню")});
        QCOMPARE(endedWith, -1);
    }

    void exitLeadsBack_data()
    {
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<QString>("exit");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Form2.Image9") << "Image2" << "Image9" << QRect(840, 576, 160, 73);
        QTest::newRow("Form3.Image17") << "Image3" << "Image17" << QRect(984, 16, 152, 81);
        QTest::newRow("Form4.Image17") << "Image4" << "Image17" << QRect(984, 32, 152, 81);
    }

    void exitLeadsBack()
    {
        QFETCH(QString, arrow);
        QFETCH(QString, exit);
        QFETCH(QRect, place);
        adventure::Forms forms;
        forms.menu().showForm();
        QVERIFY(click(control(&forms.menu(), arrow.toUtf8())));
        // The world is looked for among the visible windows, not taken from `forms` by name, so
        // the test also notices if the arrow opened nothing.
        QWidget* world = shownWorld(forms);
        QVERIFY(world);
        auto* picture = control<Image>(world, exit.toUtf8());
        QCOMPARE(picture->geometry(), place);
        QVERIFY(click(picture));
        QVERIFY(!world->isVisible());
        QCOMPARE(visibleForms(), QStringList{QStringLiteral("Главное меню")});
        QCOMPARE(endedWith, -1);
    }

    // Only a strip at the label's right end lies outside the exit picture; it does nothing.
    void exitLabelStripDoesNothing_data()
    {
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QPoint>("strip");
        // The exit picture covers x from 984 to 1135 and the label x from 1016 to 1152. That
        // leaves a strip 17 pixels wide, from 1136 on, and x = 1145 lies within it.
        QTest::newRow("Form3.Label5") << "Image3" << "Label5" << QRect(1016, 24, 137, 57) << QPoint(1145, 50);
        QTest::newRow("Form4.Label2") << "Image4" << "Label2" << QRect(1016, 32, 137, 57) << QPoint(1145, 60);
    }

    void exitLabelStripDoesNothing()
    {
        QFETCH(QString, arrow);
        QFETCH(QString, label);
        QFETCH(QRect, place);
        QFETCH(QPoint, strip);
        adventure::Forms forms;
        forms.menu().showForm();
        QVERIFY(click(control(&forms.menu(), arrow.toUtf8())));
        // The two accessors return different form classes. Casting one to the common base gives
        // both branches of the conditional a type they can share.
        Form& world = arrow == "Image3" ? static_cast<Form&>(forms.dungeon()) : forms.elves();
        auto* exitWord = control<Label>(&world, label.toUtf8());
        QCOMPARE(exitWord->caption(), QStringLiteral("    Выход"));
        QCOMPARE(exitWord->geometry(), place);
        QCOMPARE(exitWord->font().family(), QStringLiteral("Z003"));
        QCOMPARE(exitWord->font().pixelSize(), 48);
        QVERIFY(!exitWord->font().bold() && !exitWord->font().italic());
        // Inside the picture the picture takes the click; past its right end, the label.
        QCOMPARE(world.childAt(middleOf(exitWord)), control(&world, "Image17"));
        QCOMPARE(world.childAt(strip), exitWord);
        clickAt(&world, strip);
        QCOMPARE(visibleForms(), QStringList{world.windowTitle()});
    }

    void worldEnteredAgainIsAsItWasLeft()
    {
        adventure::Forms forms;
        forms.menu().showForm();
        QVERIFY(click(control(&forms.menu(), "Image2")));
        adventure::Form2* cave = &forms.cave();
        // The form is activated so that the first box can take the focus before the answer is
        // typed.
        QVERIFY(activate(cave));
        auto* first = control<TextBox>(cave, "Text1");
        first->setFocus();
        typeText(first, "28");
        QVERIFY(click(control(cave, "Image9")));
        // A visit to another world comes in between, so the cave must survive more than a direct
        // return.
        QVERIFY(click(control(&forms.menu(), "Image3")));
        QVERIFY(click(control(&forms.dungeon(), "Image17")));
        QVERIFY(click(control(&forms.menu(), "Image2")));
        // The same address means that the cave was not built again, and the answer in Text1 shows
        // that it was not cleared either.
        QCOMPARE(&forms.cave(), cave);
        QVERIFY(cave->isVisible());
        QCOMPARE(control<TextBox>(cave, "Text1")->text(), QStringLiteral("28"));
    }

    void menuExitEndsTheProgramWithEveryWorldHidden()
    {
        adventure::Forms forms;
        forms.menu().showForm();
        const struct { const char* arrow; const char* exit; } worlds[] = {
            {"Image4", "Image17"}, {"Image2", "Image9"}, {"Image3", "Image17"}};
        // Enters and leaves each world once, so all three forms have been shown and are hidden
        // again when the signpost's exit is used. They must not keep the program from ending.
        for (const auto& w : worlds) {
            QVERIFY(click(control(&forms.menu(), w.arrow)));
            QCOMPARE(endedWith, -1);
            QWidget* shown = shownWorld(forms);
            QVERIFY(shown);
            QVERIFY(click(control(shown, w.exit)));
        }
        QCOMPARE(visibleForms(), QStringList{QStringLiteral("Главное меню")});
        QVERIFY(click(control(&forms.menu(), "Image9")));
        QCOMPARE(endedWith, 0);
        QVERIFY(!forms.cave().isVisible() && !forms.dungeon().isVisible() && !forms.elves().isVisible());
    }

    void menuCloseBoxEndsTheProgram()
    {
        adventure::Forms forms;
        forms.menu().showForm();
        QVERIFY(click(control(&forms.menu(), "Image2")));
        QVERIFY(click(control(&forms.cave(), "Image9")));
        // close() stands for the window's close box. It ends the program with the same code 0 as
        // the exit picture, here too with a hidden world left over.
        forms.menu().close();
        QCOMPARE(endedWith, 0);
    }

    // The same three arrows and captions serve both tests, so a change in the rows reaches this
    // one as well.
    void worldCloseBoxLeadsBack_data() { arrowOpensItsWorld_data(); }

    void worldCloseBoxLeadsBack()
    {
        QFETCH(QString, arrow);
        QFETCH(QString, caption);
        adventure::Forms forms;
        forms.menu().showForm();
        QVERIFY(click(control(&forms.menu(), arrow.toUtf8())));
        // Unlike the signpost's close box, that of a world must not end the program: it does the
        // same as the exit picture and shows the signpost again.
        world(forms, caption).close();
        QCOMPARE(visibleForms(), QStringList{QStringLiteral("Главное меню")});
        QCOMPARE(endedWith, -1);
    }

    void grabOfTheSignpost()
    {
        adventure::Forms forms;
        forms.menu().showForm();
        const QImage shot = maximizedGrab(&forms.menu(), "zelmorin-signpost");
        const QImage& landscape = picture(QStringLiteral("landscape"));
        QCOMPARE(landscape.size(), QSize(1254, 860));
        // The landscape at its own size from the top left, the brown beyond it.
        QCOMPARE(shot.pixelColor(5, 5), landscape.pixelColor(5, 5));
        // The landscape is 1254 by 860, so x = 1600 lies to the right of it and y = 1000 in the
        // next line below it. Both show the form's own colour, which means the picture is neither
        // stretched nor repeated.
        QCOMPARE(shot.pixelColor(1600, 300), QColor(0x71, 0x5E, 0x37));
        QCOMPARE(shot.pixelColor(600, 1000), QColor(0x71, 0x5E, 0x37));
        // Each picture drawn at its place, over the landscape.
        const struct { const char* name; QPoint spot; } pictures[] = {
            {"Image9", {850, 620}}, {"Image7", {300, 128}}, {"Image6", {120, 330}}, {"Image5", {650, 320}},
            {"Image3", {1000, 372}}, {"Image4", {800, 280}}, {"Image2", {800, 490}}, {"Image1", {926, 230}}};
        for (const auto& p : pictures) {
            // The spot must first belong to the named picture, or the difference in colour could
            // come from another one lying over it. Image8 is not in the list, being empty.
            QCOMPARE(forms.menu().childAt(p.spot)->objectName(), QString::fromUtf8(p.name));
            // A pixel that differs from the landscape at the same point shows that the picture has
            // been painted and not merely placed.
            QVERIFY2(shot.pixelColor(p.spot) != landscape.pixelColor(p.spot), p.name);
        }
    }
};

QTEST_MAIN(SignpostTest)
#include "test_signpost.moc"
