// The real boxes belong to the form that asked for them, whichever window is active:
// centred on it and under its icon.
#include <forms/command_button.h>
#include <forms/dialogs.h>
#include <forms/failure.h>
#include <forms/form.h>
#include <forms/program.h>

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTest>
#include <QTimer>

using namespace forms;

// Opens each kind of real box from a button's handler while a different window is active, and
// compares the box's parent, icon and place with those of the button's form.
class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        testing::resetProgramEnded();
        testing::setEndProgramHook([](int) {});
    }

    void aBoxIsCentredOnItsFormWhileAnotherWindowIsActive_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"message", "confirm", "input", "failure"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    // Each row presses the same button, whose handler asks for one kind of box. The failure row
    // throws instead, so its box comes from the event boundary, which has to find the form from
    // the button.
    void aBoxIsCentredOnItsFormWhileAnotherWindowIsActive()
    {
        QFETCH(QString, kind);
        Form form({QStringLiteral("Задание"), 600, 600, 6000, 6000});
        auto& button = (new CommandButton(&form, "Command1", QStringLiteral("Пуск")))->at(0, 0, 1500, 600);
        button.onClick([&] {
            if (kind == "message")
                dialogs().message(&button, QStringLiteral("Выбери свой номер"));
            else if (kind == "confirm")
                dialogs().confirm(&button, QStringLiteral("Вы хотите отчистить все поля?"), QStringLiteral("Отчистка"));
            else if (kind == "input")
                dialogs().input(&button, QStringLiteral("Введите пароль"), true);
            else
                throw Failure(QStringLiteral("Не удалось прочитать файл"));
        });
        // An icon made here has a cache key of its own, so equal keys below mean that the box
        // shows this very icon.
        QPixmap gnome(16, 16);
        gnome.fill(Qt::red);
        form.setWindowIcon(QIcon(gnome));
        form.showForm();
        QWidget other;
        other.setGeometry(480, 480, 300, 300);
        other.show();
        other.activateWindow();
        // The other window must really be active before the click, or a box that simply followed
        // the active window could pass.
        QVERIFY(QTest::qWaitForWindowActive(&other));

        // These values stay as they are if no box appears, and the comparison of the parent then
        // fails.
        QWidget* parent = nullptr;
        QPoint boxCentre;
        qint64 icon = 0;
        // Set before the click, which does not return while the box is open. The box is measured
        // while it still exists, and closing it ends the wait.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            parent = box->parentWidget();
            boxCentre = box->geometry().center();
            icon = box->windowIcon().cacheKey();
            box->close();
        });
        button.click();
        QCOMPARE(parent, &form);
        QCOMPARE(icon, form.windowIcon().cacheKey());
        // With the form's centre at (240, 240) and the box's at (245, 205) the offset is (5, -35),
        // which is within the 12 pixels across and 42 up or down.
        const QPoint offCentre = boxCentre - form.geometry().center();
        // Qt allows for a title bar it cannot see offscreen: up to 40 pixels higher.
        QVERIFY2(qAbs(offCentre.x()) <= 12 && qAbs(offCentre.y()) <= 42,
                 qPrintable(QStringLiteral("%1 pixels across, %2 down from the form's centre").arg(offCentre.x()).arg(offCentre.y())));
    }
};

QTEST_MAIN(DialogsTest)
#include "test_dialogs.moc"
