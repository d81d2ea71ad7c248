#include "journal_start.h"

namespace launcher {

using namespace forms;

namespace {

FormStyle launcherStyle()
{
    FormStyle style;
    style.caption = QStringLiteral("Form1");
    style.width = 4680, style.height = 3120;
    style.icon = QStringLiteral("waving-gnome");
    return style;
}

} // namespace

Form1::Form1() : Form(launcherStyle()) {}

QString Form1::journalProgram()
{
    return dataPath(QStringLiteral("\\Журнал\\Журнал"));
}

void Form1::load()
{
    try {
        startProgram(journalProgram());
    } catch (const Failure& failure) {
        // Reported here rather than at the event boundary, which would show this form.
        dialogs().failure(failure.message());
        endProgram(1);
        return;
    }
    endProgram(0);
}

} // namespace launcher
