#pragma once
// Captions laid out in lines within a width, the lines spaced as the forms' own fonts
// space them rather than by the stand-in fonts' taller line heights.
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace forms {

enum class CaptionPlace { Top, Middle };

// Draws the caption wrapped at blanks (keeping every run of blanks) within the area,
// from its top or centred in its height, with the painter's pen.
void drawCaption(QPainter& painter, const QRect& area, const QString& text, const QFont& font,
                 Qt::Alignment alignment, CaptionPlace place);

} // namespace forms
