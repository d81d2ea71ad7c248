#pragma once
// The 15 problems of the sheet in the order they are checked: each answer box with its
// place, the caption beside it (the caption array's index is not the check order) and
// the text the box must hold.
#include <QString>
#include <QStringList>
#include <array>

namespace trainer {

struct Problem {
    const char* box;     // the answer box
    int boxLeft, boxTop; // in twips; every box is 615 x 495
    const char* label;   // the problem caption beside it, at the same top
    const char* caption;
    int labelLeft, labelWidth; // in twips; every caption is 495 high
    quint32 labelColor;
    const char* expected;
};

const std::array<Problem, 15>& answerKey();

// The expected texts, in the check order.
QStringList expectedAnswers();

} // namespace trainer
