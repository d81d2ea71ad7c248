#pragma once
#include <forms/form.h>

#include "pupil_files.h"

#include <array>

namespace forms {
class CommandButton;
class Label;
class TextBox;
} // namespace forms

namespace journal {

class Forms;

// The class journal: 33 rows of a name and the marks of both tests, and the teacher
// session that unlocks the names for editing, saves them or clears the whole journal.
class Form2 : public forms::Form {
    Q_OBJECT
public:
    explicit Form2(Forms& forms);

    // Shows the journal as it was left and reads the marks anew; the menu hides itself first.
    void open();

protected:
    void load() override;

private:
    struct Row {
        forms::TextBox* name;
        forms::Label* test1;
        forms::Label* test2;
    };

    void loadMarks();
    void backToMenu();

    // The teacher session; its state is the name boxes' enabled flags and the three
    // buttons' visible flags, always switched together.
    void activate();
    void save();
    void clear();
    void endSession();

    Forms& forms_;
    std::array<Row, pupilCount> rows_;
    forms::CommandButton* save_;
    forms::CommandButton* clear_;
    forms::CommandButton* endSession_;
};

} // namespace journal
