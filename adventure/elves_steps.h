#pragma once
// The elves' steps as data: what each comparison shows and expects, and where each step
// leads. The program never works the expressions out; each right sign is given.
#include <array>

namespace adventure::elves {

struct Place {
    int left, top, width, height; // twips, inside the step's frame or on the form
};

struct Expression {
    const char* label;
    const char* text;
    Place place;
};

// The controls of a comparison step, for its tab order.
enum class Part { SignBox, Check, Greater, Equal, Less };

struct ComparisonStep {
    const char* frame;
    Place place;
    Expression left, right;
    const char* rightSign;
    const char* signBox;
    const char* greater; // the sign buttons ">", "=", "<"
    const char* equal;
    const char* less;
    const char* check;
    const char* next; // the frame shown once the sign is right
    std::array<Part, 5> tabOrder;
};

struct PraiseStep {
    const char* frame;
    Place place;
    const char* picture;
    const char* more; // "Ещё"
    const char* next;
};

struct FinalStep {
    const char* frame;
    Place place;
    const char* picture;
};

using enum Part;

// In the order the pupil meets them: comparison, praise, comparison, ... the final step.
constexpr ComparisonStep comparisons[] = {
    {"Frame1", {2040, 2880, 8655, 2535},
     {"Label1", "4 * 6", {2160, 120, 1335, 615}}, {"Label3", "8 * 5", {5280, 120, 1695, 615}},
     "<", "Text1", "Command2", "Command3", "Command4", "Command1", "Frame3",
     {SignBox, Check, Greater, Equal, Less}},
    {"Frame2", {2040, 2880, 8655, 2535},
     {"Label5", "12 + (6 * 3)", {720, 120, 3015, 615}}, {"Label4", "6 * 5 + 4", {5160, 120, 2295, 615}},
     "<", "Text3", "Command7", "Command6", "Command5", "Command8", "Frame5",
     {Less, Equal, Greater, Check, SignBox}},
    {"Frame4", {2040, 2880, 8655, 2535},
     {"Label7", "18 + (9 * 2)", {720, 120, 3015, 615}}, {"Label8", "4 * 9", {5160, 120, 2295, 615}},
     "=", "Text2", "Command10", "Command11", "Command13", "Command9", "Frame6",
     {SignBox, Check, Greater, Equal, Less}},
    {"Frame7", {2040, 3000, 8655, 2535},
     {"Label10", "(24 - 20) * 5", {600, 120, 3375, 615}}, {"Label9", "3 * 8 - 5", {5040, 120, 2775, 615}},
     ">", "Text4", "Command18", "Command17", "Command16", "Command19", "Frame8",
     {Less, Equal, Greater, Check, SignBox}},
};

constexpr PraiseStep praises[] = {
    {"Frame3", {2160, 2880, 8655, 3255}, "Image1", "Command12", "Frame2"},
    {"Frame5", {2160, 2880, 8655, 3255}, "Image2", "Command14", "Frame4"},
    {"Frame6", {2040, 3000, 8655, 3135}, "Image3", "Command15", "Frame7"},
};

constexpr FinalStep final{"Frame8", {2040, 3000, 8655, 3255}, "Image5"};

} // namespace adventure::elves
