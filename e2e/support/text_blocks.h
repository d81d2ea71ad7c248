#pragma once
// Where the texts of a dialog stand: its message, each button's caption, what a text box
// shows. A grab of the whole box is cut into blocks of ink that lie close together, with
// the straight lines of frames, bevels and a text cursor and the dots of a focus frame
// left out, so that each block can be read on its own (see screen_text.h).
#include <QImage>
#include <QList>
#include <QRect>

namespace e2e {

// The blocks, by their tops and then from the left, each a pixel larger than its ink.
QList<QRect> textBlocks(const QImage& image);

} // namespace e2e
