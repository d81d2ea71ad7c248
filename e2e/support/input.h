#pragma once
// A person at the keyboard and mouse, through xdotool: clicks at the places the form
// tables give, typed text and single keys, all sent to the X server as real input.
#include "processes.h"
#include "x_windows.h"

#include <QPoint>

namespace e2e {

// A control's place in a form table: left, top, width and height in twips.
struct Twips {
    int left, top, width, height;
    QRect pixels() const;  // in the form's client area
    QPoint centre() const; // likewise
};

class Input {
public:
    Input(Processes& processes, const QString& display);

    bool click(const Window& window, const Twips& control);
    bool clickAt(const Window& window, QPoint point);
    bool type(const QString& text);
    bool key(const QString& keysym); // "Return", "Tab", "space"

private:
    bool xdotool(const QStringList& arguments);

    Processes& processes_;
    QString display_;
};

} // namespace e2e
