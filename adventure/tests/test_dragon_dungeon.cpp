// The dragon's dungeon: the problem and its expression row as the form gives them, the
// check's two messages, the red 5 that stays, and the dungeon's two looks.
#include "dragon_dungeon.h"
#include "entered_world.h"

#include <forms/command_button.h>
#include <forms/label.h>
#include <forms/picture_box.h>
#include <forms/pictures.h>
#include <forms/text_box.h>

using namespace forms;
using namespace worldtesting;

namespace {

// Counts the clearly red pixels of an area. QRect's bottom() and right() are the last row and
// column inside it, so both loops include them.
int redPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The comparison adds 1 or 0. Pure red passes, while the panel's grey D9D9D9 fails,
            // its green and blue of 217 being far above 70.
            count += c.red() > 180 && c.green() < 70 && c.blue() < 70;
        }
    return count;
}

} // namespace

// Qt Test runs init() before and cleanup() after each test, and for checkedRow() around each data
// row, so no test sees what another typed.
class DungeonTest : public QObject {
    Q_OBJECT

    EnteredWorld world;
    // Owned by the Forms inside world: cleanup() destroys it, and init() sets the pointer anew.
    adventure::Form3* dungeon = nullptr;

    // Counts from 0 while the names count from 1: box(3) is Text4.
    TextBox* box(int i) { return control<TextBox>(dungeon, QStringLiteral("Text%1").arg(i + 1).toUtf8()); }
    QWidget* part(const char* name) { return control(dungeon, name); }
    QStringList message() { return control<PictureBox>(dungeon, "Picture1")->printed(); }
    bool markShown() { return part("Image1")->isVisible(); }

    void type(const QStringList& row)
    {
        for (int i = 0; i < 4; ++i) {
            // Emptied first, so that a test can type a second row over an earlier one.
            box(i)->clear();
            typeText(box(i), row[i]);
        }
    }

    // Hands the result back for the test to verify, since a QVERIFY in here would leave only this
    // helper and let the test run on.
    [[nodiscard]] bool pressCheck() { return click(part("Command2")); }

private slots:
    void init()
    {
        world.enter("Image3");
        // Gives the form that the click on the arrow created. Had the click failed, a new form
        // would be created here without being shown, and the next check would catch it.
        dungeon = &world.forms().dungeon();
        QVERIFY(dungeon->isVisible());
    }

    void cleanup() { world.end(); }

    void atStart()
    {
        QCOMPARE(QApplication::focusWidget(), box(0));
        QVERIFY(message().isEmpty());
        QVERIFY(!markShown());
        for (int i = 0; i < 4; ++i)
            QVERIFY(box(i)->text().isEmpty());
    }

    void problemText()
    {
        auto* heading = control<Label>(dungeon, "Label1");
        QCOMPARE(heading->caption(), QStringLiteral("Помогите Дракончику") + QString(9, ' ') + QStringLiteral("решить задачу."));
        auto* problem = control<Label>(dungeon, "Label2");
        const QString text = problem->caption();
        // Counts the blanks too, so the length catches a lost or added blank that the three
        // fragments below don't cover.
        QCOMPARE(text.size(), 185);
        QVERIFY(text.startsWith(QStringLiteral(" Дракоша  очень  любит фрукты.  За  завтраком")));
        QVERIFY(text.endsWith(QStringLiteral("нашему") + QString(12, ' ') + QStringLiteral("Дракончику на завтрак?")));
        QVERIFY(text.contains(QStringLiteral("съедает   по  5  килограммов  фруктов.  Сколько килограммов фруктов  требуется")));
        // The form's twips divided by 15: 840, 2040, 8175, 3135 give 56, 136, 545, 209.
        QCOMPARE(problem->geometry(), QRect(56, 136, 545, 209));
        // Points become pixels at 96 to the inch: 20.25 * 96 / 72 = 27. The heading sets no font
        // of its own and has the form's 21.75 points, which give 29.
        QCOMPARE(problem->font().pixelSize(), 27);
        QCOMPARE(heading->font().pixelSize(), 29);
    }

    // Left to right: Text1 Text2 Text3 "=" Text4 "(кг)", the line beneath.
    void expressionRow()
    {
        const struct { const char* name; QRect place; } row[] = {
            {"Text1", {128, 360, 49, 42}}, {"Text2", {184, 360, 49, 42}}, {"Text3", {240, 360, 49, 42}},
            {"Label3", {304, 360, 25, 33}}, {"Text4", {344, 360, 65, 42}}, {"Label4", {416, 360, 57, 33}}};
        for (const auto& r : row)
            QCOMPARE(part(r.name)->geometry(), r.place);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(box(i)->alignment(), Qt::AlignCenter);
            QCOMPARE(box(i)->palette().color(QPalette::Base), QColor(0xD9, 0xD9, 0xD9));
        }
        QCOMPARE(control<Label>(dungeon, "Label3")->caption(), QStringLiteral("="));
        QCOMPARE(control<Label>(dungeon, "Label4")->caption(), QStringLiteral("(кг)"));
        QVERIFY(part("Line1")->geometry().contains(QRect(120, 408, 352, 1)));
        QCOMPARE(part("Image1")->geometry(), QRect(408, 424, 91, 114));
        QCOMPARE(control<CommandButton>(dungeon, "Command2")->caption(), QStringLiteral("Проверка"));
    }

    void checkedRow_data()
    {
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<bool>("right");
        QTest::newRow("all empty") << QStringList{"", "", "", ""} << false;
        QTest::newRow("factors swapped") << QStringList{"3", "*", "5", "15"} << false;
        // This row and the next three put another sign in the second box; only the asterisk is
        // accepted.
        QTest::newRow("Cyrillic х") << QStringList{"5", QStringLiteral("х"), "3", "15"} << false;
        QTest::newRow("Latin x") << QStringList{"5", "x", "3", "15"} << false;
        QTest::newRow("middle dot") << QStringList{"5", QStringLiteral("·"), "3", "15"} << false;
        QTest::newRow("cross") << QStringList{"5", QStringLiteral("×"), "3", "15"} << false;
        QTest::newRow("blank before") << QStringList{" 5", "*", "3", "15"} << false;
        QTest::newRow("blank after") << QStringList{"5", "*", "3 ", "15"} << false;
        // Equal to 15 as a number but not as text, which shows that the texts are compared.
        QTest::newRow("leading zero") << QStringList{"5", "*", "3", "015"} << false;
        QTest::newRow("value with its unit") << QStringList{"5", "*", "3", QStringLiteral("15кг")} << false;
        QTest::newRow("value with its unit in brackets") << QStringList{"5", "*", "3", QStringLiteral("15 (кг)")} << false;
        QTest::newRow("right") << QStringList{"5", "*", "3", "15"} << true;
    }

    void checkedRow()
    {
        QFETCH(QStringList, row);
        QFETCH(bool, right);
        type(row);
        QVERIFY(pressCheck());
        // The list must hold exactly one entry, so a leftover or doubled message fails as well.
        QCOMPARE(message(), QStringList{right ? QStringLiteral("Спасибо! Ты молодец!") : QStringLiteral("Есть ошибки!")});
        QCOMPARE(markShown(), right);
        // Checking must not alter what the pupil typed, whether right or wrong.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(box(i)->text(), row[i]);
    }

    void repeatedCheckPrintsOnce()
    {
        type({"5", "*", "3", "15"});
        QVERIFY(pressCheck());
        // The second press is the point: if check() didn't clear the message first, the list would
        // hold the praise twice.
        QVERIFY(pressCheck());
        QCOMPARE(message(), QStringList{QStringLiteral("Спасибо! Ты молодец!")});
        type({"5", "*", "3", "16"});
        QVERIFY(pressCheck());
        QVERIFY(pressCheck());
        QCOMPARE(message(), QStringList{QStringLiteral("Есть ошибки!")});
    }

    void theRedFiveStays()
    {
        // The row must be solved first to bring up the mark; only then can the wrong value show
        // that the mark outlasts it.
        type({"5", "*", "3", "15"});
        QVERIFY(pressCheck());
        // Selecting the 15 makes the typed 20 replace it instead of joining it.
        box(3)->selectAll();
        typeText(box(3), "20");
        QVERIFY(pressCheck());
        QCOMPARE(message(), QStringList{QStringLiteral("Есть ошибки!")});
        QVERIFY(markShown());
        // Leaves by the exit picture and comes back by the arrow. The pointer stays valid in
        // between, because the world is only hidden.
        QVERIFY(click(part("Image17")));
        QVERIFY(click(control(&world.forms().menu(), "Image3")));
        QVERIFY(markShown());
        QCOMPARE(message(), QStringList{QStringLiteral("Есть ошибки!")});
        QCOMPARE(box(3)->text(), QStringLiteral("20"));
        QVERIFY(part("Command2")->isVisible() && part("Command2")->isEnabled());
    }

    void tabOrder()
    {
        // The application reports a focus widget only while one of its windows is active, and the
        // loop depends on that.
        QVERIFY(activate(dungeon));
        QStringList visited;
        // Six stops but seven rounds: the name is noted before Tab is pressed, so the last round
        // shows that the chain wraps to Text1.
        for (int i = 0; i < 7; ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, (QStringList{"Text1", "Text2", "Text3", "Text4", "Picture1", "Command2", "Text1"}));
    }

    void grabs()
    {
        const QImage unsolved = maximizedGrab(dungeon, "zelmorin-dungeon-unsolved");
        const QImage& dragon = picture(QStringLiteral("dragon"));
        const QRect markPlace(408, 424, 91, 114), messagePlace(48, 464, 345, 57);
        // The hidden mark must leave the picture untouched beneath it. The copy is converted first
        // because images of different formats never compare equal.
        QCOMPARE(unsolved.copy(markPlace), dragon.copy(markPlace).convertToFormat(unsolved.format()));
        // The form's back colour 0x00375E71 holds red in its lowest byte, hence 71, 5E, 37 here.
        QCOMPARE(unsolved.pixelColor(1500, 300), QColor(0x71, 0x5E, 0x37));
        // The message area blends into the grey panel of the picture.
        const QPoint messageSpot = messagePlace.center();
        QCOMPARE(unsolved.pixelColor(messageSpot), QColor(0xD9, 0xD9, 0xD9));
        QCOMPARE(dragon.pixelColor(messageSpot), QColor(0xD9, 0xD9, 0xD9));

        type({"5", "*", "3", "15"});
        QVERIFY(pressCheck());
        const QImage solved = grabbed(dungeon, "zelmorin-dungeon-solved");
        // The mark's place has 91 * 114 = 10374 pixels, so about a tenth of them must be red.
        QVERIFY(redPixels(solved, markPlace) > 1000);
        QVERIFY(redPixels(solved, messagePlace) > 100);
        // With no red here before the check, the red counted after it must come from the printed
        // message.
        QCOMPARE(redPixels(unsolved, messagePlace), 0);
    }
};

QTEST_MAIN(DungeonTest)
#include "test_dragon_dungeon.moc"
