#include "screens/ridedetail.h"

#include "core/ridedate.h"
#include "core/ridelists.h"
#include "core/settingsfields.h"
#include "core/storedridefiles.h"

namespace sw {

RideDetail::RideDetail(AppContext& app, const DetailVariant& variant)
    : SceneController(app, variant.scene, "RideDetail"), m_variant(variant) {}

void RideDetail::create() {
    setTexts({"_HOME", "_SHARE", "_ACTIVE_SENSORS"});
    AppState& s = state();
    // A position that holds no ride (the list changed under it) shows an empty record.
    m_record = rideRecordAt(s.decoded, m_variant.kind, s.nowShowRecord);
    s.nowShowDate = shortRideDateText(m_record.date);
    m_title = text(s.nowMenu == 2 ? "_INDOOR_RIDING" : "_BIKING") + "   " + qs(s.nowShowDate);
    emit titleChanged();

    ValueListOptions options;
    options.miles = SettingsView(s.decoded).distanceUnits() == UnitSystem::Imperial;
    options.balanceRows = m_variant.kind == RideKind::PowerMeter;
    m_values.fill(m_record, m_app.lang(), options);
}

void RideDetail::home() {
    rt().scenes().gotoScene(m_variant.history);
}

void RideDetail::share() {
    shareRide(m_app.core, m_record, m_variant.kind);
}

}  // namespace sw
