// The narrow interface between the app and its native host (Bluetooth, GPS, firmware, mail).
// Commands go out synchronously; the host's events are posted to a sink that queues them
// for delivery between frames.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/ridemailview.h"

namespace sw {

struct NativeEvent {
    std::string phase = "pause";
    std::string mode;
    nlohmann::json kt = "";  // a text; "BLE_table" may carry false
};

// One command as the app sent it to a host: its mode and its payload (absent for "BLEStop").
struct HostCommand {
    std::string mode;
    std::optional<nlohmann::json> text;

    bool operator==(const HostCommand&) const = default;
};

class NativeHost {
public:
    using EventSink = std::function<void(NativeEvent)>;
    virtual ~NativeHost() = default;
    // One command; `text` is absent for "BLEStop". Returns the host's synchronous result
    // (null when it has none).
    virtual nlohmann::json command(const std::string& mode,
                                   const std::optional<nlohmann::json>& text) = 0;
    // Called once when the app has wired its sink, before the first screen shows.
    virtual void start() {}
    // Where a host that mails rides finds the view of a sample file's ride.
    virtual void setRideLookup(RideMailLookup) {}
    void setEventSink(EventSink sink) { m_sink = std::move(sink); }

protected:
    void post(NativeEvent event) const {
        if (m_sink) m_sink(std::move(event));
    }

private:
    EventSink m_sink;
};

}  // namespace sw
