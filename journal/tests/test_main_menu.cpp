// The main menu: its window and controls as the form table gives them, the tab order,
// the exit, and the start-mode check at start.
#include "form_testing.h"
#include "journal_form.h"
#include "main_menu.h"
#include "program_forms.h"

#include <forms/command_button.h>
#include <forms/label.h>
#include <forms/program.h>

#include <memory>
#include <testing/scripted_dialogs.h>

using namespace forms;
using namespace journal::testing;

// Runs the menu over a program folder made for each test and checks its look, its click targets
// and its ways out. A hook installed by init() records the exit code in endedWith, so a test can
// see the program end. The start-mode tests write or damage the flag file first and only then
// build the forms, because the menu's load reads the flag and decides whether the menu or the
// journal shows.
class MainMenuTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder;
    // -1 until the hook runs; a proper end gives 0.
    int endedWith = -1;

private slots:
    void init()
    {
        // The folder first: it puts a hook of its own in place.
        folder = std::make_unique<ProgramFolder>();
        endedWith = -1;
        testing::setEndProgramHook([this](int code) { endedWith = code; });
    }

    void windowAsTheTableGivesIt()
    {
        journal::Forms forms;
        journal::Form1& menu = forms.menu();
        menu.showForm();
        QVERIFY(menu.isVisible());
        QCOMPARE(menu.windowTitle(), QStringLiteral("Главное меню"));
        QCOMPARE(menu.geometry(), QRect(207, 80, 798, 542));
        QCOMPARE(menu.font().family(), QStringLiteral("C059"));
        QCOMPARE(menu.font().pixelSize(), 16);
        QVERIFY(menu.font().bold() && menu.font().italic());
        QVERIFY(!menu.windowIcon().isNull());

        struct Expected {
            const char* name;
            QString caption;
            QRect place;
            QColor back;
            // Font size in pixels, set per button: 24 or 27 on three of them, while Command2 has
            // the form's own 16.
            int pixels;
        };
        const Expected buttons[] = {
            {"Command3", QStringLiteral("Задание 1"), QRect(208, 216, 153, 41), QColor(0xFF, 0xFF, 0xC0), 24},
            {"Command4", QStringLiteral("Задание 2"), QRect(208, 264, 153, 41), QColor(0xFF, 0xC0, 0x80), 24},
            {"Command1", QStringLiteral("Журнал"), QRect(344, 464, 193, 57), QColor(0xFF, 0x80, 0xFF), 27},
            {"Command2", QStringLiteral("Выход"), QRect(648, 24, 121, 33), QColor(0x80, 0xFF, 0x80), 16},
        };
        for (const Expected& e : buttons) {
            auto* button = control<CommandButton>(&menu, e.name);
            QCOMPARE(button->caption(), e.caption);
            QCOMPARE(button->geometry(), e.place);
            QCOMPARE(button->palette().color(QPalette::Button), e.back);
            QCOMPARE(button->font().pixelSize(), e.pixels);
            QCOMPARE(button->font().family(), QStringLiteral("C059"));
        }
        auto* heading = control<Label>(&menu, "Label1");
        QCOMPARE(heading->caption(), QStringLiteral("Kestavol"));
        QCOMPARE(heading->geometry(), QRect(112, 128, 353, 129));
        QCOMPARE(heading->font().pixelSize(), 32);
    }

    void testButtonLiesOverTheHeading()
    {
        journal::Forms forms;
        journal::Form1& menu = forms.menu();
        menu.showForm();
        // Where the two overlap, a click reaches the button.
        const QPoint overlap(250, 240);
        // Label1 covers x 112 to 464 and y 128 to 256, Command3 x 208 to 360 and y 216 to 256, so
        // the point 250,240 lies in both; childAt() gives the one on top.
        QVERIFY(control<Label>(&menu, "Label1")->geometry().contains(overlap));
        QCOMPARE(menu.childAt(overlap), control<CommandButton>(&menu, "Command3"));
    }

    void tabOrderStartsOnTheJournalButton()
    {
        journal::Forms forms;
        forms.menu().showForm();
        // Five steps for four buttons: the last one comes back to Command1, which shows that the
        // round closes and has no other stop.
        QCOMPARE(tabWalk(&forms.menu(), 5), (QStringList{"Command1", "Command2", "Command3", "Command4", "Command1"}));
    }

    void exitEndsTheProgram()
    {
        journal::Forms forms;
        journal::Form1& menu = forms.menu();
        menu.showForm();
        auto* exit = control<CommandButton>(&menu, "Command2");
        QTest::mouseClick(exit, Qt::LeftButton, {}, exit->rect().center());
        QCOMPARE(endedWith, 0);
    }

    void closeBoxEndsTheProgram()
    {
        journal::Forms forms;
        journal::Form1& menu = forms.menu();
        menu.showForm();
        menu.close();
        QCOMPARE(endedWith, 0);
    }

    // Only a first line that is exactly "0" counts. Further lines and a missing line break don't
    // matter, but a blank on either side does, and a "0" on the second line is not looked at.
    void startMode_data()
    {
        QTest::addColumn<QByteArray>("flag");
        QTest::addColumn<bool>("zero");
        QTest::newRow("0") << QByteArray("0\r\n") << true;
        QTest::newRow("0 and further lines") << QByteArray("0\r\n1\r\nword\r\n") << true;
        QTest::newRow("0 without a line break") << QByteArray("0") << true;
        QTest::newRow("1") << QByteArray("1\r\n") << false;
        QTest::newRow("empty first line") << QByteArray("\r\n0\r\n") << false;
        QTest::newRow("word") << QByteArray("word\r\n") << false;
        QTest::newRow("blank before") << QByteArray(" 0\r\n") << false;
        QTest::newRow("blank after") << QByteArray("0 \r\n") << false;
    }

    void startMode()
    {
        QFETCH(QByteArray, flag);
        QFETCH(bool, zero);
        writeBytes(folder->file("Quobra/Dremp.dat"), flag);
        // The check is first asked by itself, then through the menu's load, so a wrong answer can
        // be told from a wrong use of it.
        QCOMPARE(journal::Form1::startModeZero(), zero);
        testing::ScriptedDialogs dialogs;
        journal::Forms forms;
        forms.menu().showForm();
        // Start mode "0" opens the journal in the menu's place.
        QCOMPARE(forms.menu().isVisible(), !zero);
        QCOMPARE(forms.journal().isVisible(), zero);
        // Neither mode may put up a dialog on the way.
        QVERIFY(dialogs.shown.isEmpty());
    }

    void unreadableFlagGivesTheMenu_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("missing file") << "file";
        QTest::newRow("missing folder") << "folder";
        QTest::newRow("zero bytes") << "empty";
    }

    // A flag that can't be read counts as a normal start: the menu shows, and no dialog appears.
    void unreadableFlagGivesTheMenu()
    {
        QFETCH(QString, damage);
        const QString flag = folder->file("Quobra/Dremp.dat");
        if (damage == "file")
            QFile::remove(flag);
        else if (damage == "folder")
            QDir(folder->file("Quobra")).removeRecursively();
        else
            writeBytes(flag, {});
        testing::ScriptedDialogs dialogs;
        journal::Forms forms;
        forms.menu().showForm();
        QVERIFY(forms.menu().isVisible());
        QVERIFY(dialogs.shown.isEmpty());
    }

    void grabShowsTheButtonsOnThePicture()
    {
        journal::Forms forms;
        forms.menu().showForm();
        const QImage shot = grabbed(&forms.menu(), "journal-main-menu");
        QCOMPARE(shot.size(), QSize(798, 542));
        // Inside each button, away from its caption, its back colour shows.
        QCOMPARE(shot.pixelColor(212, 250), QColor(0xFF, 0xFF, 0xC0));
        // Command1 spans x 344 to 536 and y 464 to 520, so 350,515 is 6 pixels in from the left
        // and 5 above its last row, a corner the caption doesn't reach. In the same way 652,52 is
        // 4 pixels in from the left and bottom of Command2.
        QCOMPARE(shot.pixelColor(350, 515), QColor(0xFF, 0x80, 0xFF));
        QCOMPARE(shot.pixelColor(652, 52), QColor(0x80, 0xFF, 0x80));
    }
};

QTEST_MAIN(MainMenuTest)
#include "test_main_menu.moc"
