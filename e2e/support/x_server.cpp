/*
 * Runs one Xvfb process for a case and learns its display number through a pipe that the server
 * inherits. The constructor blocks until a whole line arrives, the pipe ends or a wait times out;
 * without a number display_ stays empty, which is what started() tests. The destructor ends the
 * process through the Processes object it was given, so that object must outlive this one.
 */
#include "x_server.h"

#include <QFile>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace e2e {

namespace {
constexpr int startTimeoutMs = 10000;
}

XServer::XServer(Processes& processes) : processes_(processes)
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return;
    Processes::Start start;
    start.program = QStringLiteral("/usr/bin/Xvfb");
    // The server writes the display number it took to the descriptor, once it listens.
    start.arguments = {QStringLiteral("-displayfd"),   QString::number(pipeFds[1]), QStringLiteral("-nolisten"),
                       QStringLiteral("tcp"),          QStringLiteral("-screen"),   QStringLiteral("0"),
                       QStringLiteral("1600x1200x24"), QStringLiteral("-noreset")};
    start.environment = {QStringLiteral("PATH=/usr/bin:/bin")};
    start.inheritedFd = pipeFds[1];
    start.outputFile = folder_.filePath(QStringLiteral("Xvfb.log"));
    pid_ = processes_.start(start);
    // With the parent's copy of the write end closed, a server that dies early ends the read at
    // once, instead of leaving poll to wait its full time.
    close(pipeFds[1]);

    QByteArray number;
    pollfd wait{pipeFds[0], POLLIN, 0};
    while (poll(&wait, 1, startTimeoutMs) > 0) {
        char buffer[16];
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        number.append(buffer, got);
        if (number.contains('\n'))
            break;
    }
    close(pipeFds[0]);
    if (number.trimmed().isEmpty())
        return;
    display_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
}

XServer::~XServer()
{
    if (pid_ > 0)
        processes_.endAll({pid_});
}

QString XServer::log() const
{
    QFile file(folder_.filePath(QStringLiteral("Xvfb.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

} // namespace e2e
