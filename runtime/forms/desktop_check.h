#pragma once
// A program needs a graphical desktop to show its forms on. Where there is none, or it
// cannot be reached, the program says so in one line and ends with code 1, where Qt's
// platform plugin would abort it with a page of advice.
#include <QString>

namespace forms {

class DesktopCheck {
public:
    // Ends the process at once if no display is named for a platform that needs one; then
    // watches Qt's start: a platform that cannot connect ends the process the same way.
    DesktopCheck(int argc, char** argv, const QString& programName);
    // Qt has started: its messages go their own way again, those held back with them.
    void passed();
};

} // namespace forms
