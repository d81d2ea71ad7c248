#pragma once
// The program around the forms: start, the event boundary, starting another program
// and ending this one.
#include "desktop_check.h"

#include <QString>
#include <functional>
#include <memory>
#include <thread>

class QApplication;

namespace forms {

class Form;

// One a process. Sets up the platform the forms expect (style, default font, names).
class Application {
public:
    Application(int& argc, char** argv, const QString& programName);
    ~Application();
    // Shows the start-up form (its load runs first, through the event boundary) and runs
    // the event loop until the program ends; gives the exit code.
    int run(Form& startForm);

private:
    // Without a graphical desktop to show the forms on, the process ends with one line
    // and code 1 instead of Qt's abort.
    DesktopCheck desktopCheck_;
    // Reads the system's font configuration while the application connects to its
    // display: the two take about as long, and the first text box of a start-up form
    // would otherwise wait for the fonts before its window could appear.
    std::thread fontConfiguration_;
    // Held apart, so that what includes this does not parse all of the application.
    std::unique_ptr<QApplication> app_;
};

// The event boundary: every handler runs through it. A failure the handler does not
// catch stops it there and is reported in a message box; what it did before stays done.
// Afterwards, if no form of the program is visible, the start-up form is shown again.
// The box belongs to the window of the control or form whose handler it is.
void handle(const std::function<void()>& handler, QWidget* from = nullptr);

// The start-up form, which the boundary shows when nothing else is visible.
void setStartForm(Form* form);

// Ends the program at once, every form with it.
void endProgram(int exitCode = 0);
bool programEnded();

// Starts the program file detached, with no shell and no window of its own; gives its
// process id. Throws Failure naming the file when it cannot be started.
qint64 startProgram(const QString& programFile);

namespace testing {
// Tests watch the program end and start programs without doing either.
void setEndProgramHook(std::function<void(int)> hook);
void setStartProgramHook(std::function<qint64(const QString&)> hook);
void resetProgramEnded();
} // namespace testing

} // namespace forms
