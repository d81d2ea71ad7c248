/*
 * Queries and drives other programs' windows over one xcb connection. Each query waits for its
 * reply on the spot, and a failed request comes back as a null reply, which the methods turn into
 * an empty result, since a window may vanish between two requests. The waiting methods repeat such
 * queries every 10 ms until the condition holds or the time is up. Callers check connected()
 * first, because the other methods use the connection as it is.
 */
#include "x_windows.h"

#include <QElapsedTimer>
#include <QStringDecoder>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace e2e {

namespace {

// xcb hands over replies allocated with malloc, so they are released with free and not with
// delete.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Reply<T> reply(T* r)
{
    return Reply<T>(r, &std::free);
}

} // namespace

XDisplay::XDisplay(const QString& display)
{
    xcb_connection_t* connection = xcb_connect(display.toLatin1().constData(), nullptr);
    // xcb_connect returns an object even when it fails, and that object has to be disconnected
    // too. connection_ is left null, so the destructor does nothing.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    connection_ = connection;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

XDisplay::~XDisplay()
{
    if (connection_)
        xcb_disconnect(connection_);
}

xcb_atom_t XDisplay::atom(const char* name)
{
    // The 0 asks the server to create an unknown atom, so XCB_ATOM_NONE comes back only when the
    // request fails.
    auto r = reply(xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, strlen(name), name), nullptr));
    return r ? r->atom : XCB_ATOM_NONE;
}

QByteArray XDisplay::property(xcb_window_t window, xcb_atom_t name, xcb_atom_t* type)
{
    // The length counts units of four bytes: 4096 of them read at most 16384 bytes. A property
    // that is not set gives an empty value, not a null reply.
    auto r = reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr));
    if (!r)
        return {};
    if (type)
        *type = r->type;
    return QByteArray(static_cast<const char*>(xcb_get_property_value(r.get())),
                      xcb_get_property_value_length(r.get()));
}

std::optional<Window> XDisplay::describe(xcb_window_t id)
{
    auto geometry = reply(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, id), nullptr));
    if (!geometry)
        return std::nullopt;
    // xcb_get_geometry places a window relative to its parent; translating its point (0, 0) to the
    // root gives the place on the screen.
    auto place = reply(
        xcb_translate_coordinates_reply(connection_, xcb_translate_coordinates(connection_, id, root_, 0, 0), nullptr));
    Window window;
    window.id = id;
    window.geometry = QRect(place ? place->dst_x : geometry->x, place ? place->dst_y : geometry->y, geometry->width,
                            geometry->height);
    xcb_atom_t type = XCB_ATOM_NONE;
    const QByteArray name = property(id, XCB_ATOM_WM_NAME, &type);
    window.caption = type == atom("COMPOUND_TEXT") ? fromCompoundText(name) : QString::fromLatin1(name);
    window.title = QString::fromUtf8(property(id, atom("_NET_WM_NAME")));
    // WM_CLASS holds two strings, each ended by a zero byte: "a\0B\0" splits into "a", "B" and "",
    // and the class is the second.
    const QList<QByteArray> wmClass = property(id, XCB_ATOM_WM_CLASS).split('\0');
    if (wmClass.size() > 1)
        window.wmClass = QString::fromUtf8(wmClass[1]);
    const QByteArray pid = property(id, atom("_NET_WM_PID"));
    // The size check keeps pid at -1 for a window without the property, whose value is empty.
    if (pid.size() == 4)
        window.pid = *reinterpret_cast<const quint32*>(pid.constData());
    const QByteArray types = property(id, atom("_NET_WM_WINDOW_TYPE"));
    const xcb_atom_t dialog = atom("_NET_WM_WINDOW_TYPE_DIALOG");
    for (int i = 0; i + 4 <= types.size(); i += 4)
        if (*reinterpret_cast<const xcb_atom_t*>(types.constData() + i) == dialog)
            window.dialog = true;
    return window;
}

QList<Window> XDisplay::shownWindows()
{
    QList<Window> shown;
    auto tree = reply(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!tree)
        return shown;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        auto attributes = reply(
            xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, children[i]), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        // A window destroyed since the tree was read has no description and is left out.
        if (std::optional<Window> window = describe(children[i]))
            shown << *window;
    }
    return shown;
}

std::optional<Window> XDisplay::waitForWindow(const std::function<bool(const Window&)>& match, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested after the body, so even a timeout of 0 looks once.
    do {
        for (const Window& window : shownWindows())
            if (match(window))
                return window;
        QThread::msleep(10);
    } while (clock.elapsed() < timeoutMs);
    return std::nullopt;
}

bool XDisplay::waitUntilHidden(xcb_window_t window, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    do {
        auto attributes = reply(
            xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr));
        // No reply means the window no longer exists, which counts as hidden.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            return true;
        QThread::msleep(10);
    } while (clock.elapsed() < timeoutMs);
    return false;
}

QImage XDisplay::grab(xcb_window_t window, const QRect& area)
{
    auto image = reply(xcb_get_image_reply(connection_,
                                           xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, area.x(),
                                                         area.y(), area.width(), area.height(), ~0u),
                                           nullptr));
    if (!image || image->depth != 24)
        return {};
    // 24-bit depth is held in 32-bit pixels, blue in the lowest byte: Qt's RGB32.
    const QImage view(xcb_get_image_data(image.get()), area.width(), area.height(), area.width() * 4,
                      QImage::Format_RGB32);
    // The view only borrows the reply's bytes, which are freed on return, so the caller gets a
    // deep copy.
    return view.copy();
}

bool XDisplay::waitForColour(xcb_window_t window, QPoint point, QColor colour, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    do {
        const QImage pixel = grab(window, QRect(point, QSize(1, 1)));
        if (!pixel.isNull() && pixel.pixelColor(0, 0) == colour)
            return true;
        QThread::msleep(10);
    } while (clock.elapsed() < timeoutMs);
    return false;
}

void XDisplay::pressCloseBox(xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever events that client selected.
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    // Nothing here waits for a reply, so without the flush the request could stay in xcb's buffer.
    xcb_flush(connection_);
}

bool XDisplay::hasState(xcb_window_t window, const char* state)
{
    const QByteArray states = property(window, atom("_NET_WM_STATE"));
    const xcb_atom_t wanted = atom(state);
    for (int i = 0; i + 4 <= states.size(); i += 4)
        if (*reinterpret_cast<const xcb_atom_t*>(states.constData() + i) == wanted)
            return true;
    return false;
}

void XDisplay::dropStates(xcb_window_t window)
{
    // Checking the request waits until the server has handled it, so the property is already gone
    // when this returns.
    xcb_request_check(connection_, xcb_delete_property_checked(connection_, window, atom("_NET_WM_STATE")));
}

// Walks the bytes once, with the current right-hand set and the UTF-8 mode as state. After ESC -
// L, for example, the byte 0xBF is taken as ISO-8859-5, where it is "П"; before any escape it
// would be Latin-1.
QString fromCompoundText(const QByteArray& text)
{
    // Left half ASCII, right half a designated ISO 8859 set, or UTF-8 between ESC % G
    // and ESC % @; the sets Xlib uses for Latin and Cyrillic captions.
    QString result;
    QByteArray rightSet = "ISO-8859-1";
    bool utf8 = false;
    QByteArray utf8Run;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\x1b') {
            const QByteArray escape = text.mid(i + 1, 2);
            if (escape == "%G") {
                utf8 = true;
            } else if (escape == "%@") {
                utf8 = false;
                result += QString::fromUtf8(utf8Run);
                utf8Run.clear();
            } else if (escape == "-A") {
                rightSet = "ISO-8859-1";
            } else if (escape == "-L") {
                rightSet = "ISO-8859-5";
            }
            // Steps onto the second byte after ESC, and the loop's own ++i goes past it. Escapes
            // of this length that are not listed above are dropped without a trace in the result.
            i += 2;
            continue;
        }
        if (utf8) {
            // A character may span several bytes, so the run is collected and decoded as a whole.
            utf8Run += c;
        } else if (static_cast<unsigned char>(c) < 0x80) {
            result += QLatin1Char(c);
        } else {
            QStringDecoder decode(rightSet.constData());
            result += decode(QByteArray(1, c));
        }
    }
    // Adds a UTF-8 run that the text ends without closing.
    return result + QString::fromUtf8(utf8Run);
}

} // namespace e2e
