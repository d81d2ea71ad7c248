/*
 * Keeps the sheet's problems in one static table and derives the list of expected texts from it.
 * The form walks the table by index to place its captions and answer boxes, and asks for the
 * derived list at each check. Row order therefore ties a box to its answer.
 */
#include "answer_key.h"

#include <forms/units.h>

namespace trainer {

// The table is built on the first call and lives until the program ends, so references to its rows
// stay valid. Moving a row changes which box is compared at that position.
const std::array<Problem, 15>& answerKey()
{
    using forms::ButtonText;
    // clang-format off
    static const std::array<Problem, 15> key = {{
        {"Text1",   8520, 1560, "Label1(0)",  "5 х 7 =",   7200, 1335, 0x00000000, "35"},
        {"Text2",   8520, 2160, "Label1(1)",  "7 х 3 =",   7200, 1335, ButtonText, "21"},
        {"Text3",   8520, 2760, "Label1(2)",  "9 х 4 =",   7200, 1335, ButtonText, "36"},
        {"Text4",   8520, 3360, "Label1(3)",  "2 х 8 =",   7200, 1215, ButtonText, "16"},
        {"Text5",   8520, 3960, "Label1(12)", "9 х 9 =",   7200, 1335, ButtonText, "81"},
        {"Text6",  11040, 1560, "Label1(5)",  "5 х 9 = ",  9720, 1335, ButtonText, "45"},
        {"Text7",  11040, 2160, "Label1(6)",  "6 х 7 =",   9720, 1335, ButtonText, "42"},
        {"Text8",  11040, 2760, "Label1(7)",  "4 х 8 =",   9720, 1335, ButtonText, "32"},
        {"Text9",  11040, 3360, "Label1(8)",  "7 х 4 =",   9720, 1335, ButtonText, "28"},
        {"Text10", 11040, 3960, "Label1(9)",  "9 х 3 =",   9720, 1215, ButtonText, "27"},
        {"Text11", 13680, 1560, "Label1(10)", "4 х 5 =",  12360, 1215, ButtonText, "20"},
        {"Text12", 13680, 2160, "Label1(11)", "7 х 8 =",  12360, 1335, ButtonText, "56"},
        {"Text13", 13680, 2760, "Label1(4)",  "4 х 4 =",  12360, 1335, ButtonText, "16"},
        {"Text14", 13680, 3360, "Label1(13)", "6 х 5 =",  12360, 1335, ButtonText, "30"},
        {"Text15", 13680, 3960, "Label1(14)", "3 х 5 =",  12360, 1215, ButtonText, "15"},
    }};
    // clang-format on
    return key;
}

QStringList expectedAnswers()
{
    // A new list for each call, so a caller may change its own copy.
    QStringList expected;
    for (const Problem& problem : answerKey())
        expected << QString::fromUtf8(problem.expected);
    return expected;
}

} // namespace trainer
