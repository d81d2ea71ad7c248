/*
 * Runs the current test function a second time in a child process under the user nobody, and hands
 * its exit code back to the calling test. The executable is copied to a temporary folder that
 * nobody can enter, a private runtime folder is made beside it, and setpriv changes the user
 * before starting the copy. The caller has to be root, since both chown and the change of user
 * need it.
 */
#include "unprivileged.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace forms::testing {

bool runningAsRoot() { return ::geteuid() == 0; }

int rerunAsNobody()
{
    // Qt Test accepts a function name, or function:row for a single data row, as a command line
    // argument.
    QString function = QString::fromLatin1(QTest::currentTestFunction());
    if (const char* row = QTest::currentDataTag())
        function += QLatin1Char(':') + QString::fromUtf8(row);

    // The build tree may lie below a folder only root may enter (a clone in /root): nobody
    // runs a copy of the executable from a folder of its own, with its own runtime folder.
    const passwd* nobody = ::getpwnam("nobody");
    // QTemporaryDir makes its folder for the owner alone, hence the chmod to 0755. The folder is
    // deleted when this function returns, after the child has been waited for.
    QTemporaryDir place;
    if (!nobody || !place.isValid() || ::chmod(QFile::encodeName(place.path()).constData(), 0755) != 0) {
        qWarning("no folder for nobody to run %s from", qPrintable(function));
        return -1;
    }
    const QString executable = place.filePath(QStringLiteral("test"));
    const QString runtime = place.filePath(QStringLiteral("runtime"));
    const QByteArray runtimeName = QFile::encodeName(runtime);
    // The order matters: the runtime folder must exist before it is given to nobody, and the first
    // step that fails stops the rest.
    if (!QFile::copy(QCoreApplication::applicationFilePath(), executable) ||
        !QFile::setPermissions(executable, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                               QFileDevice::ExeOther) ||
        !QDir().mkdir(runtime) || ::chown(runtimeName.constData(), nobody->pw_uid, nobody->pw_gid) != 0 ||
        ::chmod(runtimeName.constData(), 0700) != 0) {
        qWarning("could not lay out %s for nobody", qPrintable(function));
        return -1;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The inherited runtime folder would be that of the calling user; this one belongs to nobody
    // with mode 0700.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(place.path());
    // The child's test output appears in this process's own output, so a failure there can be
    // read.
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                          QStringLiteral("--clear-groups"), executable, function});
    // A failed start, a crash or a run longer than a minute all end here.
    if (!run.waitForFinished(60000) || run.exitStatus() != QProcess::NormalExit) {
        qWarning("setpriv did not run %s as nobody", qPrintable(function));
        return -1;
    }
    return run.exitCode();
}

} // namespace forms::testing
