#include "edges.h"

#include "units.h"

#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

namespace forms {

// The roles Qt's routines read the 3-D colours from: light and midlight the lit lines,
// dark and shadow the shaded ones. Button is the inner lit line of a raised edge.
const QPalette& edgeColours()
{
    static const QPalette palette = [] {
        QPalette p;
        p.setColor(QPalette::Light, color(ThreeDHighlight));
        p.setColor(QPalette::Midlight, color(ThreeDLight));
        p.setColor(QPalette::Button, color(ThreeDLight));
        p.setColor(QPalette::Dark, color(ButtonShadow));
        p.setColor(QPalette::Shadow, color(ThreeDDarkShadow));
        return p;
    }();
    return palette;
}

void drawEdge(QPainter& painter, const QRect& rect, EdgeKind kind)
{
    const QPalette& colours = edgeColours();
    switch (kind) {
    case EdgeKind::Raised:
        qDrawWinButton(&painter, rect, colours, false, nullptr);
        break;
    case EdgeKind::Pressed:
        qDrawPlainRect(&painter, rect, colours.color(QPalette::Shadow), 1, nullptr);
        qDrawPlainRect(&painter, rect.adjusted(1, 1, -1, -1), colours.color(QPalette::Dark), 1, nullptr);
        break;
    case EdgeKind::Sunken:
        qDrawWinPanel(&painter, rect, colours, true, nullptr);
        break;
    case EdgeKind::Etched:
        qDrawShadeRect(&painter, rect, colours, true, 1, 0, nullptr);
        break;
    }
}

} // namespace forms
