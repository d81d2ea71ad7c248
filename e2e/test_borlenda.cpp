// Borlenda on a real X server: "Проверка" on an untouched sheet shows 15 errors, the mark
// "  2" and its message, read from the screen; "Выход" ends it with code 0, and so does
// the close box, pressed as a window manager passes it on.
#include "desktop.h"
#include "installed_set.h"

#include <QTest>
#include <forms/units.h>

using namespace e2e;
using forms::BoldItalic;
using forms::schoolbook;

class BorlendaTest : public QObject {
    Q_OBJECT
private slots:
    void borlendaChecksAnUntouchedSheet()
    {
        InstalledSet set;
        QVERIFY2(set.installed(), qPrintable(set.installLog()));
        QVERIFY2(InstalledSet::isProgram(set.borlenda()), "Borlenda is not installed");

        Desktop desktop;
        QVERIFY2(desktop.problem().isEmpty(), qPrintable(desktop.problem()));
        const pid_t borlenda = desktop.start(set.borlenda(), set.prefix());
        const std::optional<Window> sheet = desktop.waitForCaption(QStringLiteral("Borlenda."), borlenda);
        QVERIFY2(sheet, "the sheet of Borlenda did not appear");
        QCOMPARE(sheet->geometry, (Twips{1230, 420, 15330, 10515}.pixels()));

        QVERIFY(desktop.input().click(*sheet, {12120, 6600, 2775, 735})); // "Проверка"
        const QFont results = schoolbook(21.75, BoldItalic).toQFont();
        const Reading errors = desktop.waitToRead(*sheet, {9360, 4800, 855, 615}, 3, results, errorCounts(), "15");
        QVERIFY2(reads(errors, "15"), qPrintable(errors.scores));
        const Reading mark =
            desktop.waitToRead(*sheet, {12840, 4800, 855, 615}, 3, results, {"  5", "  4", "  3", "  2"}, "  2");
        QVERIFY2(reads(mark, "  2"), qPrintable(mark.scores));
        const QString message = QStringLiteral("Учи таблицу умножения!");
        const Reading said = desktop.waitToRead(
            *sheet, {6960, 5640, 7695, 615}, 0, results,
            {QStringLiteral("Отлично!  Ты справился!"), QStringLiteral("Повтори таблицу умножения! "), message},
            message);
        QVERIFY2(reads(said, message), qPrintable(said.scores));
        keepGrab(desktop.display().grab(sheet->id, QRect(QPoint(0, 0), sheet->geometry.size())),
                 "e2e-borlenda-checked");

        QVERIFY(desktop.input().click(*sheet, {12720, 9720, 2295, 615})); // "Выход"
        QCOMPARE(desktop.processes().waitForExit(borlenda, 10000), std::optional<int>(0));
    }

    void closeBoxEndsBorlenda()
    {
        InstalledSet set;
        QVERIFY2(set.installed(), qPrintable(set.installLog()));
        Desktop desktop;
        QVERIFY2(desktop.problem().isEmpty(), qPrintable(desktop.problem()));
        const pid_t borlenda = desktop.start(set.borlenda(), set.prefix());
        const std::optional<Window> sheet = desktop.waitForCaption(QStringLiteral("Borlenda."), borlenda);
        QVERIFY2(sheet, "the sheet of Borlenda did not appear");
        QCOMPARE(sheet->title, QStringLiteral("Borlenda.")); // what a window manager shows in the title bar
        // Its start over, Borlenda shows that one window and stays until it is closed.
        QVERIFY(desktop.maps().answers(sheet->id));
        QCOMPARE(desktop.display().shownWindows().size(), 1);
        QVERIFY(desktop.processes().running(borlenda));

        desktop.display().pressCloseBox(sheet->id);
        QCOMPARE(desktop.processes().waitForExit(borlenda, 10000), std::optional<int>(0));
        QVERIFY(desktop.display().waitUntilHidden(sheet->id));
        QVERIFY(desktop.display().shownWindows().isEmpty());
    }
};

QTEST_MAIN(BorlendaTest)
#include "test_borlenda.moc"
