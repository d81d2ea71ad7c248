#include "desktop_check.h"

#include <QList>
#include <QMessageLogContext>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace forms {

namespace {

// The platform Qt is asked for, from "-platform" or QT_QPA_PLATFORM; Qt's default here
// otherwise. Tests choose "offscreen", which needs no display.
QString chosenPlatform(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    return qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("xcb"));
}

// True unless every platform asked for (a list of fall-backs, each with its options)
// shows its windows on an X or Wayland display.
bool needsDisplay(const QString& platforms)
{
    for (const QString& platform : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = platform.section(QLatin1Char(':'), 0, 0).trimmed();
        if (!name.startsWith(QLatin1String("xcb")) && !name.startsWith(QLatin1String("wayland")))
            return false;
    }
    return true;
}

[[noreturn]] void noDesktop(const QString& programName, const char* russian, const char* english)
{
    const QString line = QStringLiteral("%1: нужен графический рабочий стол, %2 / needs a graphical desktop: %3\n")
                             .arg(programName, QString::fromUtf8(russian), QString::fromUtf8(english));
    std::fputs(line.toUtf8().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

// The context's texts are Qt's own literals, alive for the whole process.
struct Held {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString message;
};

// What Qt says while it starts is held back: if its platform fails, its warnings and its
// fatal advice give way to the one line; otherwise they are passed on as they came.
QString watchedProgram;
QtMessageHandler passOn = nullptr;
std::mutex heldLock;
QList<Held> held;

void passOnHeld()
{
    const std::lock_guard lock(heldLock);
    for (const Held& message : std::as_const(held))
        qt_message_output(message.type, QMessageLogContext(message.file, message.line, message.function, message.category),
                          message.message);
    held.clear();
}

void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        if (message.contains(QLatin1String("platform plugin")))
            noDesktop(watchedProgram, "но подключиться к нему не удалось",
                      "could not connect to the display DISPLAY or WAYLAND_DISPLAY names");
        qInstallMessageHandler(passOn);
        passOnHeld();
        qt_message_output(type, context, message);
        return;
    }
    const std::lock_guard lock(heldLock);
    held.append({type, context.file, context.line, context.function, context.category, message});
}

} // namespace

DesktopCheck::DesktopCheck(int argc, char** argv, const QString& programName)
{
    if (!needsDisplay(chosenPlatform(argc, argv)))
        return;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        noDesktop(programName, "а DISPLAY и WAYLAND_DISPLAY не заданы", "neither DISPLAY nor WAYLAND_DISPLAY is set");
    watchedProgram = programName;
    passOn = qInstallMessageHandler(holdWhileStarting);
}

void DesktopCheck::passed()
{
    if (watchedProgram.isEmpty())
        return;
    qInstallMessageHandler(passOn);
    passOnHeld();
}

} // namespace forms
