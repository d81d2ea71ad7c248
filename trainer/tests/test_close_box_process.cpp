// The built Borlenda as a process on a real X server: it opens its window under its
// caption, and the close box (the window manager's WM_DELETE_WINDOW, sent as a window
// manager sends it) ends the process.
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <xcb/xcb.h>

#include <memory>

namespace {

// Lets the smart pointer below close the connection. XCB returns a connection object even when
// connecting fails, and that object must be disconnected too.
struct XDisconnect {
    void operator()(xcb_connection_t* x) const { xcb_disconnect(x); }
};
using XConnection = std::unique_ptr<xcb_connection_t, XDisconnect>;

// Asks the server for the number behind a name, waiting for the reply. The 0 lets the server
// create the atom if it does not exist yet; a failed request gives XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* x, const char* name)
{
    auto* reply = xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : XCB_ATOM_NONE;
    // XCB replies are allocated with malloc, so they go back through free, which also accepts
    // null.
    free(reply);
    return result;
}

QString title(xcb_connection_t* x, xcb_window_t window)
{
    const xcb_atom_t netName = atom(x, "_NET_WM_NAME"), utf8 = atom(x, "UTF8_STRING");
    // The length is counted in 32-bit units, so 1024 allows titles of up to 4096 bytes.
    auto* reply = xcb_get_property_reply(x, xcb_get_property(x, 0, window, netName, utf8, 0, 1024), nullptr);
    QString result;
    // The value has no terminating zero, hence the explicit length. A window without the property
    // gives an empty title.
    if (reply)
        result = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                   xcb_get_property_value_length(reply));
    free(reply);
    return result;
}

// The program's mapped top-level windows, by their titles.
QList<QPair<xcb_window_t, QString>> mappedWindows(xcb_connection_t* x)
{
    // Only direct children of the first screen's root are looked at. That suffices here because
    // the test starts no window manager that would put windows inside frames.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    QList<QPair<xcb_window_t, QString>> found;
    auto* tree = xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr);
    if (!tree)
        return found;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        auto* attributes = xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, children[i]), nullptr);
        // A window may vanish between the two requests, which leaves the reply null; such a window
        // is skipped.
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            found.append({children[i], title(x, children[i])});
        free(attributes);
    }
    free(tree);
    return found;
}

void pressCloseBox(xcb_connection_t* x, xcb_window_t window)
{
    xcb_client_message_event_t message{};
    // A close request is a client message of type WM_PROTOCOLS in 32-bit units, with
    // WM_DELETE_WINDOW as its first item and a time as its second.
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(x, "WM_PROTOCOLS");
    message.data.data32[0] = atom(x, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    xcb_send_event(x, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    // XCB buffers requests; without the flush the message could stay in this process while the
    // test waits.
    xcb_flush(x);
}

} // namespace

// One X server and one connection serve the whole class, while the program under test runs as a
// child process on the same display.
class CloseBoxProcessTest : public QObject {
    Q_OBJECT

    QProcess server;
    QString display;
    XConnection x;
    QTemporaryDir runtimeDir;

private slots:
    void initTestCase()
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        QVERIFY2(!xvfb.isEmpty(), "Xvfb is missing; scripts/install-deps installs it");
        // The server picks a free display itself and names it on its output once it is ready.
        server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
        QVERIFY(server.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 10000);
        // The server writes just the number and a line end, so "99\n" becomes ":99".
        display = ":" + QString::fromLatin1(server.readLine()).trimmed();
        x.reset(xcb_connect(display.toUtf8().constData(), nullptr));
        QVERIFY2(!xcb_connection_has_error(x.get()), qPrintable(display));
    }

    void cleanupTestCase()
    {
        // The connection is closed before its server is stopped.
        x.reset();
        server.terminate();
        server.waitForFinished();
    }

    void closeBoxEndsTheProcess()
    {
        QProcess borlenda;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child gets the private server's display, the X11 platform plugin and a temporary
        // runtime directory, whatever the surrounding session has set.
        environment.insert("DISPLAY", display);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("XDG_RUNTIME_DIR", runtimeDir.path());
        borlenda.setProcessEnvironment(environment);
        borlenda.start(QStringLiteral(BORLENDA_PROGRAM), {});
        QVERIFY(borlenda.waitForStarted());

        QList<QPair<xcb_window_t, QString>> windows;
        // The macro evaluates its condition again until it holds, so the assignment inside it
        // refreshes the list on each try.
        QTRY_VERIFY_WITH_TIMEOUT(!(windows = mappedWindows(x.get())).isEmpty(), 10000);
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows.first().second, QStringLiteral("Borlenda."));
        // The window stays until it is closed.
        QVERIFY(!borlenda.waitForFinished(300));

        pressCloseBox(x.get(), windows.first().first);
        QVERIFY(borlenda.waitForFinished(5000));
        // A crash would also end the process, so the kind of exit is checked as well as its code.
        QCOMPARE(borlenda.exitStatus(), QProcess::NormalExit);
        QCOMPARE(borlenda.exitCode(), 0);
        QVERIFY(mappedWindows(x.get()).isEmpty());
    }
};

// This process creates no widgets and needs no display itself; just the child opens a window.
QTEST_GUILESS_MAIN(CloseBoxProcessTest)
#include "test_close_box_process.moc"
