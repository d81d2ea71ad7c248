#pragma once
#include "task_world.h"

#include <vector>

namespace forms {
class Frame;
class Image;
} // namespace forms

namespace adventure {

namespace elves {
struct ComparisonStep;
struct PraiseStep;
} // namespace elves

// The elves' comparisons: four pairs of expressions, compared one step at a time with
// "<", "=" or ">"; a right sign leads on through praise, a wrong one brings the hint.
class Form4 : public TaskWorld {
    Q_OBJECT
public:
    explicit Form4(Forms& forms);

private:
    // Each builds one step's frame and wires its handlers by its family's one rule; gives
    // the step's controls in their tab order.
    std::vector<QWidget*> comparison(const elves::ComparisonStep& step);
    QWidget* praise(const elves::PraiseStep& step);
    void finalStep();
    forms::Frame& stepFrame(const char* name, int left, int top, int width, int height);

    // Leaves a step for the next one, whose first control takes the focus.
    void moveOn(QWidget* from, const char* to);

    forms::Image* hint_;
};

} // namespace adventure
