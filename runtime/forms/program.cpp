/*
 * Sets up Qt, shows the start-up form, catches what handlers throw and ends the event loop.
 * Application::run() registers the start-up form before its load goes through handle(), so that a
 * failed load can still bring the form back by reveal(). The variables at file scope are shared:
 * endProgram() sets ended, and run() and handle() consult it. A hook, once set, replaces the real
 * ending or starting of a program.
 */
#include "program.h"

#include "desktop_check.h"
#include "dialogs.h"
#include "edges.h"
#include "failure.h"
#include "form.h"
#include "units.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <fontconfig/fontconfig.h>
#include <QProcess>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace forms {

namespace {

Form* startUp = nullptr;
bool ended = false;
int endCode = 0;
std::function<void(int)> endHook;
std::function<qint64(const QString&)> startHook;

// Counts forms only: another visible top-level window does not keep the start-up form from coming
// back.
bool anyFormVisible()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<Form*>(window) && window->isVisible())
            return true;
    return false;
}

} // namespace

// The members are built in the order the class declares them: the desktop check, the font thread,
// then QApplication, so the last two overlap.
Application::Application(int& argc, char** argv, const QString& programName)
    : desktopCheck_(argc, argv, programName), fontConfiguration_([] { FcInit(); }),
      app_(std::make_unique<QApplication>(argc, argv))
{
    desktopCheck_.passed();
    // Qt reads the same configuration when it first needs a font; by then it is there.
    fontConfiguration_.join();
    QApplication::setApplicationName(programName);
    // The forms end the program themselves; a hidden or closed last window does not.
    QApplication::setQuitOnLastWindowClosed(false);
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(classic);
    QApplication::setFont(defaultFont().toQFont());
    QPalette palette = QApplication::palette();
    for (QPalette::ColorRole role : {QPalette::Light, QPalette::Midlight, QPalette::Dark, QPalette::Shadow})
        palette.setColor(role, edgeColours().color(role));
    QApplication::setPalette(palette);
}

Application::~Application() = default;

int Application::run(Form& startForm)
{
    setStartForm(&startForm);
    handle([&] { startForm.showForm(); }, &startForm);
    // A load that ended the program did so before the loop ran, when QCoreApplication::exit() has
    // no effect; entering exec() now would run on with the windows hidden.
    if (ended)
        return endCode;
    return QApplication::exec();
}

void setStartForm(Form* form) { startUp = form; }

void handle(const std::function<void()>& handler, QWidget* from)
{
    // The order of the catches matters: std::bad_alloc derives from std::exception, so the general
    // clause has to come last.
    try {
        handler();
    } catch (const Failure& failure) {
        dialogs().failure(from, failure.message());
    } catch (const std::bad_alloc&) {
        dialogs().failure(from, QStringLiteral("Программе не хватило памяти."));
    } catch (const std::exception& error) {
        // The library's own English words are for the developer, not the pupil.
        std::fprintf(stderr, "internal error: %s\n", error.what());
        dialogs().failure(from, QStringLiteral("Внутренняя ошибка программы."));
    }
    // endProgram() hides every form, which without the test of ended would look like a program
    // left with no window.
    if (!ended && startUp && !anyFormVisible())
        startUp->reveal();
}

void endProgram(int exitCode)
{
    ended = true;
    endCode = exitCode;
    // With a hook set the forms stay as they are and the event loop is not told to exit, though
    // programEnded() already gives true.
    if (endHook) {
        endHook(exitCode);
        return;
    }
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(exitCode);
}

bool programEnded() { return ended; }

qint64 startProgram(const QString& programFile)
{
    if (startHook)
        return startHook(programFile);
    const QFileInfo file(programFile);
    if (!file.isFile())
        throw Failure(QStringLiteral("Не удалось запустить программу\n%1\n\nПричина: файл не найден.")
                          .arg(QDir::toNativeSeparators(programFile)));
    if (!file.isExecutable())
        throw Failure(QStringLiteral("Не удалось запустить программу\n%1\n\nПричина: файл не является программой.")
                          .arg(QDir::toNativeSeparators(programFile)));
    QProcess process;
    process.setProgram(file.absoluteFilePath());
    // The started program gets its own folder as the current one, not this program's.
    process.setWorkingDirectory(file.absolutePath());
    process.setStandardInputFile(QProcess::nullDevice());
    qint64 pid = 0;
    // Qt's reason is English and names no cause the checks above have not: the runtime's own words.
    if (!process.startDetached(&pid))
        throw Failure(QStringLiteral("Не удалось запустить программу\n%1\n\nПричина: система не смогла её запустить.")
                          .arg(QDir::toNativeSeparators(programFile)));
    return pid;
}

namespace testing {
void setEndProgramHook(std::function<void(int)> hook) { endHook = std::move(hook); }
void setStartProgramHook(std::function<qint64(const QString&)> hook) { startHook = std::move(hook); }
void resetProgramEnded() { ended = false; endCode = 0; }
} // namespace testing

} // namespace forms
