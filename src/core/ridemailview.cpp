#include "core/ridemailview.h"

#include "core/numbers.h"
#include "core/ridedate.h"
#include "core/ridelists.h"
#include "core/settingsfields.h"

namespace sw {

std::optional<RideMailView> rideMailView(const AppState& state, const std::string& sampleFile) {
    for (const RideKind kind : {RideKind::PowerMeter, RideKind::Trainer}) {
        for (RideRecord& record : rideRecords(state.decoded, kind)) {
            if (record.date.empty() || record.sampleFileName() != sampleFile) continue;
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
