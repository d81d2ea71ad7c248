#pragma once
// Root writes whatever a file's mode forbids, so a test of what a mode forbids, run as
// root, runs its own test function again as the unprivileged user nobody:
//
//     if (forms::testing::runningAsRoot()) {
//         QCOMPARE(forms::testing::rerunAsNobody(), 0);
//         return;
//     }
#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <unistd.h>

namespace forms::testing {

inline bool runningAsRoot() { return ::geteuid() == 0; }

// The current test function, and its data row, run by this test executable as nobody
// (util-linux's setpriv); its exit code, or -1 if it did not run to its end.
inline int rerunAsNobody()
{
    QString function = QString::fromLatin1(QTest::currentTestFunction());
    if (const char* row = QTest::currentDataTag())
        function += QLatin1Char(':') + QString::fromUtf8(row);
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                          QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                                          function});
    if (!run.waitForFinished(60000) || run.exitStatus() != QProcess::NormalExit) {
        qWarning("setpriv did not run %s as nobody", qPrintable(function));
        return -1;
    }
    return run.exitCode();
}

} // namespace forms::testing
