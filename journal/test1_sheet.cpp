// The test 1 sheet, Form3.
#include "sheet_record.h"

namespace journal {

// Returns the one record of this sheet, built on the first call and valid until the program ends,
// so callers may hold the reference.
const SheetRecord& test1SheetRecord()
{
    // The position in problems decides the answer box and the cell, filled column by column; the
    // control names follow no order. The seventh entry, 6 by 8, belongs to Text7: second column,
    // second row, so its caption stands at 7200, 3000 and its box at 8640, 3000. The expected text
    // is stored apart from the factors, so a changed factor needs a new expected text too.
    // Designated initialisers must keep the order of the struct's members, and a member left out
    // would silently become zero or empty.
    static const SheetRecord record{
        .formName = "Form3",
        .caption = QStringLiteral("      Задание 1"),
        .window = {1605, 450, 16260, 10140},
        .backColor = 0x00C0FFC0,
        .answerBack = 0x00CEF9CC,
        .formFont = forms::schoolbook(15.75, forms::BoldItalic),

        .list = {240, 240, 855, 810},
        .choosePrompt = {1440, 360, 3495, 495},
        .doneBy = {6840, 360, 3495, 615},
        .pupilName = {10320, 240, 5535, 495},
        .lineFromX = 10440, .lineFromY = 720, .lineToX = 15480, .lineToY = 720,
        .heading = {3960, 1200, 8655, 615},
        .check = {6240, 5760, 3495, 855},
        .errorsLabel = {6240, 7080, 1935, 735},
        .errorBox = {8760, 6840, 975, 735},
        .markLabel = {6240, 7920, 2415, 735},
        .markBox = {8760, 7800, 975, 735},
        .praise = {720, 8880, 3015, 855},
        .advice = {12360, 8880, 3015, 855},
        .restart = {5400, 8880, 2415, 615},
        .exit = {8280, 8880, 2415, 615},
        .leftPicture = {"Image1", "sheet1-left", {600, 4080, 3210, 4380}},
        .rightPicture = {"Image2", "sheet1-right", {12360, 4080, 3600, 4425}},

        .captionLefts = {4200, 7200, 10080},
        .answerLefts = {5760, 8640, 11520},
        .rowTops = {2400, 3000, 3600, 4200, 4800},
        .problems = {{
            {"Label1(0)", 4, 6, "24"},
            {"Label5", 5, 7, "35"},
            {"Label6", 9, 9, "81"},
            {"Label1(1)", 3, 3, "9"},
            {"Label1(2)", 8, 5, "40"},
            {"Label1(3)", 9, 3, "27"},
            {"Label1(4)", 6, 8, "48"},
            {"Label1(5)", 2, 5, "10"},
            {"Label1(6)", 7, 4, "28"},
            {"Label1(7)", 5, 3, "15"},
            {"Label1(8)", 8, 8, "64"},
            {"Label1(9)", 4, 2, "8"},
            {"Label1(10)", 6, 5, "30"},
            {"Label1(11)", 7, 9, "63"},
            {"Label1(12)", 5, 5, "25"},
        }},

        .markFile = PupilFile::Test1Mark,
        .tabOrderReversed = false,
    };
    return record;
}

} // namespace journal
