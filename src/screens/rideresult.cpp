#include "screens/rideresult.h"

#include "core/ridelists.h"
#include "core/sceneids.h"
#include "core/settingsfields.h"
#include "core/storedridefiles.h"

namespace sw {

RideResult::RideResult(AppContext& app, Parts parts, Side side)
    : SceneController(app, side == Side::Trainer ? scene::result_2 : scene::result, "RideResult"),
      m_parts(parts),
      m_side(side),
      m_chart(app, parts.chart, lifetime()) {}

void RideResult::create() {
    setTexts({"_HOME", "_SHARE"});
    ValueListOptions options;
    options.miles = SettingsView(m_parts.settings.decoded).distanceUnits() == UnitSystem::Imperial;
    options.balanceRows = !trainer();
    // The newest record; an empty one when the list is empty.
    const RideRecord record = rideRecordAt(m_parts.settings.decoded, kind(), 1);
    m_values.fill(record, m_app.lang, options);
    m_chart.start(record, kind());
}

void RideResult::didHide() {
    // Every way out stops the GPS track, not only Home: a scene change the core makes
    // would otherwise leave GPS on. A trainer ride has no GPS track to stop.
    if (!trainer()) commands().send_to_GPS_close();
}

void RideResult::home() {
    rt().scenes().gotoScene(trainer() ? scene::mainMenu_2 : scene::mainMenu);
}

void RideResult::share() {
    core().shareRide(rideRecordAt(m_parts.settings.decoded, kind(), 1), kind());
}

}  // namespace sw
