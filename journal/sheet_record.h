#pragma once
// What tells the two test sheets apart. Everything not here is the same on both and
// stands in the sheet itself.
#include "pupil_files.h"

#include <forms/units.h>

#include <QString>
#include <array>
#include <optional>

namespace journal {

// A control's place and size in twips, as the form table gives it.
struct Place {
    int left, top, width, height;
};

struct SheetPicture {
    const char* control; // "Image1" or "Image2": the two change sides between the sheets
    const char* picture;
    Place place;
};

// One problem of the grid: the answer box's caption beside it and the text it expects.
struct Problem {
    const char* captionControl;
    int first, second; // the factors shown in the caption
    const char* expected;
};

constexpr int problemCount = 15;

struct SheetRecord {
    const char* formName;
    QString caption;
    Place window;          // the client area
    quint32 backColor;     // the form's and the four picture boxes'
    quint32 answerBack;    // the answer boxes'
    std::optional<forms::Font> formFont;

    Place list, choosePrompt, doneBy, pupilName;
    int lineFromX, lineFromY, lineToX, lineToY; // the line under the name
    Place heading, check, errorsLabel, errorBox, markLabel, markBox, praise, advice, restart, exit;
    SheetPicture leftPicture, rightPicture;

    // The problem grid: a caption and its answer box in each cell; Text1 to Text5 fill
    // the first column from the top, Text6 to Text10 the second, Text11 to Text15 the third.
    std::array<int, 3> captionLefts, answerLefts;
    std::array<int, 5> rowTops;
    std::array<Problem, problemCount> problems; // Text1 to Text15

    PupilFile markFile;
    bool tabOrderReversed; // List1 first, or the same order backwards from Picture4
};

const SheetRecord& test1SheetRecord();
const SheetRecord& test2SheetRecord();

} // namespace journal
