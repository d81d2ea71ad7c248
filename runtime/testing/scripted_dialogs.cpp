/*
 * Stands in for the program's dialogs during a test: every call is recorded in shown, and
 * questions are answered from the two queues without waiting for anyone. The object installs
 * itself when constructed and sets the dialogs back to null when destroyed, so its lifetime bounds
 * the script.
 */
#include "scripted_dialogs.h"

namespace forms::testing {

ScriptedDialogs::ScriptedDialogs() { setDialogs(this); }
ScriptedDialogs::~ScriptedDialogs() { setDialogs(nullptr); }

void ScriptedDialogs::message(QWidget* from, const QString& text) { shown.append({"message", text, {}, false, from}); }

bool ScriptedDialogs::confirm(QWidget* from, const QString& text, const QString& title)
{
    shown.append({"confirm", text, title, false, from});
    // Answers are used up in order: with one true queued, the first question gets Yes and the
    // second No.
    return confirmAnswers.isEmpty() ? false : confirmAnswers.dequeue();
}

QString ScriptedDialogs::input(QWidget* from, const QString& prompt, bool masked)
{
    shown.append({"input", prompt, {}, masked, from});
    return inputAnswers.isEmpty() ? QString() : inputAnswers.dequeue();
}

void ScriptedDialogs::failure(QWidget* from, const QString& text) { shown.append({"failure", text, {}, false, from}); }

QStringList ScriptedDialogs::texts(const QString& kind) const
{
    QStringList result;
    for (const Shown& box : shown)
        if (box.kind == kind)
            result << box.text;
    return result;
}

} // namespace forms::testing
