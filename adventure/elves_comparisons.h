#pragma once
#include "task_world.h"

namespace adventure {

// The elves' comparisons: four pairs of expressions, compared one step at a time.
class Form4 : public TaskWorld {
    Q_OBJECT
public:
    explicit Form4(Forms& forms);
};

} // namespace adventure
