#pragma once
#include "task_world.h"

#include <array>

namespace forms {
class Image;
class PictureBox;
class TextBox;
} // namespace forms

namespace adventure {

// The dragon's dungeon: one word problem, written as a multiplication and its value;
// the right row earns praise and a red 5 that stays for the rest of the run.
class Form3 : public TaskWorld {
    Q_OBJECT
public:
    explicit Form3(Forms& forms);

private:
    void check();

    std::array<forms::TextBox*, 4> row_;
    forms::PictureBox* message_;
    forms::Image* mark_;
};

} // namespace adventure
