#pragma once
#include "sheet_record.h"

#include <forms/form.h>

#include <array>

namespace forms {
class Label;
class ListBox;
class PictureBox;
class TextBox;
} // namespace forms

namespace journal {

class Forms;

// A test sheet: the pupil picks a number, answers the 15 problems and has them checked;
// the mark is shown and stored in that pupil's mark file for the sheet's test. The two
// sheets, Form3 and Form4, are this one form with their own records.
class TestSheet : public forms::Form {
    Q_OBJECT
public:
    TestSheet(Forms& forms, const SheetRecord& record);

    // The menu's "Задание": the menu goes, the sheet comes and starts afresh.
    void openFromMenu();

protected:
    void closeBox() override;

private:
    void reset();
    void choosePupil();
    void check();
    void restart();
    void backToMenu();

    void clearResult();
    void clearAnswers();
    int chosenPupil() const; // 0 while no number is chosen

    Forms& forms_;
    const SheetRecord& record_;
    forms::ListBox* list_;
    forms::Label* name_;
    std::array<forms::TextBox*, problemCount> answers_;
    forms::PictureBox* errorBox_;
    forms::PictureBox* markBox_;
    forms::PictureBox* praise_;
    forms::PictureBox* advice_;
};

} // namespace journal
