// The real core fed through the Bluetooth host's sensor feeds, as `--host ble` delivers their
// events, checked by the riding rules after every event. Shared by the sequence tests and the
// GATT fuzz target.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/coreroot.h"
#include "core/nativehost.h"
#include "core/settingsfields.h"
#include "host/ble/decoded.h"
#include "host/bluetooth/sensorfeed.h"
#include "host/bluetooth/trainerstream.h"
#include "support/ridingrules.h"

namespace sw::support {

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
