#pragma once
// The forms of Zelmorin. Each is created the first time it is needed and lives until the
// program ends, so a world keeps what the pupil did in it; the forms reach one another
// through this one owner.
#include <memory>

namespace adventure {

class Form1;
class Form2;
class Form3;
class Form4;

class Forms {
public:
    Forms();
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    Form1& menu();
    Form2& cave();
    Form3& dungeon();
    Form4& elves();

private:
    std::unique_ptr<Form1> menu_;
    std::unique_ptr<Form2> cave_;
    std::unique_ptr<Form3> dungeon_;
    std::unique_ptr<Form4> elves_;
};

} // namespace adventure
