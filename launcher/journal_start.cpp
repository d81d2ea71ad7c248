#include "journal_start.h"

#include <forms/dialogs.h>
#include <forms/failure.h>
#include <forms/files.h>
#include <forms/program.h>

namespace launcher {

using namespace forms;

namespace {

FormStyle launcherStyle()
{
    return {
        .caption = QStringLiteral("Form1"),
        .width = 4680, .height = 3120,
        .icon = QStringLiteral("waving-gnome"),
    };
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
        dialogs().failure(this, failure.message());
        endProgram(1);
        return;
    }
    endProgram(0);
}

} // namespace launcher

#include "moc_journal_start.cpp"
