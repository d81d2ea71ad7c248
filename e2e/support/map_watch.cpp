#include "map_watch.h"

#include <cstdlib>
#include <cstring>
#include <poll.h>

namespace e2e {

namespace {
xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, strlen(name), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return found;
}
} // namespace

MapWatch::MapWatch(const QString& display)
{
    xcb_connection_t* connection = xcb_connect(display.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    connection_ = connection;
    describer_ = std::make_unique<XDisplay>(display);
    protocols_ = atom(connection_, "WM_PROTOCOLS");
    ping_ = atom(connection_, "_NET_WM_PING");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    // The maps of the windows below the root; and the answers to pings, which a program
    // sends to the root for whoever watches the root's own structure.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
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
            } else if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                // A program's answer to a ping comes back to the root window.
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                if (message->type == protocols_ && message->data.data32[0] == ping_) {
                    std::lock_guard lock(mutex_);
                    answered_.insert(message->data.data32[1]);
                    answer_.notify_all();
                }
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

bool MapWatch::answers(xcb_window_t window, int timeoutMs)
{
    std::unique_lock lock(mutex_);
    const quint32 token = ++lastPing_;
    xcb_client_message_event_t ping{};
    ping.response_type = XCB_CLIENT_MESSAGE;
    ping.format = 32;
    ping.window = window;
    ping.type = protocols_;
    // The timestamp field carries a token of this ping; the answer returns it unchanged.
    ping.data.data32[0] = ping_;
    ping.data.data32[1] = token;
    ping.data.data32[2] = window;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ping));
    xcb_flush(connection_);
    return answer_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return answered_.contains(token); });
}

} // namespace e2e
