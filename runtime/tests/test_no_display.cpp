// Every program started where there is no graphical desktop: one line that says so, in
// Russian and English, and exit code 1 instead of Qt's abort.
#include <QProcess>
#include <QTest>

class NoDisplayTest : public QObject {
    Q_OBJECT
private slots:
    void saysSoAndExitsWithOne_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("name");
        QTest::newRow("Журнал") << QStringLiteral(JOURNAL_PROGRAM) << QStringLiteral("Журнал");
        QTest::newRow("Zelmorin") << QStringLiteral(ZELMORIN_PROGRAM) << QStringLiteral("Zelmorin");
        QTest::newRow("Borlenda") << QStringLiteral(BORLENDA_PROGRAM) << QStringLiteral("Borlenda");
        QTest::newRow("Trovask") << QStringLiteral(TROVASK_PROGRAM) << QStringLiteral("Trovask");
    }

    void saysSoAndExitsWithOne()
    {
        QFETCH(QString, program);
        QFETCH(QString, name);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(variable));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, {});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        const QString said = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(said.count(QLatin1Char('\n')), 1);
        QVERIFY2(said.startsWith(name + QStringLiteral(": нужен графический рабочий стол")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("needs a graphical desktop")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("DISPLAY")) && said.contains(QStringLiteral("WAYLAND_DISPLAY")), qPrintable(said));
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(NoDisplayTest)
#include "test_no_display.moc"
