#include "app/ridersetupfeed.h"

#include <limits>

#include "core/settingsfields.h"

namespace sw {

RiderSetup riderSetupOf(const SettingsDocument& settings) {
    const SettingsView view(settings);
    return {view.weight().number().value_or(std::numeric_limits<double>::quiet_NaN()),
            view.circum()};
}

void RiderSetupFeed::update(const SettingsDocument& settings) {
    // Compared as the host would take it, so a weight that stays no number is no change.
    const RiderSetup setup = usableSetup(riderSetupOf(settings));
    if (m_last && m_last->massKg == setup.massKg &&
        m_last->circumferenceMm == setup.circumferenceMm)
        return;
    m_last = setup;
    m_host.setRiderSetup(setup);
}

}  // namespace sw
