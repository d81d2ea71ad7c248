// Zelmorin on a real X server: a click on a world arrow of the signpost opens that task
// world in the menu's place, the world's exit picture brings the signpost back, and the
// signpost's exit picture ends the program with code 0.
#include "desktop.h"
#include "installed_set.h"

#include <QtTest>

using namespace e2e;

Q_DECLARE_METATYPE(e2e::Twips)

class ZelmorinTest : public QObject {
    Q_OBJECT
private slots:
    void zelmorinOpensAWorldAndReturns_data()
    {
        QTest::addColumn<Twips>("arrow");
        QTest::addColumn<QString>("world");
        QTest::addColumn<Twips>("worldExit");
        QTest::newRow("gnomes' cave") << Twips{10920, 6960, 5355, 1365} << "В пещере у гномов"
                                      << Twips{12600, 8640, 2400, 1095};
        QTest::newRow("dragon's dungeon")
            << Twips{11400, 5280, 6000, 1395} << "Подземелье дракона" << Twips{14760, 240, 2280, 1215};
        QTest::newRow("elves' comparisons")
            << Twips{10800, 3840, 5355, 1365} << "В гостях у эльфов" << Twips{14760, 480, 2280, 1215};
    }

    void zelmorinOpensAWorldAndReturns()
    {
        QFETCH(Twips, arrow);
        QFETCH(QString, world);
        QFETCH(Twips, worldExit);
        InstalledSet set;
        QVERIFY2(set.installed(), qPrintable(set.installLog()));
        QVERIFY2(InstalledSet::isProgram(set.zelmorin()), "Zelmorin is not installed");

        Desktop desktop;
        QVERIFY2(desktop.problem().isEmpty(), qPrintable(desktop.problem()));
        const pid_t zelmorin = desktop.start(set.zelmorin(), set.prefix());
        const std::optional<Window> menu = desktop.waitForCaption(QStringLiteral("Главное меню"), zelmorin);
        QVERIFY2(menu, "the signpost of Zelmorin did not appear");
        keepGrab(desktop.display().grab(menu->id, QRect(QPoint(0, 0), menu->geometry.size())), "e2e-zelmorin-menu");

        QVERIFY(desktop.input().click(*menu, arrow));
        const std::optional<Window> shown = desktop.waitForCaption(world, zelmorin);
        QVERIFY2(shown, qPrintable(world + " did not open"));
        QVERIFY(desktop.display().waitUntilHidden(menu->id));

        QVERIFY(desktop.input().click(*shown, worldExit));
        QVERIFY2(desktop.waitForCaption(QStringLiteral("Главное меню"), zelmorin), "the signpost did not come back");
        QVERIFY(desktop.display().waitUntilHidden(shown->id));

        QVERIFY(desktop.input().click(*menu, {12480, 8760, 2880, 1095})); // the signpost's "Выход"
        QCOMPARE(desktop.processes().waitForExit(zelmorin, 10000), std::optional<int>(0));
    }
};

QTEST_MAIN(ZelmorinTest)
#include "test_zelmorin.moc"
