// Keeps the simulated devices' rider setup in step with the settings document: the profile
// weight and the wheel circumference in use, read through the settings module and never
// written. A real trainer knows its own wheel; the simulated one learns it here, and the
// simulated rider's mass comes from the profile.
#pragma once

#include <optional>

#include "core/settingsdocument.h"
#include "host/ridersetup.h"
#include "host/simulatedhost.h"

namespace sw {

// The setup that the document gives: weight in kg and circumference in mm as stored (a
// weight that is no number comes out as not-a-number, which the host replaces by its
// default).
RiderSetup riderSetupOf(const SettingsDocument& settings);

class RiderSetupFeed {
public:
    explicit RiderSetupFeed(SimulatedHost& host) : m_host(host) {}

    // Passes the document's setup on when it differs from the one passed last.
    void update(const SettingsDocument& settings);

private:
    SimulatedHost& m_host;
    std::optional<RiderSetup> m_last;
};

}  // namespace sw
