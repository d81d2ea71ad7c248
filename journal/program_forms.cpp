#include "program_forms.h"

#include "journal_form.h"
#include "main_menu.h"

namespace journal {

Forms::Forms() = default;
Forms::~Forms() = default;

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
