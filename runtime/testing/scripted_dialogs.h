#pragma once
// Dialogs for tests: each box shown is recorded, and answers come from a script.
#include "forms/dialogs.h"

#include <QQueue>
#include <QStringList>

namespace forms::testing {

class ScriptedDialogs final : public Dialogs {
public:
    ScriptedDialogs() { setDialogs(this); }
    ~ScriptedDialogs() override { setDialogs(nullptr); }

    struct Shown {
        QString kind; // "message", "confirm", "input", "failure"
        QString text;
        QString title;
        bool masked = false;
        QWidget* from = nullptr; // the control or form that asked for the box
    };
    QList<Shown> shown;
    QQueue<bool> confirmAnswers; // Yes is true; an empty queue answers No
    QQueue<QString> inputAnswers; // an empty queue answers Cancel

    void message(QWidget* from, const QString& text) override { shown.append({"message", text, {}, false, from}); }
    bool confirm(QWidget* from, const QString& text, const QString& title) override
    {
        shown.append({"confirm", text, title, false, from});
        return confirmAnswers.isEmpty() ? false : confirmAnswers.dequeue();
    }
    QString input(QWidget* from, const QString& prompt, bool masked) override
    {
        shown.append({"input", prompt, {}, masked, from});
        return inputAnswers.isEmpty() ? QString() : inputAnswers.dequeue();
    }
    void failure(QWidget* from, const QString& text) override { shown.append({"failure", text, {}, false, from}); }

    QStringList texts(const QString& kind) const
    {
        QStringList result;
        for (const Shown& box : shown)
            if (box.kind == kind)
                result << box.text;
        return result;
    }
};

} // namespace forms::testing
