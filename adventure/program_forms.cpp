/*
 * Creates each form on first request and hands back the same one afterwards.
 */
#include "program_forms.h"

#include "dragon_dungeon.h"
#include "elves_comparisons.h"
#include "gnomes_cave.h"
#include "signpost.h"

namespace adventure {

namespace {

template <class F>
F& created(std::unique_ptr<F>& form, Forms& forms)
{
    if (!form)
        form = std::make_unique<F>(forms);
    return *form;
}

} // namespace

// Both are defined here because unique_ptr needs the complete form classes to delete them.
Forms::Forms() = default;
Forms::~Forms() = default;

Form1& Forms::menu() { return created(menu_, *this); }
Form2& Forms::cave() { return created(cave_, *this); }
Form3& Forms::dungeon() { return created(dungeon_, *this); }
Form4& Forms::elves() { return created(elves_, *this); }

} // namespace adventure
