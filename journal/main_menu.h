#pragma once
#include <forms/form.h>

namespace journal {

class Forms;

// The main menu and start-up form: the two tests, the journal and the exit.
class Form1 : public forms::Form {
    Q_OBJECT
public:
    explicit Form1(Forms& forms);

    // The flag file's first item is "0": the journal opens in the menu's place.
    static bool startModeZero();

protected:
    void load() override;

private:
    void openJournal();

    Forms& forms_;
};

} // namespace journal
