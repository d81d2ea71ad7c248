#pragma once
#include "task_world.h"

namespace adventure {

// The dragon's dungeon: one word problem, written as a multiplication and its value.
class Form3 : public TaskWorld {
    Q_OBJECT
public:
    explicit Form3(Forms& forms);
};

} // namespace adventure
