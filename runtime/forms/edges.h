#pragma once
// The classic 3-D edges of the controls, drawn by Qt's own routines in the system's 3-D
// colours, whatever the back colour of the control or its form.
#include <QRect>

class QPainter;
class QPalette;

namespace forms {

enum class EdgeKind {
    Raised,  // a button at rest: two lines, lit at the top left
    Pressed, // a button held down: two plain lines all round
    Sunken,  // a text or picture box: two lines, shaded at the top left
    Etched,  // a frame's groove
};

// How far the edge reaches into the rectangle: what lies inside it is the control's.
constexpr int edgeWidth = 2;

void drawEdge(QPainter& painter, const QRect& rect, EdgeKind kind);

// The system's 3-D colours in the roles Qt's routines read them from; the application
// takes them too, so that what Qt's style draws (scroll bars, the boxes' buttons) has
// the same edges.
const QPalette& edgeColours();

} // namespace forms
