// The gnomes' cave: the door of 14 products, the check that opens it or shows the
// failure panel, the fresh start, the walk of the Tab key and the three looks of the cave.
#include "gnomes_cave.h"
#include "entered_world.h"

#include <forms/command_button.h>
#include <forms/label.h>
#include <forms/picture_box.h>
#include <forms/pictures.h>
#include <forms/text_box.h>

using namespace forms;
using namespace worldtesting;

namespace {

// Entry i belongs to the box boxName(i) and to problems[i] in door_data(): entry 0 is 4 * 7 = 28
// in Text1, entry 7 is 7 * 6 = 42 in Text8. The three orders must stay in step.
const QStringList rightAnswers = {"28", "15", "36", "12", "32", "45", "21", "42", "30", "48", "16", "27", "49", "72"};

// Turns the index from 0 into the control's number from 1: 0 gives Text1, 13 gives Text14.
QString boxName(int i) { return QStringLiteral("Text%1").arg(i + 1); }

} // namespace

// The three looks the tests tell apart; verifyState() says which parts are visible in each.
enum class Cave { Closed, Failed, Open };
// Lets a Cave be stored in a test data column, as check_data() does. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Cave)

class CaveTest : public QObject {
    Q_OBJECT

    EnteredWorld world;
    adventure::Form2* cave = nullptr;

    TextBox* box(int i) { return control<TextBox>(cave, boxName(i).toUtf8()); }
    QWidget* part(const char* name) { return control(cave, name); }
    // What has been printed in the picture box, one entry a print. It is empty before the first
    // check and after a restart; "0" means a check that found no error.
    QStringList errorBox() { return control<PictureBox>(cave, "Picture1")->printed(); }

    // Expects 14 answers in box order. Each box is cleared first, so the method can also be used
    // over earlier answers, and an empty answer leaves its box empty.
    void type(const QStringList& answers)
    {
        for (int i = 0; i < 14; ++i) {
            box(i)->clear();
            typeText(box(i), answers[i]);
        }
    }

    [[nodiscard]] bool openDoor() { return click(part("Command1")); }

    // Frame2 is the door, Frame1 the congratulation, Frame3 the failure panel. After a failed
    // check the door stays visible along with the panel over it, and the check button stays too,
    // so the pupil can check again without a restart.
    void verifyState(Cave state)
    {
        QCOMPARE(part("Frame2")->isVisible(), state != Cave::Open);
        QCOMPARE(part("Frame1")->isVisible(), state == Cave::Open);
        QCOMPARE(part("Frame3")->isVisible(), state == Cave::Failed);
        QCOMPARE(part("Command1")->isVisible(), state != Cave::Open);
    }

private slots:
    void init()
    {
        world.enter("Image2");
        cave = &world.forms().cave();
        QVERIFY(cave->isVisible());
    }

    void cleanup() { world.end(); }

    void atStartTheDoorIsClosed()
    {
        verifyState(Cave::Closed);
        QVERIFY(errorBox().isEmpty());
        for (int i = 0; i < 14; ++i) {
            QVERIFY(box(i)->text().isEmpty());
            QVERIFY(box(i)->isEnabled());
        }
        // The focus starts on the check button and not in the first box; the first Tab leads to
        // Text1.
        QCOMPARE(QApplication::focusWidget(), part("Command1"));
    }

    // Each tile in its place in the door, its box over its caption and dot.
    void door_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QRect>("boxPlace");
        const char* captions[] = {"Label29", "Label27", "Label24", "Label23", "Label22", "Label18", "Label31",
                                  "Label30", "Label28", "Label25", "Label26", "Label21", "Label20", "Label19"};
        const char* problems[] = {"4     7 =", "3     5 =", "9     4 =", "6     2 =", "4     8 =", "9     5 =", "3     7 =",
                                  "7     6 =", "5     6 =", "6     8 =", "2     8 =", "9     3 =", "7     7 =", "8     9 ="};
        for (int i = 0; i < 14; ++i) {
            // The door has two columns of seven, filled from top to bottom. Box index 9 is in
            // column 1, row 2, so its place starts at 4800 + 2280 + 3240 = 10320 and 2520 + 120 +
            // 1680 = 4320 twips.
            const int column = i / 7, row = i % 7;
            // On the form: the door's place plus the box's place in its tile.
            const QRect place = twipsRect(4800 + 2280 + 3240 * column, 2520 + 120 + 840 * row, 735, 630);
            QTest::newRow(boxName(i).toUtf8()) << i << captions[i] << problems[i] << place;
        }
    }

    void door()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QString, problem);
        QFETCH(QRect, boxPlace);
        TextBox* answer = box(index);
        // The box's own geometry is relative to its parent. mapTo() brings the corner into the
        // form's coordinates, in which the expected place is given.
        QCOMPARE(QRect(answer->mapTo(cave, QPoint()), answer->size()), boxPlace);
        QCOMPARE(answer->alignment(), Qt::AlignCenter);
        QCOMPARE(answer->palette().color(QPalette::Base), QColor(0xFF, 0xE0, 0xC0));
        QCOMPARE(answer->font().pixelSize(), 29);
        auto* label = control<Label>(cave, caption.toUtf8());
        QCOMPARE(label->caption(), problem);
        // The box overlaps the caption's right end and lies over it.
        QVERIFY(label->geometry().intersects(answer->geometry()));
        // childAt() returns the topmost visible child at the point, so this fails if the caption
        // were raised above its box and took the clicks meant for it.
        QCOMPARE(cave->childAt(middleOf(answer)), answer);
    }

    void check_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("errors");
        QTest::addColumn<Cave>("state");
        QStringList empty(14, QString());
        // An empty box counts as an error like a wrong number, so an untouched door gives 14.
        QTest::newRow("all empty") << empty << 14 << Cave::Failed;
        QTest::newRow("all right") << rightAnswers << 0 << Cave::Open;
        QStringList blank = rightAnswers;
        blank[4] = "32 ";
        QTest::newRow("blank after the digits") << blank << 1 << Cave::Failed;
        QStringList zero = rightAnswers;
        // 072 is the same number as 72 but still counts as an error, as do the answers with a
        // blank: the check compares text, not values.
        zero[13] = "072";
        QTest::newRow("leading zero") << zero << 1 << Cave::Failed;
        QStringList before = rightAnswers;
        before[0] = " 28";
        QTest::newRow("blank before the digits") << before << 1 << Cave::Failed;
        QStringList swapped = rightAnswers;
        // Index 0 and index 7 change places, so Text1 holds 42 and Text8 holds 28. Each answer is
        // judged in its own box, which makes two errors.
        swapped.swapItemsAt(0, 7);
        QTest::newRow("two answers swapped") << swapped << 2 << Cave::Failed;
        QStringList right = rightAnswers;
        for (int i = 7; i < 14; ++i)
            right[i] = "1";
        QTest::newRow("right column wrong") << right << 7 << Cave::Failed;
    }

    void check()
    {
        QFETCH(QStringList, answers);
        QFETCH(int, errors);
        QFETCH(Cave, state);
        type(answers);
        QVERIFY(openDoor());
        QCOMPARE(errorBox(), QStringList{QString::number(errors)});
        verifyState(state);
        // A check leaves the answers alone, the wrong ones and the blanks included, so the pupil
        // can correct single boxes.
        for (int i = 0; i < 14; ++i)
            QCOMPARE(box(i)->text(), answers[i]);
    }

    void repeatedFailingCheckPrintsTheSameCount()
    {
        QStringList answers = rightAnswers;
        // 35 in place of 36 and an empty box in place of 48 give two errors. The second check must
        // neither add to the first count, which would print 4, nor leave the first print standing
        // beside its own.
        answers[2] = "35";
        answers[9] = "";
        type(answers);
        QVERIFY(openDoor());
        QVERIFY(openDoor());
        QCOMPARE(errorBox(), QStringList{"2"});
        verifyState(Cave::Failed);
    }

    void restartEmptiesEveryBox()
    {
        QStringList answers = rightAnswers;
        answers[6] = "12";
        type(answers);
        QVERIFY(openDoor());
        // The button on the failure panel clears the 13 right answers as well as the wrong one,
        // and the printed count with them.
        QVERIFY(click(part("Command2")));
        verifyState(Cave::Closed);
        QVERIFY(errorBox().isEmpty());
        for (int i = 0; i < 14; ++i)
            QVERIFY2(box(i)->text().isEmpty(), qPrintable(boxName(i)));
        // And the cave opens as at the start.
        type(rightAnswers);
        QVERIFY(openDoor());
        verifyState(Cave::Open);
    }

    void tabWalksTheBoxesInCheckOrder_data()
    {
        QTest::addColumn<bool>("failedFirst");
        QTest::newRow("closed") << false;
        QTest::newRow("failed: the boxes under the panel") << true;
    }

    void tabWalksTheBoxesInCheckOrder()
    {
        QFETCH(bool, failedFirst);
        QVERIFY(activate(cave));
        QStringList expected{"Command1"};
        for (int i = 0; i < 14; ++i)
            expected << boxName(i);
        if (failedFirst) {
            // The boxes are still empty here, so this check is bound to fail and brings up the
            // panel. Its button then joins the walk after Text14 and before Picture1.
            QVERIFY(openDoor());
            verifyState(Cave::Failed);
            expected << "Command2";
        }
        expected << "Picture1" << "Command1";
        part("Command1")->setFocus();
        QStringList visited;
        // The expected list ends with Command1 once more, so the loop goes all the way round: 17
        // stops with the door closed, 18 with the panel shown.
        for (int i = 0; i < expected.size(); ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, expected);
    }

    void coveredBoxesCorrectedByKeyboardOpenTheDoor()
    {
        QVERIFY(activate(cave));
        QStringList answers = rightAnswers;
        answers[3] = "11";
        answers[10] = "";
        type(answers);
        QVERIFY(openDoor());
        verifyState(Cave::Failed);
        part("Command1")->setFocus();
        // From the check button four Tabs pass Text1, Text2 and Text3 and stop at Text4, which is
        // box(3). The panel covers the boxes but they still take the focus and the typing.
        for (int step = 0; step < 4; ++step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box(3));
        // Selecting the old answer lets the typed one replace it; without that "12" would be added
        // to "11". Text11, seven Tabs further on, is empty and needs no selection.
        box(3)->selectAll();
        typeText(box(3), "12");
        for (int step = 0; step < 7; ++step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box(10));
        typeText(box(10), "16");
        QVERIFY(openDoor());
        QCOMPARE(errorBox(), QStringList{"0"});
        verifyState(Cave::Open);
    }

    void openDoorStaysOpen()
    {
        type(rightAnswers);
        QVERIFY(openDoor());
        verifyState(Cave::Open);
        // Where the check button was, nothing answers any more.
        const QPoint buttonPlace = middleOf(part("Command1"));
        // The hidden button keeps its geometry, so its former place can still be worked out and
        // clicked.
        clickAt(cave, buttonPlace);
        verifyState(Cave::Open);
        QVERIFY(click(part("Image9")));
        QVERIFY(!cave->isVisible());
        QVERIFY(click(control(&world.forms().menu(), "Image2")));
        QVERIFY(cave->isVisible());
        verifyState(Cave::Open);
        QCOMPARE(errorBox(), QStringList{"0"});
    }

    // Both sentences whole: the descenders of the second line are not cut off at the
    // label's bottom edge.
    void congratulationShowsItsSecondLineWhole()
    {
        type(rightAnswers);
        QVERIFY(openDoor());
        auto* congratulation = control<Label>(cave, "Label17");
        QCOMPARE(congratulation->geometry(), twipsRect(360, 480, 7095, 975));
        const QImage shot = congratulation->grab().toImage();
        // Stays at -1 if no red pixel is found, and then the first check below fails. The rows are
        // gone through from top to bottom, so the last value stored is the lowest row with ink.
        int lastInkRow = -1;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (const QColor c = shot.pixelColor(x, y); c.red() > 120 && c.green() < 80 && c.blue() < 80)
                    lastInkRow = y;
        // Ink below the middle shows that the second line is drawn at all; an empty bottom row
        // then shows that its letters end before the label does.
        QVERIFY(lastInkRow > shot.height() / 2);
        QVERIFY2(lastInkRow < shot.height() - 1, qPrintable(QString::number(lastInkRow)));
    }

    void panels()
    {
        auto* congratulation = control<Label>(cave, "Label17");
        // 16 blanks, 11 letters and signs, 27 blanks and 19 more make 73. The caption holds no
        // line break, so the two runs of blanks are part of the layout and must keep their length.
        QCOMPARE(congratulation->caption().size(), 73);
        QCOMPARE(congratulation->caption(),
                 QString(16, ' ') + QStringLiteral("Поздравляю!") + QString(27, ' ') + QStringLiteral("Испытание пройдено!"));
        QCOMPARE(control<Label>(cave, "Label1")->caption(), QStringLiteral(" Очень жаль! "));
        QCOMPARE(control<Label>(cave, "Label3")->caption(), QStringLiteral("Испытание не пройдено!"));
        QCOMPARE(control<Label>(cave, "Label4")->caption(), QStringLiteral("Попробуй ещё раз!"));
        QCOMPARE(control<CommandButton>(cave, "Command2")->caption(), QStringLiteral("Начать сначала"));
        QCOMPARE(control<Label>(cave, "Label5")->caption(), QStringLiteral("Ошибок"));
        QCOMPARE(control<CommandButton>(cave, "Command1")->caption(), QStringLiteral("Открыть дверь"));
        // The chest lies under the door, inside its area; the failure panel exactly over it.
        QVERIFY(part("Frame2")->geometry().contains(part("Image2")->geometry()));
        QCOMPARE(part("Frame3")->geometry(), part("Frame2")->geometry());
    }

    void grabs()
    {
        const QImage closed = maximizedGrab(cave, "zelmorin-cave-closed");
        const QImage& archway = picture(QStringLiteral("archway"));
        QCOMPARE(closed.pixelColor(5, 5), archway.pixelColor(5, 5));
        QCOMPARE(closed.pixelColor(1500, 900), QColor(0x40, 0x40, 0x00));
        // All spots are in the form's coordinates, written as the corner of a part plus an offset
        // into it. caveOpening lies in the bottom row of the left column, 80 twips left of the box
        // that starts at 7080.
        const QPoint errorBoxInside = twips(13440 + 400, 7560 + 600), caveOpening = twips(7000, 7900);
        const QPoint failurePanel = twips(4800 + 200, 2520 + 200), congratulationPanel = twips(4320 + 100, 1200 + 100);
        QCOMPARE(closed.pixelColor(errorBoxInside), QColor(0xCD, 0xDA, 0xA5));
        // The congratulation begins higher up than the door, so while it is hidden the archway
        // shows through at this spot.
        QCOMPARE(closed.pixelColor(congratulationPanel), archway.pixelColor(congratulationPanel));
        // A black dot between the factors of the first problem.
        QCOMPARE(closed.pixelColor(twips(4800 + 960 + 67, 2520 + 360 + 67)), QColor(Qt::black));
        // Kept from the closed door to be compared with the same spot once the door is open.
        const QColor tile = closed.pixelColor(caveOpening);

        QStringList answers = rightAnswers;
        answers[0] = "27";
        type(answers);
        QVERIFY(openDoor());
        const QImage failed = grabbed(cave, "zelmorin-cave-failed");
        QCOMPARE(failed.pixelColor(failurePanel), QColor(0xC0, 0xC0, 0xFF));
        QCOMPARE(failed.pixelColor(twips(4800 + 1800 + 100, 2520 + 3840 + 100)), QColor(0xFF, 0xC0, 0xC0));

        // Typed straight over the failed answers, without the restart button: a right check leads
        // from the failure panel directly to the open cave.
        type(rightAnswers);
        QVERIFY(openDoor());
        const QImage open = grabbed(cave, "zelmorin-cave-open");
        QCOMPARE(open.pixelColor(congratulationPanel), QColor(0xFF, 0xFF, 0x80));
        // The archway's light shows where the tiles stood, the chest in it.
        QVERIFY(open.pixelColor(caveOpening) != tile);
        QCOMPARE(open.pixelColor(twips(4800 + 100, 5500)), archway.pixelColor(twips(4800 + 100, 5500)));
    }
};

QTEST_MAIN(CaveTest)
#include "test_gnomes_cave.moc"
