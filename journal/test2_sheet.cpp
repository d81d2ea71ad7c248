// The test 2 sheet, Form4.
#include "sheet_record.h"

namespace journal {

// Works as the first sheet's record does: a function-local static, built once on first use and
// shared by reference, and const so that no caller can alter it for the others.
const SheetRecord& test2SheetRecord()
{
    // The caption names are shuffled against the first sheet, so an entry must not be matched to a
    // cell by its control's index. Label1(0) is the twelfth entry here, 7 by 7, and belongs to
    // Text12: third column, second row, with the caption at 9840, 2760 and the box at 11280, 2760.
    // The array holds exactly 15 entries; with fewer, the rest would still compile but have null
    // pointers for their name and expected text. markFile sends this sheet's marks to the second
    // test's folder, apart from the first's.
    static const SheetRecord record{
        .formName = "Form4",
        .caption = QStringLiteral("    Задание 2"),
        .window = {1830, 615, 15705, 9705},
        .backColor = 0x00C0FFFF,
        .answerBack = 0x00C0FFFF,
        .formFont = std::nullopt, // the name row carries its own font

        .list = {120, 120, 855, 810},
        .choosePrompt = {1200, 240, 3495, 495},
        .doneBy = {6600, 240, 3495, 615},
        .pupilName = {9960, 240, 5535, 495},
        .lineFromX = 10200, .lineFromY = 720, .lineToX = 15240, .lineToY = 720,
        .heading = {3720, 960, 8655, 615},
        .check = {6000, 5520, 3495, 855},
        .errorsLabel = {6000, 6840, 1935, 735},
        .errorBox = {8520, 6600, 975, 735},
        .markLabel = {6000, 7680, 2415, 735},
        .markBox = {8520, 7560, 975, 735},
        .praise = {480, 8640, 3015, 855},
        .advice = {12120, 8640, 3015, 855},
        .restart = {5160, 8640, 2415, 615},
        .exit = {8040, 8640, 2415, 615},
        .leftPicture = {"Image2", "sheet2-left", {240, 4320, 3750, 4125}},
        .rightPicture = {"Image1", "sheet2-right", {12000, 4320, 3300, 4335}},

        .captionLefts = {3960, 6960, 9840},
        .answerLefts = {5520, 8400, 11280},
        .rowTops = {2160, 2760, 3360, 3960, 4560},
        .problems = {{
            {"Label1(12)", 5, 5, "25"},
            {"Label1(6)", 7, 3, "21"},
            {"Label1(8)", 8, 8, "64"},
            {"Label1(3)", 9, 4, "36"},
            {"Label1(2)", 8, 7, "56"},
            {"Label1(4)", 6, 8, "48"},
            {"Label1(1)", 4, 4, "16"},
            {"Label1(5)", 2, 6, "12"},
            {"Label5", 5, 9, "45"},
            {"Label6", 9, 9, "81"},
            {"Label1(9)", 8, 2, "16"},
            {"Label1(0)", 7, 7, "49"},
            {"Label1(10)", 6, 6, "36"},
            {"Label1(11)", 7, 6, "42"},
            {"Label1(7)", 5, 3, "15"},
        }},

        .markFile = PupilFile::Test2Mark,
        .tabOrderReversed = true,
    };
    return record;
}

} // namespace journal
