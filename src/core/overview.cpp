/*
 * Turns the stored rides of the last 28 days into four summary slots, and those slots into the
 * texts a dashboard shows. setTotal and setTotal2 differ just in the ride kind they hand to
 * setTotalOver, which takes its sums from rideTotalsAfter with the bound of overviewLimit. Both
 * write the same slots of a state, so the later call wins and overviewTexts shows whatever was
 * summed last.
 */
#include "core/overview.h"

#include "core/numbers.h"
#include "core/ridelists.h"
#include "core/storedrides.h"

namespace sw {

std::int64_t overviewLimit(const LocalTime& now) {
    LocalTime limit = now;
    // On 10 March of a common year the day becomes -18, which is 10 February.
    limit.day -= 28;  // normalised by the calendar
    return instantWithCalendarDst(limit);
}

void setTotalOver(OverviewSlots& s, const SettingsDocument& doc, RideKind kind,
                  const LocalTime& now) {
    const OverviewTotals totals = rideTotalsAfter(doc, kind, overviewLimit(now));
    s.summaryWorkouts = totals.workouts;
    s.summaryDistance = totals.distance;
    s.summaryTime = totals.time;
    s.summaryAvgPower = totals.avgPower;
}

void setTotal(OverviewParts parts) {
    setTotalOver(parts.summary, parts.settings.decoded, RideKind::PowerMeter,
                 parts.effects.localNow());
}

void setTotal2(OverviewParts parts) {
    setTotalOver(parts.summary, parts.settings.decoded, RideKind::Trainer,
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
    // summaryAvgPower holds a sum, not an average: 351 over 2 rides gives "175.5". The negated
    // tests also catch NaN and keep zero rides out of the division.
    if (!(summaryAvgPower > 0) || !(summaryWorkouts > 0)) return "0";
    return formatNumber(floorTo(summaryAvgPower / summaryWorkouts, 0.1));
}

OverviewTexts overviewTexts(OverviewFigures figures) {
    const OverviewSlots& s = figures.summary;
    return {overviewRidesText(s.summaryWorkouts),
            overviewDistanceText(s.summaryDistance,
                                 SettingsView(figures.settings.decoded).distanceUnits()),
            overviewTimeText(s.summaryTime),
            overviewAvgPowerText(s.summaryAvgPower, s.summaryWorkouts)};
}

}  // namespace sw
