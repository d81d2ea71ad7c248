// Every program started where there is no graphical desktop, or none at the display it
// names: one line that says so, in Russian and English, and exit code 1 instead of Qt's abort.
#include <QFile>
#include <QProcess>
#include <QTest>

// Starts each program as a child process in an environment without a usable display and checks how
// it ends and what it prints. The data slot pairs each program with two cases: an empty display
// means that DISPLAY is not set at all, otherwise it names a display that nobody serves. The test
// itself needs no display.
class NoDisplayTest : public QObject {
    Q_OBJECT
private slots:
    void saysSoAndExitsWithOne_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("display");
        // A display number no X server here serves.
        int unserved = 7391;
        // An X server keeps its socket in this folder under its display number. If X7391 exists,
        // 7392 is tried next, and so on.
        while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(unserved)))
            ++unserved;
        const QString nowhere = QStringLiteral(":%1").arg(unserved);
        const QList<std::pair<QString, QString>> programs = {
            {QStringLiteral(JOURNAL_PROGRAM), QStringLiteral("Журнал")},
            {QStringLiteral(ZELMORIN_PROGRAM), QStringLiteral("Zelmorin")},
            {QStringLiteral(BORLENDA_PROGRAM), QStringLiteral("Borlenda")},
            {QStringLiteral(TROVASK_PROGRAM), QStringLiteral("Trovask")},
        };
        for (const auto& [program, name] : programs) {
            QTest::addRow("%s, no display named", qPrintable(name)) << program << name << QString();
            QTest::addRow("%s, display unreachable", qPrintable(name)) << program << name << nowhere;
        }
    }

    void saysSoAndExitsWithOne()
    {
        QFETCH(QString, program);
        QFETCH(QString, name);
        QFETCH(QString, display);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM must go as well: a value such as "offscreen" inherited from the test run
        // would let the program start without a display.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(variable));
        if (!display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), display);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, {});
        // Also fails if the program could not be started, or if it opened its window after all and
        // kept running.
        QVERIFY(process.waitForFinished(10000));
        // Comes before the exit code, which means something only after a normal exit. An abort
        // would count as a crash.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        const QString said = QString::fromUtf8(process.readAllStandardError());
        // Exactly one line break, so a further line from Qt itself would fail the test.
        QCOMPARE(said.count(QLatin1Char('\n')), 1);
        QVERIFY2(said.startsWith(name + QStringLiteral(": нужен графический рабочий стол")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("needs a graphical desktop")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("DISPLAY")) && said.contains(QStringLiteral("WAYLAND_DISPLAY")), qPrintable(said));
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(NoDisplayTest)
#include "test_no_display.moc"
