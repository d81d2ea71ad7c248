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
    };
    QList<Shown> shown;
    QQueue<bool> confirmAnswers; // Yes is true; an empty queue answers No
    QQueue<QString> inputAnswers; // an empty queue answers Cancel

    void message(const QString& text) override { shown.append({"message", text, {}, false}); }
    bool confirm(const QString& text, const QString& title) override
    {
        shown.append({"confirm", text, title, false});
        return confirmAnswers.isEmpty() ? false : confirmAnswers.dequeue();
    }
    QString input(const QString& prompt, bool masked) override
    {
        shown.append({"input", prompt, {}, masked});
        return inputAnswers.isEmpty() ? QString() : inputAnswers.dequeue();
    }
    void failure(const QString& text) override { shown.append({"failure", text, {}, false}); }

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
