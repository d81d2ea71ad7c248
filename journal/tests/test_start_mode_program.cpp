// Start mode from the built program itself: Журнал is started as a process on an X server
// of its own, with a copy of itself beside a temporary data tree, and its windows are
// looked for from outside, as a pupil would see them.
#include "form_testing.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

using namespace journal::testing;

namespace {

QString display;
QProcess xServer;

QProcessEnvironment onTheXServer()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    return environment;
}

// The ids of the mapped windows whose caption is exactly this.
QStringList shownWindows(const QString& caption)
{
    QProcess search;
    search.setProcessEnvironment(onTheXServer());
    search.start("xdotool", {"search", "--onlyvisible", "--name", "^" + caption + "$"});
    search.waitForFinished(5000);
    return QString::fromUtf8(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

bool waitForWindow(const QString& caption)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 15000) {
        if (!shownWindows(caption).isEmpty())
            return true;
        QTest::qWait(50);
    }
    return false;
}

bool xdotool(const QStringList& arguments)
{
    QProcess run;
    run.setProcessEnvironment(onTheXServer());
    run.start("xdotool", arguments);
    return run.waitForFinished(5000) && run.exitCode() == 0;
}

} // namespace

class StartModeProgramTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("Xvfb and xdotool are needed (scripts/install-deps installs them)");
        // The server picks a free display itself and tells its number once it is ready.
        xServer.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        QVERIFY(xServer.waitForStarted());
        QElapsedTimer clock;
        clock.start();
        while (!xServer.canReadLine() && clock.elapsed() < 10000)
            xServer.waitForReadyRead(100);
        const QByteArray number = xServer.readLine().trimmed();
        QVERIFY2(!number.isEmpty(), "Xvfb gave no display");
        display = ":" + QString::fromLatin1(number);
    }

    void cleanupTestCase()
    {
        if (xServer.state() != QProcess::NotRunning) {
            xServer.terminate();
            xServer.waitForFinished(5000);
        }
    }

    void startMode_data()
    {
        QTest::addColumn<QByteArray>("flag");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("notShown");
        QTest::newRow("0: the journal") << QByteArray("0\r\n") << "Журнал" << "Главное меню";
        QTest::newRow("1: the menu") << QByteArray("1\r\n") << "Главное меню" << "Журнал";
    }

    void startMode()
    {
        QFETCH(QByteArray, flag);
        QFETCH(QString, shown);
        QFETCH(QString, notShown);
        ProgramFolder folder;
        writeBytes(folder.file("Quobra/Dremp.dat"), flag);
        const QString program = folder.file("Журнал");
        QVERIFY(QFile::copy(QStringLiteral(JOURNAL_PROGRAM), program));

        QProcess journal;
        journal.setProcessEnvironment(onTheXServer());
        journal.setProcessChannelMode(QProcess::ForwardedChannels);
        journal.start(program, {});
        QVERIFY(journal.waitForStarted());
        QVERIFY2(waitForWindow(shown), qPrintable(shown + " never showed"));
        QTest::qWait(300);
        QCOMPARE(shownWindows(shown).size(), 1);
        QVERIFY(shownWindows(notShown).isEmpty());
        QCOMPARE(journal.state(), QProcess::Running);

        if (flag.startsWith('0')) {
            // "Главное меню" leads to the menu: the journal's client area stands at 148,41
            // (no window manager here), the button's middle at 872,268 inside it.
            QVERIFY(xdotool({"mousemove", "--sync", "1020", "309", "click", "1"}));
            QVERIFY(waitForWindow("Главное меню"));
            QTest::qWait(300);
            QVERIFY(shownWindows("Журнал").isEmpty());
        }
        journal.terminate();
        QVERIFY(journal.waitForFinished(5000));
    }
};

QTEST_GUILESS_MAIN(StartModeProgramTest)
#include "test_start_mode_program.moc"
