#include "core/overview.h"

#include "core/numbers.h"
#include "core/riderecord.h"
#include "core/settings.h"

namespace sw {

namespace {

// mktime with the daylight-saving flag that the calendar gives the date, rather than one
// carried over from another date (tm_isdst = -1, which LocalTime cannot express).
std::int64_t instantWithCalendarDst(LocalTime t) {
    std::int64_t at = fromLocalTime(t);
    const bool dst = toLocalTime(at).isdst;
    if (dst != t.isdst) {
        t.isdst = dst;
        at = fromLocalTime(t);
    }
    return at;
}

}  // namespace

std::int64_t overviewLimit(const LocalTime& now) {
    LocalTime limit = now;
    limit.day -= 28;  // normalised by the calendar
    return instantWithCalendarDst(limit);
}

void setTotalOver(LiveSlots& s, const nlohmann::json& records, const LocalTime& now) {
    s.summaryWorkouts = s.summaryDistance = s.summaryTime = s.summaryAvgPower = 0;
    if (!records.is_array()) return;
    const std::int64_t limit = overviewLimit(now);
    for (const nlohmann::json& stored : records) {
        const RideRecord record = RideRecord::fromJson(stored);
        if (!record.dateTable) continue;
        // A stored flag is the ride's own; without one the calendar decides.
        const std::int64_t at = record.dstStored ? fromLocalTime(*record.dateTable)
                                                 : instantWithCalendarDst(*record.dateTable);
        if (at <= limit) continue;
        s.summaryWorkouts += 1;
        s.summaryDistance += record.distance;
        s.summaryTime += record.time;
        s.summaryAvgPower += record.avgPower;
    }
}

void setTotal(OverviewParts parts) {
    setTotalOver(parts.live, settingList(parts.settings.decoded, "myRecord"),
                 parts.effects.localNow());
}

void setTotal2(OverviewParts parts) {
    setTotalOver(parts.live, settingList(parts.settings.decoded, "myTrainRecord"),
                 parts.effects.localNow());
}

std::string overviewRidesText(double summaryWorkouts) {
    return formatNumber(summaryWorkouts);
}

std::string overviewDistanceText(double summaryDistance, UnitSystem units) {
    return formatNumber(units == UnitSystem::Imperial ? inMiles(summaryDistance)
                                                      : floorTo(summaryDistance, 0.1));
}

std::string overviewTimeText(double summaryTime) {
    return timeText(summaryTime);
}

std::string overviewAvgPowerText(double summaryAvgPower, double summaryWorkouts) {
    if (!(summaryAvgPower > 0) || !(summaryWorkouts > 0)) return "0";
    return formatNumber(floorTo(summaryAvgPower / summaryWorkouts, 0.1));
}

OverviewTexts overviewTexts(OverviewFigures figures) {
    const LiveSlots& s = figures.live;
    return {overviewRidesText(s.summaryWorkouts),
            overviewDistanceText(s.summaryDistance,
                                 SettingsView(figures.settings.decoded).distanceUnits()),
            overviewTimeText(s.summaryTime),
            overviewAvgPowerText(s.summaryAvgPower, s.summaryWorkouts)};
}

}  // namespace sw
