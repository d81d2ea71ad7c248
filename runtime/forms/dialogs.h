#pragma once
// The message box and the input box, behind one seam: tests put scripted answers in
// the place of the real, modal boxes. Each box is asked for by a control or form and
// belongs to its window: centred on it, modal to it, under its icon.
#include <QString>

class QWidget;

namespace forms {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message with OK only, under the program's name.
    virtual void message(QWidget* from, const QString& text) = 0;
    // Yes and No with the exclamation icon and a title, Yes the default; true for Yes.
    virtual bool confirm(QWidget* from, const QString& text, const QString& title) = 0;
    // A prompt alone; the typed text, or the empty text on Cancel. Masked shows no character.
    virtual QString input(QWidget* from, const QString& prompt, bool masked) = 0;
    // The runtime's own report of a failed handler.
    virtual void failure(QWidget* from, const QString& text) = 0;
};

Dialogs& dialogs();
// Puts other dialogs in place of the real ones; nullptr brings the real ones back.
void setDialogs(Dialogs* replacement);

// The window a box asked for from this widget belongs to: the widget's own window while
// it is shown, otherwise the form shown last that still is (the one a handler showed in
// its place); none when no form is shown.
QWidget* boxOwner(QWidget* from);

} // namespace forms
