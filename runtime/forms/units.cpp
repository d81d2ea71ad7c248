#include "units.h"

#include <QHash>

namespace forms {

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

QColor color(quint32 code)
{
    if (code & 0x80000000u) {
        switch (code & 0xFFu) {
        case 0x05: return QColor(0xFF, 0xFF, 0xFF);
        case 0x0F: return QColor(0xF0, 0xF0, 0xF0);
        case 0x10: return QColor(0xA0, 0xA0, 0xA0);
        case 0x11: return QColor(0x6D, 0x6D, 0x6D);
        case 0x14: return QColor(0xFF, 0xFF, 0xFF);
        case 0x15: return QColor(0x69, 0x69, 0x69);
        case 0x16: return QColor(0xE3, 0xE3, 0xE3);
        default: return QColor(0x00, 0x00, 0x00); // the text colours
        }
    }
    return QColor(code & 0xFF, (code >> 8) & 0xFF, (code >> 16) & 0xFF);
}

namespace {

// Metric stand-ins for the Windows fonts, installed with the programs' packages.
QString platformFamily(const char* family)
{
    static const QHash<QString, QString> families = {
        {"Century Schoolbook", "C059"},
        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Verona Gothic Flourishe", "Z003"},
    };
    const QString name = QString::fromUtf8(family);
    return families.value(name, name);
}

} // namespace

QFont Font::toQFont() const
{
    QFont font(platformFamily(family));
    // Points at 96 dots an inch, as the forms were laid out; a pixel size keeps the
    // layout independent of the screen's own resolution.
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

Font defaultFont() { return {"MS Sans Serif", 8.25, Regular}; }

} // namespace forms
