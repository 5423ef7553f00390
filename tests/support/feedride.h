// The real core fed through the Bluetooth host's sensor feeds, as `--host ble` delivers their
// events, and the rules that no value a rider sees may break whatever the sensors send. Shared
// by the sequence tests and the GATT fuzz target.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include "core/coreroot.h"
#include "core/nativehost.h"
#include "core/numbers.h"
#include "core/settingsfields.h"
#include "host/ble/decoded.h"
#include "host/bluetooth/sensorfeed.h"
#include "host/bluetooth/trainerstream.h"

namespace sw::support {

// Checked on the state after every event: no speed above 150 km/h or below 0, no cadence above
// 250 rpm, no power-meter time position (the sample log's time) before the previous one.
class RidingRules {
public:
    // The first rule broken, or "".
    std::string broken(const AppState& s) {
        if (!(s.liveSpeed >= 0 && s.liveSpeed <= 150))
            return "a speed of " + formatNumber(s.liveSpeed) + " km/h";
        if (!(s.liveCadence >= 0 && s.liveCadence <= 250))
            return "a cadence of " + formatNumber(s.liveCadence) + " rpm";
        if (!(s._timePosition >= m_lastTime))
            return "the log's time went back from " + formatNumber(m_lastTime) + " to " +
                   formatNumber(s._timePosition);
        m_lastTime = s._timePosition;
        return "";
    }

private:
    double m_lastTime = -std::numeric_limits<double>::infinity();
};

// The devices of one host, a feed per type code ("b", "t", "h"), all handing the trainer's
// samples to the host's one stream, with the core's own wheel circumference.
class FeedRide {
public:
    explicit FeedRide(CoreRoot& core) : m_core(core) {}

    // One value from the device of `type` at `now` (s); the first rule broken, or "".
    std::string notify(const std::string& type, std::uint16_t characteristic, ble::ByteView value,
                       double now) {
        auto feed = m_feeds.try_emplace(type, type, m_trainer).first;
        const double circumference = SettingsView(m_core.state.decoded).circum();
        for (const ble::BridgeEvent& e :
             feed->second.value(characteristic, value, now, circumference).events) {
            NativeEvent event;
            event.mode = e.mode;
            event.kt = e.kt;
            m_core.dispatcher.handlePause(event);
            if (std::string rule = m_rules.broken(m_core.state); !rule.empty()) return rule;
        }
        return "";
    }
    // The device of `type` linked again: a new feed, the host's trainer stream as it was.
    void relink(const std::string& type) { m_feeds.erase(type); }

private:
    CoreRoot& m_core;
    ble::TrainerStream m_trainer;
    std::map<std::string, ble::SensorFeed> m_feeds;
    RidingRules m_rules;
};

}  // namespace sw::support
