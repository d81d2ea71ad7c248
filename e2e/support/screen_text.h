#pragma once
// Which of a few candidate texts an area of the screen shows. The area's ink (what differs
// from its background) is cut to its bounding box and laid over each candidate drawn in
// the control's font; the candidate whose ink covers the same pixels best is the reading.
#include <QFont>
#include <QImage>
#include <QStringList>

namespace e2e {

struct Reading {
    QString text;     // the best candidate
    double match = 0; // its overlap with the screen, 0 to 1
    QString scores;   // every candidate's overlap, for a failing case's message
    QRect place;      // where it was read, when a larger grab was cut into texts
};

Reading readText(const QImage& area, const QFont& font, const QStringList& candidates);

// The reading is the text, and clearly: two candidates may share much of their ink, and
// the text on the screen covers its drawing almost pixel for pixel.
inline bool reads(const Reading& reading, const QString& text)
{
    return reading.text == text && reading.match >= 0.85;
}

// The texts "0" to "15", the error counts a sheet can show.
QStringList errorCounts();

} // namespace e2e
