// The elves' comparisons: the eight steps and their one visible frame, the sign buttons,
// the check with its hint, "Ещё", the final step, the tab order of each step and their looks.
#include "elves_comparisons.h"
#include "entered_world.h"

#include <forms/command_button.h>
#include <forms/label.h>
#include <forms/pictures.h>
#include <forms/text_box.h>

using namespace forms;
using namespace worldtesting;

namespace {

// What a test needs of each comparison step.
struct Step {
    // Object names as the forms give them; the tests look every control up by these strings, so a
    // renamed control must be renamed in the table below too.
    const char* frame;
    const char* box;
    QString right;
    const char* greater;
    const char* equal;
    const char* less;
    const char* check;
    const char* next;
    const char* more; // "Ещё" of the praise step that follows, none after the last
};

// The rows stand in the order the pupil meets them, which is not the order of the frame names. Row
// i is step 2 * i + 1 and its `next` is step 2 * i + 2, the praise. Row 0 runs Frame1, then
// Frame3, and Command12 leads on to Frame2, the frame of row 1.
const Step steps[] = {
    {"Frame1", "Text1", "<", "Command2", "Command3", "Command4", "Command1", "Frame3", "Command12"},
    {"Frame2", "Text3", "<", "Command7", "Command6", "Command5", "Command8", "Frame5", "Command14"},
    {"Frame4", "Text2", "=", "Command10", "Command11", "Command13", "Command9", "Frame6", "Command15"},
    {"Frame7", "Text4", ">", "Command18", "Command17", "Command16", "Command19", "Frame8", nullptr},
};

// All eight steps in playing order, the praise frames included. visibleFrames() looks at these
// names only, so a frame left out here could be visible without any test noticing.
const QStringList frames = {"Frame1", "Frame3", "Frame2", "Frame5", "Frame4", "Frame6", "Frame7", "Frame8"};

} // namespace

// Each test plays on a world entered afresh in init(). The helpers turn a row of `steps` into
// clicks, and the tests then compare the visible frames, the hint and the text of the sign box.
class ElvesTest : public QObject {
    Q_OBJECT

    EnteredWorld world;
    // Points into the forms held by `world` and is set again by init() for each test; it is not
    // owned here.
    adventure::Form4* elves = nullptr;

    QWidget* part(const char* name) { return control(elves, name); }
    TextBox* box(const Step& s) { return control<TextBox>(elves, s.box); }
    // isVisible() is true only while every parent is shown as well, so this also gives false when
    // the whole form is hidden. Ask for it while the form is open.
    bool hintShown() { return part("Image4")->isVisible(); }

    // Returns the whole list instead of the first hit, so comparing it with a list of one name
    // proves two things at once: that step is shown and the other seven are hidden.
    QStringList visibleFrames()
    {
        QStringList shown;
        for (const QString& frame : frames)
            if (part(frame.toUtf8())->isVisible())
                shown << frame;
        return shown;
    }

    // Anything other than ">" and "=" falls through to the "<" button, so pass only one of the
    // three signs.
    const char* buttonFor(const Step& s, const QString& sign)
    {
        return sign == ">" ? s.greater : sign == "=" ? s.equal : s.less;
    }

    // Solves the steps before the given one, by their buttons, as a pupil would.
    void reach(int step)
    {
        // reach(0) clicks nothing. reach(2) makes six clicks: Command4, Command1, Command12 for
        // the first row, then Command5, Command8, Command14 for the second. The argument goes up
        // to 3, so the null `more` of the last row is never clicked.
        for (int i = 0; i < step; ++i) {
            QVERIFY(click(part(buttonFor(steps[i], steps[i].right))));
            QVERIFY(click(part(steps[i].check)));
            QVERIFY(click(part(steps[i].more)));
        }
        QCOMPARE(visibleFrames(), QStringList{steps[step].frame});
    }

private slots:
    // Qt Test calls init() before each test function and again before each data row, so no row
    // sees signs or steps left by the row before it.
    void init()
    {
        world.enter("Image4");
        elves = &world.forms().elves();
        QVERIFY(elves->isVisible());
    }

    // Called after each row, also when the row has failed, so a failure does not leave an entered
    // world behind for the next one.
    void cleanup() { world.end(); }

    void atStart()
    {
        QCOMPARE(visibleFrames(), QStringList{"Frame1"});
        QVERIFY(!hintShown());
        QCOMPARE(QApplication::focusWidget(), part("Text1"));
    }

    // `step` is an index into `steps`, while the row names count the steps as the pupil sees them:
    // index 2 is step 5. The places of the labels are relative to their frame. The last frame lies
    // 8 pixels lower than the other three.
    void comparisonSteps_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QRect>("leftPlace");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QRect>("framePlace");
        QTest::newRow("step 1") << 0 << QStringLiteral("4 * 6") << QRect(144, 8, 89, 41) << QStringLiteral("8 * 5") << QRect(136, 192, 577, 169);
        QTest::newRow("step 3") << 1 << QStringLiteral("12 + (6 * 3)") << QRect(48, 8, 201, 41) << QStringLiteral("6 * 5 + 4") << QRect(136, 192, 577, 169);
        QTest::newRow("step 5") << 2 << QStringLiteral("18 + (9 * 2)") << QRect(48, 8, 201, 41) << QStringLiteral("4 * 9") << QRect(136, 192, 577, 169);
        QTest::newRow("step 7") << 3 << QStringLiteral("(24 - 20) * 5") << QRect(40, 8, 225, 41) << QStringLiteral("3 * 8 - 5") << QRect(136, 200, 577, 169);
    }

    // Does not call reach(), so for the last three rows the frame is still hidden. That is enough
    // here, since geometry, colours, fonts and captions can be read from a hidden widget.
    void comparisonSteps()
    {
        QFETCH(int, step);
        QFETCH(QString, left);
        QFETCH(QRect, leftPlace);
        QFETCH(QString, right);
        QFETCH(QRect, framePlace);
        const Step& s = steps[step];
        QWidget* frame = part(s.frame);
        QCOMPARE(frame->geometry(), framePlace);
        QCOMPARE(frame->palette().color(QPalette::Window), QColor(0x99, 0xFF, 0x99));
        QStringList captions;
        // Goes through all labels below the frame, so a third label or a missing one makes the
        // caption lists differ further down.
        for (auto* label : frame->findChildren<Label*>()) {
            captions << label->caption();
            QCOMPARE(label->font().pixelSize(), 37);
            if (label->caption() == left)
                QCOMPARE(label->geometry(), leftPlace);
        }
        // findChildren() gives the labels in child order, which need not be the reading order.
        // Sorting both lists compares the captions as a set with duplicates.
        captions.sort();
        QStringList expected{left, right};
        expected.sort();
        QCOMPARE(captions, expected);
        // The box begins right of the left expression in each step: the widest one, in step 7,
        // ends at 40 + 225 = 265, and the box starts at 272.
        QCOMPARE(box(s)->geometry(), QRect(272, 0, 49, 49));
        QCOMPARE(box(s)->font().pixelSize(), 37);
        // The sign box keeps a text box's own white on the green step.
        QCOMPARE(box(s)->palette().color(QPalette::Base), QColor(Qt::white));
        // The three sign buttons stand in one column, 56 pixels from top to top (8, 64, 120); with
        // a height of 41 that leaves 15 pixels between them.
        const struct { const char* name; QString caption; QRect place; QColor back; } buttons[] = {
            {s.greater, ">", {520, 8, 49, 41}, {0xFF, 0xFF, 0x00}},
            {s.equal, "=", {520, 64, 49, 41}, {0x80, 0x80, 0xFF}},
            {s.less, "<", {520, 120, 49, 41}, {0xFF, 0x80, 0x80}},
            {s.check, QStringLiteral("Проверить"), {184, 120, 217, 41}, {0x00, 0xFF, 0x00}}};
        for (const auto& b : buttons) {
            auto* button = control<CommandButton>(frame, b.name);
            QCOMPARE(button->caption(), b.caption);
            QCOMPARE(button->geometry(), b.place);
            QCOMPARE(button->palette().color(QPalette::Button), b.back);
            QCOMPARE(button->font().pixelSize(), 29);
        }
    }

    void rightSign_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("typed");
        for (int i = 0; i < 4; ++i) {
            QTest::addRow("step %d by button", 2 * i + 1) << i << false;
            QTest::addRow("step %d typed", 2 * i + 1) << i << true;
        }
    }

    // A wrong check first, so the hint is shown; the right sign then leads on and hides it.
    void rightSign()
    {
        // Both ways of entering the sign must give the same result, so they differ only in the
        // middle of the test and share the wrong check before it and the comparisons after it.
        QFETCH(int, step);
        QFETCH(bool, typed);
        reach(step);
        const Step& s = steps[step];
        // Picks a sign that is wrong for this step: "=" for the steps whose answer is "<" or ">",
        // and "<" for the one whose answer is "=".
        QVERIFY(click(part(s.right == "=" ? s.less : s.equal)));
        QVERIFY(click(part(s.check)));
        QVERIFY(hintShown());
        if (typed) {
            // The wrong sign from the button is still in the box. Without clearing it the typed
            // sign would join it, and two characters are neither a right nor a wrong sign, as
            // otherText() shows.
            box(s)->clear();
            box(s)->setFocus();
            typeText(box(s), s.right);
        } else {
            QVERIFY(click(part(buttonFor(s, s.right))));
        }
        QCOMPARE(box(s)->text(), s.right);
        QVERIFY(click(part(s.check)));
        QCOMPARE(visibleFrames(), QStringList{s.next});
        QVERIFY(!hintShown());
        // The sign stays in its box, hidden with its step.
        QCOMPARE(box(s)->text(), s.right);
    }

    // Two wrong signs for each of the four steps, so eight rows. The loop variable is a copy
    // because the braces hold plain C strings, which are converted to QString one by one.
    void wrongSign_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("sign");
        for (int i = 0; i < 4; ++i)
            for (const QString sign : {"<", "=", ">"})
                if (sign != steps[i].right)
                    QTest::addRow("step %d %s", 2 * i + 1, qPrintable(sign)) << i << sign;
    }

    void wrongSign()
    {
        QFETCH(int, step);
        QFETCH(QString, sign);
        reach(step);
        const Step& s = steps[step];
        QVERIFY(click(part(buttonFor(s, sign))));
        QVERIFY(click(part(s.check)));
        QCOMPARE(visibleFrames(), QStringList{s.frame});
        QVERIFY(hintShown());
    }

    void otherText_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hintBefore");
        // Texts that come close to a sign: blanks before or after it, two signs, letters, nothing
        // at all. They show that the check takes the whole text as it stands, so " <" in step 1
        // does not count as "<". Nine texts, four steps and two hint states make 72 rows.
        const QString texts[] = {"", " <", "< ", " =", "> ", "<<", "><", QStringLiteral("б"), "a"};
        for (int i = 0; i < 4; ++i)
            for (const QString& text : texts)
                for (bool hint : {false, true})
                    QTest::addRow("step %d '%s' hint %s", 2 * i + 1, qPrintable(text), hint ? "shown" : "hidden")
                        << i << text << hint;
    }

    // Neither the right sign nor a wrong one: nothing changes, the hint as it was.
    void otherText()
    {
        QFETCH(int, step);
        QFETCH(QString, text);
        QFETCH(bool, hintBefore);
        reach(step);
        const Step& s = steps[step];
        // Running each text with the hint shown and hidden tells "left as it was" apart from a
        // check that shows or hides the hint each time.
        if (hintBefore) {
            QVERIFY(click(part(s.right == ">" ? s.less : s.greater)));
            QVERIFY(click(part(s.check)));
        }
        box(s)->clear();
        box(s)->setFocus();
        typeText(box(s), text);
        QVERIFY(click(part(s.check)));
        QCOMPARE(visibleFrames(), QStringList{s.frame});
        QCOMPARE(hintShown(), hintBefore);
        QCOMPARE(box(s)->text(), text);
    }

    void twoButtonClicksLeaveOneSign()
    {
        const Step& s = steps[0];
        typeText(box(s), "abc");
        // Each sign button replaces the whole text of the box. After "abc", ">" and "<" only "<"
        // may remain, and that is the right sign of this step, so a button that also checked would
        // lead on to Frame3.
        QVERIFY(click(part(s.greater)));
        QVERIFY(click(part(s.less)));
        QCOMPARE(box(s)->text(), QStringLiteral("<"));
        // A sign button checks nothing.
        QCOMPARE(visibleFrames(), QStringList{"Frame1"});
        // "=" is wrong in this step, so a button that also checked would show the hint here.
        QVERIFY(click(part(s.equal)));
        QCOMPARE(box(s)->text(), QStringLiteral("="));
        QVERIFY(!hintShown());
    }

    void moreLeadsToTheNextStep_data()
    {
        QTest::addColumn<int>("step");
        // Only the first three rows have a "Ещё" button, and the upper limit also keeps steps[step
        // + 1] inside the table.
        for (int i = 0; i < 3; ++i)
            QTest::addRow("step %d", 2 * i + 2) << i;
    }

    void moreLeadsToTheNextStep()
    {
        QFETCH(int, step);
        reach(step);
        const Step& s = steps[step];
        // A wrong sign first: the hint does not keep the pupil from the next step.
        QVERIFY(click(part(s.right == "<" ? s.greater : s.less)));
        QVERIFY(click(part(s.check)));
        QVERIFY(click(part(buttonFor(s, s.right))));
        QVERIFY(click(part(s.check)));
        QCOMPARE(visibleFrames(), QStringList{s.next});
        auto* more = control<CommandButton>(elves, s.more);
        QCOMPARE(more->caption(), QStringLiteral("Ещё"));
        QCOMPARE(more->palette().color(QPalette::Button), QColor(0x00, 0xFF, 0x00));
        QCOMPARE(more->geometry(), QRect(432, 8, 137, 41));
        QVERIFY(click(more));
        QCOMPARE(visibleFrames(), QStringList{steps[step + 1].frame});
        QVERIFY(!hintShown());
    }

    void finalStepStays()
    {
        reach(3);
        QVERIFY(click(part(steps[3].greater)));
        QVERIFY(click(part(steps[3].check)));
        QCOMPARE(visibleFrames(), QStringList{"Frame8"});
        QVERIFY(!hintShown());
        // Nothing on the step answers: a click anywhere on it changes nothing.
        clickAt(elves, middleOf(part("Frame8")));
        QCOMPARE(visibleFrames(), QStringList{"Frame8"});
        // Leaves through the exit picture and comes back by the signpost's arrow: entering the
        // world again does not start it over from Frame1.
        QVERIFY(click(part("Image17")));
        QVERIFY(click(control(&world.forms().menu(), "Image4")));
        QCOMPARE(visibleFrames(), QStringList{"Frame8"});
    }

    void leavingAndReturningShowsTheSameStep()
    {
        // Row 2 has "=" as its answer, so ">" is a wrong sign and brings up the hint. That gives
        // three things to find again after the return: the step, the hint and the sign in the box.
        reach(2);
        const Step& s = steps[2];
        QVERIFY(click(part(s.greater)));
        QVERIFY(click(part(s.check)));
        QVERIFY(hintShown());
        QVERIFY(click(part("Image17")));
        QVERIFY(!elves->isVisible());
        QVERIFY(click(control(&world.forms().menu(), "Image4")));
        QCOMPARE(visibleFrames(), QStringList{s.frame});
        QVERIFY(hintShown());
        QCOMPARE(box(s)->text(), QStringLiteral(">"));
        // A solved step keeps its sign too, although its frame is hidden by now.
        QCOMPARE(control<TextBox>(elves, "Text1")->text(), QStringLiteral("<"));
    }

    void tabOrder_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("order");
        // The position of the box in the walk differs: first in steps 1 and 5, last in steps 3 and
        // 7. The sign buttons run ">", "=", "<" where the box comes first and "<", "=", ">" where
        // it comes last.
        QTest::newRow("step 1") << 0 << QStringList{"Text1", "Command1", "Command2", "Command3", "Command4"};
        QTest::newRow("step 3") << 1 << QStringList{"Command5", "Command6", "Command7", "Command8", "Text3"};
        QTest::newRow("step 5") << 2 << QStringList{"Text2", "Command9", "Command10", "Command11", "Command13"};
        QTest::newRow("step 7") << 3 << QStringList{"Command16", "Command17", "Command18", "Command19", "Text4"};
    }

    void tabOrder()
    {
        QFETCH(int, step);
        QFETCH(QStringList, order);
        // Keyboard focus belongs to the active window, so the form is activated before
        // focusWidget() is asked for anything.
        QVERIFY(activate(elves));
        reach(step);
        part(order.first().toUtf8())->setFocus();
        QStringList visited;
        // Runs once more than there are controls: five controls give six visits, and the sixth
        // must be the first control again. A control of another step or a hidden one in the chain
        // would show up in between.
        for (int i = 0; i <= order.size(); ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, order + QStringList{order.first()});
    }

    void praiseTabOrderHoldsOnlyMore()
    {
        QVERIFY(activate(elves));
        QVERIFY(click(part("Command4")));
        QVERIFY(click(part("Command1")));
        // "Ещё" is the one stop on a praise step, so Tab must bring the focus back to the button
        // it started from.
        part("Command12")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), part("Command12"));
    }

    // The pupil goes through the whole world by the keyboard: the focus moves on with the steps.
    void keyboardAlone()
    {
        QVERIFY(activate(elves));
        for (int i = 0; i < 4; ++i) {
            const Step& s = steps[i];
            // A step has five stops, so six Tabs are enough to find the box from any of them; the
            // limit keeps the loop from running forever if the box cannot be reached.
            for (int n = 0; n < 6 && QApplication::focusWidget() != box(s); ++n)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            typeText(box(s), s.right);
            for (int n = 0; n < 6 && QApplication::focusWidget() != part(s.check); ++n)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(visibleFrames(), QStringList{s.next});
            if (s.more) {
                // The focus must already be on "Ещё" without a Tab, because the check button that
                // had it was hidden along with its step.
                QCOMPARE(QApplication::focusWidget(), part(s.more));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                QCOMPARE(visibleFrames(), QStringList{steps[i + 1].frame});
                QVERIFY(QApplication::focusWidget()->isVisible());
            }
        }
        // On the final step no hidden button answers the keys.
        QVERIFY(!QApplication::focusWidget() || QApplication::focusWidget()->isVisible());
    }

    void grabs()
    {
        const QImage& forest = picture(QStringLiteral("elves-forest"));
        // Lies 4 pixels inside the left edge of the step frames and above their bottom, so it
        // shows the bare green of the frame in every comparison step.
        const QPoint frameSpot(140, 210);
        QImage shot = maximizedGrab(elves, "zelmorin-elves-step1");
        QCOMPARE(shot.pixelColor(frameSpot), QColor(0x99, 0xFF, 0x99));
        QCOMPARE(shot.pixelColor(1500, 300), QColor(0x00, 0x40, 0x00));
        QCOMPARE(shot.pixelColor(5, 5), forest.pixelColor(5, 5));
        QVERIFY(click(part("Command3")));
        QVERIFY(click(part("Command1")));
        shot = grabbed(elves, "zelmorin-elves-step1-hint");
        const QRect hintPlace(240, 360, 356, 106);
        // QImage counts images of different formats as different. Without the conversion this
        // comparison would succeed even if no hint were drawn.
        QVERIFY(shot.copy(hintPlace) != forest.copy(hintPlace).convertToFormat(shot.format()));
        int step = 1;
        for (int i = 0; i < 4; ++i) {
            QVERIFY(click(part(buttonFor(steps[i], steps[i].right))));
            QVERIFY(click(part(steps[i].check)));
            shot = grabbed(elves, QStringLiteral("zelmorin-elves-step%1").arg(++step));
            // Leaves out the upper 60 rows of the hint's place and compares the lower 46, from y =
            // 420 down: the bare forest there means the hint is gone from the screen as well.
            QCOMPARE(shot.copy(hintPlace.adjusted(0, 60, 0, 0)),
                     forest.copy(hintPlace.adjusted(0, 60, 0, 0)).convertToFormat(shot.format()));
            if (steps[i].more) {
                QVERIFY(click(part(steps[i].more)));
                shot = grabbed(elves, QStringLiteral("zelmorin-elves-step%1").arg(++step));
                QCOMPARE(shot.pixelColor(frameSpot), QColor(0x99, 0xFF, 0x99));
            }
        }
        // The first picture, four solved checks and three clicks on "Ещё" make 1 + 4 + 3 = 8, so
        // each step has been grabbed under its own number.
        QCOMPARE(step, 8);
    }
};

// Supplies main() with a QApplication. The class with Q_OBJECT is defined in this .cpp, so the
// generated .moc has to be included after it.
QTEST_MAIN(ElvesTest)
#include "test_elves_comparisons.moc"
