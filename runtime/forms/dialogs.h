#pragma once
// The message box and the input box, behind one seam: tests put scripted answers in
// the place of the real, modal boxes.
#include <QString>

namespace forms {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message with OK only, under the program's name.
    virtual void message(const QString& text) = 0;
    // Yes and No with the exclamation icon and a title, Yes the default; true for Yes.
    virtual bool confirm(const QString& text, const QString& title) = 0;
    // A prompt alone; the typed text, or the empty text on Cancel. Masked shows no character.
    virtual QString input(const QString& prompt, bool masked) = 0;
    // The runtime's own report of a failed handler.
    virtual void failure(const QString& text) = 0;
};

Dialogs& dialogs();
// Puts other dialogs in place of the real ones; nullptr brings the real ones back.
void setDialogs(Dialogs* replacement);

} // namespace forms
