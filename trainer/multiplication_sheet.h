#pragma once
#include <forms/form.h>

#include <array>

namespace forms {
class PictureBox;
class TextBox;
} // namespace forms

namespace trainer {

// The only form of Borlenda and its start-up form: 15 multiplication problems, the check
// with its error count, mark and message, the restart and the exit.
class Form6 : public forms::Form {
    Q_OBJECT
public:
    Form6();

private:
    void check();
    void restart();
    void clearResults();

    std::array<forms::TextBox*, 15> answers_{};
    forms::PictureBox* errorBox_ = nullptr;
    forms::PictureBox* markBox_ = nullptr;
    forms::PictureBox* messageArea_ = nullptr;
};

} // namespace trainer
