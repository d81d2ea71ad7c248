#pragma once
// Every top-level window mapped on the display while the watch runs, with the moment it
// was mapped: what shows that a window never appeared, and how long a start took.
#include "x_windows.h"

#include <QSet>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace e2e {

class MapWatch {
public:
    using Clock = std::chrono::steady_clock;
    struct Mapped {
        Window window;         // as it was when mapped
        bool vanished = false; // gone before it could be described
        Clock::time_point at;
    };

    explicit MapWatch(const QString& display);
    ~MapWatch();
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    bool watching() const { return connection_ != nullptr; }
    QList<Mapped> mapped() const;
    // The first window mapped after `since` that matches; waits a little for one to come.
    std::optional<Mapped> firstMapped(const std::function<bool(const Window&)>& match, Clock::time_point since) const;

    // Pings the program that owns the window, as a window manager does, and waits for its
    // answer. A program answers from its event loop, so it has then handled everything that
    // came before; and every window it mapped before it answered is among the mapped here.
    bool answers(xcb_window_t window, int timeoutMs = 10000);
    // The program has drawn what it showed before: it answers a ping as soon as it reads
    // it, perhaps before it has drawn what it read along with it; a second ping, sent once
    // the first is answered, is read after that.
    bool drawn(xcb_window_t window) { return answers(window) && answers(window); }

private:
    void run();

    xcb_connection_t* connection_ = nullptr;
    xcb_atom_t protocols_ = XCB_ATOM_NONE, ping_ = XCB_ATOM_NONE;
    quint32 lastPing_ = 0;
    QSet<quint32> answered_;
    std::condition_variable answer_;
    std::unique_ptr<XDisplay> describer_;
    mutable std::mutex mutex_;
    QList<Mapped> mapped_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace e2e
