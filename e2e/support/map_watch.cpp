#include "map_watch.h"

#include <cstdlib>
#include <poll.h>

namespace e2e {

MapWatch::MapWatch(const QString& display)
{
    xcb_connection_t* connection = xcb_connect(display.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    connection_ = connection;
    describer_ = std::make_unique<XDisplay>(display);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so that the watch is in force before the constructor returns.
    xcb_request_check(connection_, xcb_change_window_attributes_checked(connection_, root, XCB_CW_EVENT_MASK, &mask));
    thread_ = std::thread([this] { run(); });
}

MapWatch::~MapWatch()
{
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    if (connection_)
        xcb_disconnect(connection_);
}

void MapWatch::run()
{
    pollfd wait{xcb_get_file_descriptor(connection_), POLLIN, 0};
    while (!stop_ && !xcb_connection_has_error(connection_)) {
        poll(&wait, 1, 50);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            const auto now = Clock::now();
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                Mapped mapped;
                mapped.at = now;
                if (std::optional<Window> window = describer_->describe(map->window))
                    mapped.window = *window;
                else
                    mapped.vanished = true;
                mapped.window.id = map->window;
                std::lock_guard lock(mutex_);
                mapped_ << mapped;
            }
            std::free(event);
        }
    }
}

QList<MapWatch::Mapped> MapWatch::mapped() const
{
    std::lock_guard lock(mutex_);
    return mapped_;
}

std::optional<MapWatch::Mapped> MapWatch::firstMapped(const std::function<bool(const Window&)>& match,
                                                      Clock::time_point since) const
{
    // The watch reads its events on a thread of its own, so a window another connection
    // has already seen may still be on its way here.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    do {
        {
            std::lock_guard lock(mutex_);
            for (const Mapped& mapped : mapped_)
                if (mapped.at >= since && !mapped.vanished && match(mapped.window))
                    return mapped;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (Clock::now() < deadline);
    return std::nullopt;
}

} // namespace e2e
