/*
 * Finds the stored ride that belongs to a sample file and writes the facts of its mail. The lookup
 * copies the record, unit choice and language into a view; the text is then made from that view
 * alone, without the app state.
 */
#include "core/ridemailview.h"

#include "core/numbers.h"
#include "core/ridedate.h"
#include "core/settingsfields.h"
#include "core/storedrides.h"

namespace sw {

std::optional<RideMailView> rideMailView(const AppState& state, const std::string& sampleFile) {
    // The index's stamps find the ride; only its own record is decoded.
    for (const RideKind kind : {RideKind::PowerMeter, RideKind::Trainer}) {
        const StoredRideList* list = state.decoded.rides(kind);
        if (!list) continue;
        for (const StoredRide& ride : list->rides()) {
            // A ride without a date has no sample file; unless skipped, it would match the name
            // ".csv".
            if (ride.date.empty() || ride.date + ".csv" != sampleFile) continue;
            RideRecord record = ride.record();
            // The decoded record has to name the same file as its index entry; if it does not, the
            // search goes on.
            if (record.sampleFileName() != sampleFile) continue;
            const bool miles = SettingsView(state.decoded).distanceUnits() == UnitSystem::Imperial;
            return RideMailView{std::move(record), miles, state.lang};
        }
    }
    return std::nullopt;
}

std::string rideMailFacts(const RideMailView& view) {
    const RideRecord& r = view.record;
    const bool ftp = r.FTP > 0;
    // Hundredths, so that a short ride's quarter kilometre shows.
    const std::string distance = view.miles
                                     ? formatNumber(floorTo(r.distance / kKmPerMile, 0.01)) + " mi"
                                     : formatNumber(floorTo(r.distance, 0.01)) + " km";
    // The labels are catalogue keys, looked up as the lines are joined. Nothing is put between
    // label and value, so any separator has to come from the catalogue's text.
    const struct {
        const char* key;
        std::string value;
    } lines[] = {
        {"MAIL_DATE", rideDateText(r.date)},
        {"MAIL_DISTANCE", distance},
        {"MAIL_TIME", timeText(r.time)},
        {"MAIL_PAUSED", timeText(r.pasueTime)},
        {"MAIL_AVERAGE_POWER", formatNumber(r.avgPower) + " W"},
        {"MAIL_NORMALIZED_POWER", ftp ? formatNumber(r.NormalizedPower) + " W" : "---"},
        {"MAIL_TSS", ftp ? formatNumber(r.TrainingStressScore) : "---"},
    };
    std::string out;
    for (const auto& line : lines) out += view.lang.text(line.key) + line.value + "\n";
    return out;
}

}  // namespace sw
