// The four-week overview of the dashboards: how many rides of a history list started in the
// last 28 days, and their distance, riding time and average power, with the figure texts
// that the dashboards show. The power-meter dashboards run it over `myRecord`, the trainer
// dashboard over `myTrainRecord`.
#pragma once

#include <cstdint>
#include <string>

#include "core/context.h"
#include "core/localtime.h"
#include "core/riderecord.h"
#include "core/settingsdocument.h"
#include "core/settingsfields.h"
#include "core/state.h"

namespace sw {

// The same clock time as `now`, 28 calendar days earlier, as a point in time. Daylight
// saving time is that of the earlier date, so a change in between moves nothing.
std::int64_t overviewLimit(const LocalTime& now);

// Sets `summaryWorkouts`, `summaryDistance`, `summaryTime` and `summaryAvgPower` from the
// records of the list `kind` whose `dateTable` is strictly later than overviewLimit(now),
// found in the list's index by start. A record that is not an object or has no date table
// with a numeric year, month and day is skipped; a missing or non-numeric `distance`,
// `time` or `avgPower` counts as 0.
void setTotalOver(OverviewSlots& summary, const SettingsDocument& doc, RideKind kind,
                  const LocalTime& now);

// What an overview works on: the summary slots it sets, the ride lists of the settings
// document it reads, and the engine's local time.
struct OverviewParts {
    OverviewParts(CoreContext& ctx)
        : summary(ctx.state), settings(ctx.state), effects(ctx.effects) {}
    OverviewSlots& summary;
    const SettingsState& settings;
    const CoreEffects& effects;
};

// The overview of the power-meter rides (`myRecord`) and of the trainer rides
// (`myTrainRecord`) at the local time now.
void setTotal(OverviewParts parts);
void setTotal2(OverviewParts parts);

// Figure texts. Distance: km brought down to 0.1, or in imperial units miles
// (km / 1.609344) brought down to 0.1. Time: H:MM:SS. Average power: the sum over the
// number of rides brought down to 0.1, "0" when the sum is not above 0.
std::string overviewRidesText(double summaryWorkouts);
std::string overviewDistanceText(double summaryDistance, UnitSystem units);
std::string overviewTimeText(double summaryTime);
std::string overviewAvgPowerText(double summaryAvgPower, double summaryWorkouts);

struct OverviewTexts {
    std::string rides, distance, time, avgPower;
};
// What the figure texts read: the summary slots and the distance unit of the settings.
struct OverviewFigures {
    OverviewFigures(const AppState& state) : summary(state), settings(state) {}
    OverviewFigures(const OverviewSlots& summary, const SettingsState& settings)
        : summary(summary), settings(settings) {}
    const OverviewSlots& summary;
    const SettingsState& settings;
};
// All four from the summary slots, with the unit of the settings document.
OverviewTexts overviewTexts(OverviewFigures figures);

}  // namespace sw
