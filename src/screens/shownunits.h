// The distance unit a screen with live values shows. Looked up on every frame, it tells when
// the setting changed, so that the screen announces the unit, and has the speed formatted
// again.
#pragma once

#include <QString>

#include "core/settingsfields.h"
#include "screens/shownfigure.h"

namespace sw {

class ShownUnits {
public:
    // Takes the unit of the settings document; true on the first look and when it changed,
    // and then `speed`, whose text depends on it, is formatted again.
    bool update(const SettingsDocument& settings, ShownFigure& speed) {
        const bool miles = SettingsView(settings).distanceUnits() == UnitSystem::Imperial;
        const bool changed = !m_set || miles != m_miles;
        m_miles = miles;
        m_set = true;
        if (changed) speed.reformat();
        return changed;
    }
    bool miles() const { return m_miles; }
    QString speedUnit() const { return m_miles ? "  mph" : "  kph"; }

private:
    bool m_miles = false;
    bool m_set = false;
};

}  // namespace sw
