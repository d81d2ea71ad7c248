#pragma once
// The units of the form tables: twips for places, &H00BBGGRR& numbers for colours,
// Windows font names and point sizes, mapped to what this platform has.
#include <QColor>
#include <QFont>
#include <QRect>

namespace forms {

constexpr int twipsPerPixel = 15;
constexpr int px(int twips) { return (twips + twipsPerPixel / 2) / twipsPerPixel; }
QRect twipsRect(int left, int top, int width, int height);

// System colours as the tables give them (&H8000000n&).
enum SystemColor : quint32 {
    WindowText = 0x80000008,
    WindowBack = 0x80000005,
    ButtonFace = 0x8000000F,
    ButtonText = 0x80000012,
    GrayText = 0x80000011, // disabled text
    // The 3-D edges' lines, from the lit to the darkest.
    ThreeDHighlight = 0x80000014,
    ThreeDLight = 0x80000016,
    ButtonShadow = 0x80000010,
    ThreeDDarkShadow = 0x80000015,
};
QColor color(quint32 code);

enum FontStyle { Regular = 0, Bold = 1, Italic = 2, BoldItalic = Bold | Italic };

struct Font {
    const char* family;
    double points;
    int style = Regular;
    QFont toQFont() const;
};

// The fonts the tables name most often.
inline Font schoolbook(double points, int style) { return {"Century Schoolbook", points, style}; }
inline Font arial(double points, int style = Regular) { return {"Arial", points, style}; }

// The runtime's own default font, for forms and controls that set none.
Font defaultFont();

} // namespace forms
