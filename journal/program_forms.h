#pragma once
// The forms of Журнал. Each is created the first time it is needed and lives until the
// program ends; the forms reach one another through this one owner.
#include <memory>

namespace journal {

class TestSheet;
class Form1;
class Form2;

class Forms {
public:
    Forms();
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    TestSheet& test1Sheet(); // Form3
    TestSheet& test2Sheet(); // Form4
    Form1& menu();
    Form2& journal();

private:
    std::unique_ptr<TestSheet> test1Sheet_, test2Sheet_;
    std::unique_ptr<Form1> menu_;
    std::unique_ptr<Form2> journal_;
};

} // namespace journal
