/*
 * Creates each form on first request and hands out the same object afterwards, passing itself
 * along so that the forms can reach one another.
 */
#include "program_forms.h"

#include "journal_form.h"
#include "main_menu.h"
#include "test_sheet.h"

namespace journal {

// Defined here, where the form types are complete: the header only declares them, and unique_ptr
// cannot delete an incomplete type.
Forms::Forms() = default;
Forms::~Forms() = default;

TestSheet& Forms::test1Sheet()
{
    if (!test1Sheet_)
        test1Sheet_ = std::make_unique<TestSheet>(*this, test1SheetRecord());
    return *test1Sheet_;
}

TestSheet& Forms::test2Sheet()
{
    if (!test2Sheet_)
        test2Sheet_ = std::make_unique<TestSheet>(*this, test2SheetRecord());
    return *test2Sheet_;
}

Form1& Forms::menu()
{
    if (!menu_)
        menu_ = std::make_unique<Form1>(*this);
    return *menu_;
}

Form2& Forms::journal()
{
    if (!journal_)
        journal_ = std::make_unique<Form2>(*this);
    return *journal_;
}

} // namespace journal
