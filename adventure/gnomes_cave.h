#pragma once
#include "task_world.h"

#include <array>

namespace forms {
class CommandButton;
class Frame;
class PictureBox;
class TextBox;
} // namespace forms

namespace adventure {

// The gnomes' cave: a door of 14 tiles, each a product to type; all right, and the door
// opens on the chest; any wrong, and the failure panel offers a fresh start.
class Form2 : public TaskWorld {
    Q_OBJECT
public:
    explicit Form2(Forms& forms);

private:
    void check();
    void restart();

    forms::PictureBox* errors_;
    forms::Frame* door_;
    forms::Frame* congratulation_;
    forms::Frame* failure_;
    forms::CommandButton* openDoor_;
    std::array<forms::TextBox*, 14> answers_;
};

} // namespace adventure
