// Zelmorin on a real X server: a click on a world arrow of the signpost opens that task
// world in the menu's place, the world's exit picture brings the signpost back, and the
// signpost's exit picture ends the program with code 0. The signpost stands in the
// taskbar and each world keeps out of it, also when entered again after a window manager
// dropped its states on hiding it.
#include "desktop.h"
#include "installed_set.h"

#include <QTest>

using namespace e2e;

namespace {

// The two areas belong to different windows: a click on arrow needs the signpost's window, a click
// on worldExit the world's own.
struct World {
    const char* tag;
    QString caption;
    Twips arrow;     // on the signpost
    Twips worldExit; // in the world
};

// Measures are in twips, 1440 to the inch, which makes 15 to a pixel at 96 dpi: 10920 is then 728
// pixels.
const QList<World> worlds{
    {"gnomes' cave", QStringLiteral("В пещере у гномов"), {10920, 6960, 5355, 1365}, {12600, 8640, 2400, 1095}},
    {"dragon's dungeon", QStringLiteral("Подземелье дракона"), {11400, 5280, 6000, 1395}, {14760, 240, 2280, 1215}},
    {"elves' comparisons", QStringLiteral("В гостях у эльфов"), {10800, 3840, 5355, 1365}, {14760, 480, 2280, 1215}},
};

const QString signpost = QStringLiteral("Главное меню");
const Twips signpostExit{12480, 8760, 2880, 1095};
// The window state by which the window manager specification (EWMH) keeps a window off the
// taskbar.
const char* const skipTaskbar = "_NET_WM_STATE_SKIP_TASKBAR";

} // namespace

class ZelmorinTest : public QObject {
    Q_OBJECT
private slots:
    void zelmorinOpensAWorldAndReturns_data()
    {
        QTest::addColumn<int>("world");
        // The row carries an index, since a World could not be a test column without being
        // registered as a metatype. The test looks the entry up again by that index.
        for (int n = 0; n < worlds.size(); ++n)
            QTest::newRow(worlds[n].tag) << n;
    }

    void zelmorinOpensAWorldAndReturns()
    {
        QFETCH(int, world);
        InstalledSet set;
        QVERIFY2(set.installed(), qPrintable(set.installLog()));
        QVERIFY2(InstalledSet::isProgram(set.zelmorin()), "Zelmorin is not installed");

        Desktop desktop;
        QVERIFY2(desktop.problem().isEmpty(), qPrintable(desktop.problem()));
        const pid_t zelmorin = desktop.start(set.zelmorin(), set.prefix());
        const std::optional<Window> menu = desktop.waitForCaption(signpost, zelmorin);
        QVERIFY2(menu, "the signpost of Zelmorin did not appear");
        keepGrab(desktop.display().grab(menu->id, QRect(QPoint(0, 0), menu->geometry.size())), "e2e-zelmorin-menu");

        QVERIFY(desktop.input().click(*menu, worlds[world].arrow));
        const std::optional<Window> shown = desktop.waitForCaption(worlds[world].caption, zelmorin);
        QVERIFY2(shown, qPrintable(worlds[world].caption + " did not open"));
        // The world is awaited first and the menu's hiding second, so the check does not depend on
        // which of the two the program does first.
        QVERIFY(desktop.display().waitUntilHidden(menu->id));

        QVERIFY(desktop.input().click(*shown, worlds[world].worldExit));
        QVERIFY2(desktop.waitForCaption(signpost, zelmorin), "the signpost did not come back");
        QVERIFY(desktop.display().waitUntilHidden(shown->id));

        // Uses the window recorded at the start. The test thus relies on the signpost coming back
        // as the same X window at the same place.
        QVERIFY(desktop.input().click(*menu, signpostExit));
        // Comparing the optional itself covers both failures: an empty result for a program still
        // running, and a code other than 0.
        QCOMPARE(desktop.processes().waitForExit(zelmorin, 10000), std::optional<int>(0));
    }

    void worldsKeepOutOfTheTaskbar()
    {
        InstalledSet set;
        QVERIFY2(set.installed(), qPrintable(set.installLog()));
        Desktop desktop;
        QVERIFY2(desktop.problem().isEmpty(), qPrintable(desktop.problem()));
        const pid_t zelmorin = desktop.start(set.zelmorin(), set.prefix());
        const std::optional<Window> menu = desktop.waitForCaption(signpost, zelmorin);
        QVERIFY2(menu, "the signpost of Zelmorin did not appear");
        // Checked before the first click, while the signpost is the window on show. It also proves
        // that the state is not simply set on every window.
        QVERIFY2(!desktop.display().hasState(menu->id, skipTaskbar), "the signpost keeps out of the taskbar");

        // Three worlds with two visits each make six round trips in one process, so state left by
        // one world is carried into the next.
        for (const World& world : worlds)
            for (const char* visit : {"first", "again"}) {
                QVERIFY(desktop.input().click(*menu, world.arrow));
                const std::optional<Window> shown = desktop.waitForCaption(world.caption, zelmorin);
                QVERIFY2(shown, qPrintable(world.caption + " did not open"));
                QVERIFY(desktop.display().waitUntilHidden(menu->id));
                // Read only after the signpost is hidden, when the change of windows is complete.
                QVERIFY2(desktop.display().hasState(shown->id, skipTaskbar),
                         qPrintable(QStringLiteral("\"%1\" stands in the taskbar (%2 visit)").arg(world.caption, visit)));
                QVERIFY(desktop.input().click(*shown, world.worldExit));
                QVERIFY(desktop.display().waitUntilHidden(shown->id));
                QVERIFY2(desktop.waitForCaption(signpost, zelmorin), "the signpost did not come back");
                // Strips the states from the hidden window, as some window managers do. The
                // "again" visit then passes only if the program sets the state anew on showing;
                // having set it once at creation is not enough. It must come after the wait for
                // hiding, or it would act on a window still in use.
                desktop.display().dropStates(shown->id);
            }

        QVERIFY(desktop.input().click(*menu, signpostExit));
        const std::optional<int> code = desktop.processes().waitForExit(zelmorin, 10000);
        QVERIFY2(code, "the exit picture did not end the program");
        QCOMPARE(*code, 0);
    }
};

QTEST_MAIN(ZelmorinTest)
#include "test_zelmorin.moc"
