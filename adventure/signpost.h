#pragma once
#include <forms/form.h>

namespace adventure {

class Forms;

// The main menu and start-up form: a signpost whose arrows lead into the three worlds.
class Form1 : public forms::Form {
    Q_OBJECT
public:
    explicit Form1(Forms& forms);

private:
    // The world comes up first and the menu goes after it, so a window is always shown.
    void openWorld(forms::Form& world);

    Forms& forms_;
};

} // namespace adventure
