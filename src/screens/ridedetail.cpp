/*
 * Copies one stored ride into `m_record` when the scene is created, then builds the title, value
 * list and chart from that copy. Home and share work without reading the list again.
 */
#include "screens/ridedetail.h"

#include "core/ridedate.h"
#include "core/ridelists.h"
#include "core/settingsfields.h"
#include "core/storedridefiles.h"

namespace sw {

RideDetail::RideDetail(AppContext& app, Parts parts, const DetailVariant& variant)
    : SceneController(app, variant.scene, "RideDetail"),
      m_parts(parts),
      m_variant(variant),
      m_chart(app, parts.chart, lifetime()) {}

void RideDetail::create() {
    setTexts({"_HOME", "_SHARE", "_ACTIVE_SENSORS"});
    // A position that holds no ride (the list changed under it) shows an empty record.
    m_record = rideRecordAt(m_parts.settings.decoded, m_variant.kind, m_parts.nav.nowShowRecord);
    // Written before the title is built, because the title reads the date text back from the
    // shared navigation state.
    m_parts.nav.nowShowDate = shortRideDateText(m_record.date);
    m_title = text(m_parts.nav.nowMenu == kTrainerSide ? "_INDOOR_RIDING" : "_BIKING") + "   " +
              qs(m_parts.nav.nowShowDate);
    emit titleChanged();

    ValueListOptions options;
    options.miles = SettingsView(m_parts.settings.decoded).distanceUnits() == UnitSystem::Imperial;
    options.balanceRows = m_variant.kind == RideKind::PowerMeter;
    m_values.fill(m_record, m_app.lang, options);
    m_chart.start(m_record, m_variant.kind);
}

void RideDetail::home() {
    rt().scenes().gotoScene(m_variant.history);
}

void RideDetail::share() {
    // Shares the record taken in create(), so the ride sent is the one on screen even if the list
    // has changed since.
    core().shareRide(m_record, m_variant.kind);
}

}  // namespace sw
