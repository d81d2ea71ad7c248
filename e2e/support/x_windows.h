#pragma once
// What the X server knows of the programs' windows: which top-level windows are shown,
// their captions, owners and places, and what they show on the screen.
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <xcb/xcb.h>

namespace e2e {

struct Window {
    xcb_window_t id = 0;
    QString caption; // the caption as the program set it (WM_NAME)
    QString title;   // the title a window manager would show (_NET_WM_NAME)
    QString wmClass; // the class part of WM_CLASS
    qint64 pid = -1; // the owning process (_NET_WM_PID)
    QRect geometry;  // the client area on the screen
    bool dialog = false;
};

class XDisplay {
public:
    explicit XDisplay(const QString& display);
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool connected() const { return connection_ != nullptr; }

    // The mapped top-level windows, bottom of the stack first.
    QList<Window> shownWindows();
    // A window's description, or nothing once it is gone.
    std::optional<Window> describe(xcb_window_t window);

    std::optional<Window> waitForWindow(const std::function<bool(const Window&)>& match, int timeoutMs = 10000);
    // True once the window is unmapped or destroyed.
    bool waitUntilHidden(xcb_window_t window, int timeoutMs = 10000);

    // The pixels of an area of a window, in the window's own coordinates.
    QImage grab(xcb_window_t window, const QRect& area);
    // Waits until the window is drawn: the pixel at a point has the colour.
    bool waitForColour(xcb_window_t window, QPoint point, QColor colour, int timeoutMs = 10000);

    // What a window manager does with a program's window: the close box's request to
    // close it (WM_DELETE_WINDOW); its states ("_NET_WM_STATE_SKIP_TASKBAR"), and dropping
    // them all once the window is withdrawn.
    void pressCloseBox(xcb_window_t window);
    bool hasState(xcb_window_t window, const char* state);
    void dropStates(xcb_window_t window);

private:
    xcb_atom_t atom(const char* name);
    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t* type = nullptr);

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
};

// Decodes a COMPOUND_TEXT property as Xlib writes it for a program's caption.
QString fromCompoundText(const QByteArray& text);

} // namespace e2e
