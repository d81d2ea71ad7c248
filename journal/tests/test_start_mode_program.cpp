// The built program itself, installed into a temporary folder by cmake --install and
// started as a process on an X server of its own; its windows are looked for from
// outside, as a pupil would see them.
#include "form_testing.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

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
        QTest::addColumn<QByteArray>("flag"); // empty: no flag file at all
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("notShown");
        QTest::newRow("0: the journal") << QByteArray("0\r\n") << "Журнал" << "Главное меню";
        QTest::newRow("as installed: the menu") << QByteArray("1\r\n") << "Главное меню" << "Журнал";
        QTest::newRow("no flag file: the menu") << QByteArray() << "Главное меню" << "Журнал";
    }

    void startMode()
    {
        QFETCH(QByteArray, flag);
        QFETCH(QString, shown);
        QFETCH(QString, notShown);
        QTemporaryDir prefix;
        QProcess install;
        install.start(QStringLiteral(CMAKE_EXECUTABLE), {"--install", QStringLiteral(BUILD_DIR), "--prefix", prefix.path()});
        QVERIFY(install.waitForFinished(60000) && install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0);
        const QString flagFile = prefix.filePath("Журнал/Quobra/Dremp.dat");
        QCOMPARE(readBytes(flagFile), QByteArray("1\r\n"));
        if (flag.isEmpty())
            QVERIFY(QFile::remove(flagFile));
        else
            writeBytes(flagFile, flag);

        QProcess journal;
        journal.setProcessEnvironment(onTheXServer());
        journal.start(prefix.filePath("Журнал/Журнал"), {});
        QVERIFY(journal.waitForStarted());
        QVERIFY2(waitForWindow(shown), qPrintable(shown + " never showed"));
        QTest::qWait(300);
        QCOMPARE(shownWindows(shown).size(), 1);
        QVERIFY(shownWindows(notShown).isEmpty());
        QCOMPARE(journal.state(), QProcess::Running);

        if (shown == "Журнал") {
            // "Главное меню" leads to the menu: the journal's client area stands at 148,41
            // (no window manager here), the button's middle at 872,268 inside it.
            QVERIFY(xdotool({"mousemove", "--sync", "1020", "309", "click", "1"}));
            QVERIFY(waitForWindow("Главное меню"));
            QTest::qWait(300);
            QVERIFY(shownWindows("Журнал").isEmpty());
        }
        // The menu's "Выход": its client area at 207,80, the button's middle at 708,40 inside it.
        QVERIFY(xdotool({"mousemove", "--sync", "915", "120", "click", "1"}));
        QVERIFY(journal.waitForFinished(5000));
        QCOMPARE(journal.exitStatus(), QProcess::NormalExit);
        QCOMPARE(journal.exitCode(), 0);
        const QString errors = QString::fromUtf8(journal.readAllStandardError());
        QCOMPARE(errors.contains(flagFile + ": файл не найден"), flag.isEmpty());
    }
};

QTEST_GUILESS_MAIN(StartModeProgramTest)
#include "test_start_mode_program.moc"
