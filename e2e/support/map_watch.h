#pragma once
// Every top-level window mapped on the display while the watch runs, with the moment it
// was mapped: what shows that a window never appeared, and how long a start took.
#include "x_windows.h"

#include <atomic>
#include <chrono>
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

private:
    void run();

    xcb_connection_t* connection_ = nullptr;
    std::unique_ptr<XDisplay> describer_;
    mutable std::mutex mutex_;
    QList<Mapped> mapped_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace e2e
