#pragma once
#include <forms/form.h>

namespace launcher {

// The launcher's one form, never shown: its load starts Журнал, which stands in the
// folder "Журнал" beside the launcher, and ends the program.
class Form1 : public forms::Form {
    Q_OBJECT
public:
    Form1();

    // The Журнал that this launcher starts, whatever the current directory is.
    static QString journalProgram();

protected:
    void load() override;
};

} // namespace launcher
