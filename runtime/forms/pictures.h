#pragma once
// The pictures compiled into the program, by name ("menu-forest", "waving-gnome-16").
// They are stored as ready pixels, so showing one costs no decoding; each is set up once
// and kept for the whole run.
#include <QImage>
#include <QString>

namespace forms {

// A null image if the program has no picture of that name.
const QImage& picture(const QString& name);

} // namespace forms
