#pragma once
// Dialogs for tests: each box shown is recorded, and answers come from a script.
#include "forms/dialogs.h"

#include <QList>
#include <QQueue>
#include <QStringList>

namespace forms::testing {

class ScriptedDialogs final : public Dialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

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

    void message(QWidget* from, const QString& text) override;
    bool confirm(QWidget* from, const QString& text, const QString& title) override;
    QString input(QWidget* from, const QString& prompt, bool masked) override;
    void failure(QWidget* from, const QString& text) override;

    QStringList texts(const QString& kind) const;
};

} // namespace forms::testing
