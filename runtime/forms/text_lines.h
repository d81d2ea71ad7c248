#pragma once
// Every text of the controls that may take more than one line: a label's caption, a
// button's, the values printed in a picture box. The lines are spaced as the forms' own
// fonts space them, not by the stand-in fonts' taller line heights.
#include <QFont>
#include <QRect>
#include <QStringList>

class QPainter;

namespace forms {

struct LineLayout {
    Qt::Alignment alignment = Qt::AlignLeft; // across the area
    bool middle = false;                     // the lines centred in the area's height, else from its top
    bool wrap = true;                        // broken at blanks within the width, every run of blanks kept
    int step = 0;                            // pixels from one line's top to the next; 0 for the font's own
    // At the font's own distance, lines that would reach below the area close up, at
    // most by the gap between them, so that the lines the form laid out in it show whole.
    bool fit = true;
};

// Draws each paragraph from a line of its own, with the painter's pen. Blanks at the end
// of a paragraph take no room, as those where a line wraps take none. An area with no
// room for a second line keeps each paragraph on one line.
void drawLines(QPainter& painter, const QRect& area, const QStringList& paragraphs, const QFont& font,
               const LineLayout& layout);

} // namespace forms
