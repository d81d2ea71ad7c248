#pragma once
// A fresh Zelmorin for each test: the signpost shown and one world entered by its arrow.
#include "program_forms.h"
#include "signpost.h"
#include "world_testing.h"

#include <memory>

#include <forms/program.h>

namespace worldtesting {

class EnteredWorld {
public:
    // The program does not really end in a test.
    void enter(const char* arrow)
    {
        forms::testing::resetProgramEnded();
        forms::testing::setEndProgramHook([](int) {});
        forms_ = std::make_unique<adventure::Forms>();
        forms_->menu().showForm();
        QVERIFY(click(control(&forms_->menu(), arrow)));
    }
    void end() { forms_.reset(); }
    adventure::Forms& forms() { return *forms_; }

private:
    std::unique_ptr<adventure::Forms> forms_;
};

} // namespace worldtesting
