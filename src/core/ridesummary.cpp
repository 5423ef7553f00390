/*
 * Turns a ride's sample tables and running totals into summary figures, and at its end into a
 * stored record. `endRide` computes the summary first, since both the trainer's distance in the
 * state and the record take values from it, then inserts the record and saves the settings.
 */
#include "core/ridesummary.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "core/numbers.h"
#include "core/ridelists.h"
#include "core/settings.h"
#include "core/settingsfields.h"

namespace sw {

namespace {

// The table's mean (0 for an empty one), zero rule, then brought down to 0.01.
double average(const SampleTable& table) {
    const double mean = table.empty() ? 0 : table.sum() / static_cast<double>(table.size());
    return floorTo(zeroRule(mean), 0.01);
}

double finiteOrZero(double x) {
    return std::isfinite(x) ? x : 0;
}

}  // namespace

// Also turns a negative value into 0, which `finiteOrZero` lets through.
double zeroRule(double x) {
    return std::isfinite(x) && x > 0 ? x : 0;
}

RideSummary computeRideSummary(RideFigureParts s, double ftp, RideKind kind) {
    RideSummary r;
    // A NaN or infinite FTP becomes 0, which turns `ratios` off and so skips both divisions by it
    // below.
    ftp = finiteOrZero(ftp);
    const double seconds = finiteOrZero(s.live.workoutSeconds);
    const bool ratios = ftp > 0;

    // The fourth-power mean weighs hard stretches more: 100 and 200 give (1e8 + 1.6e9) / 2 =
    // 8.5e8, whose fourth root is about 170.75, against a plain mean of 150.
    double fourth = 0;
    for (const double v : s.tables.table_30s_power.values()) {
        const double square = v * v;
        fourth += square * square;
    }
    const double np =
        s.tables.table_30s_power.empty()
            ? 0
            : std::pow(fourth / static_cast<double>(s.tables.table_30s_power.size()), 0.25);
    r.NormalizedPower = floorTo(zeroRule(np), 0.01);
    // The score and the intensity below use the value already brought down to 0.01, so they agree
    // with the figure stored beside them.
    const double NP = r.NormalizedPower;

    // An hour with NP equal to the FTP scores 100.
    if (ratios)
        r.TrainingStressScore =
            floorTo(zeroRule((seconds * NP * (NP / ftp) * 100) / (ftp * 3600)), 0.01);

    r.avgPower = average(s.tables.table_power);
    r.pedalBalance = average(s.tables.table_balance);
    r.avgHR = average(s.tables.table_HR);
    r.avgCadence = average(s.tables.table_cadence);
    r.avgSpeed = average(s.tables.table_speed);
    r.avgSpeedMoving = average(s.tables.table_speed_Moving);

    // Watts times seconds are joules, at 0.239 calories each, and the 1000 makes kilocalories: 200
    // W for 3600 s gives about 172.
    r.cal = floorTo(finiteOrZero(r.avgPower * seconds * 0.239 / 1000), 0.01);
    if (ratios) r.IntensityFactor = floorTo(finiteOrZero(NP / ftp), 0.01);
    r.FTP = ftp;
    // Speed is per hour, hence the 3600: 1800 s at 30 gives 15. Neither distance is brought down
    // to 0.01.
    r.distance = kind == RideKind::Trainer ? seconds * r.avgSpeedMoving / 3600
                                           : finiteOrZero(s.ride.totalDistance);
    return r;
}

namespace {

// Each figure of the summary and the record member it goes into.
struct SummaryMember {
    double RideSummary::*figure;
    double RideRecord::*member;
};
// A figure without a row here does not reach the record through `fill`.
constexpr SummaryMember kSummaryMembers[] = {
    {&RideSummary::distance, &RideRecord::distance},
    {&RideSummary::avgPower, &RideRecord::avgPower},
    {&RideSummary::avgHR, &RideRecord::avgHR},
    {&RideSummary::avgCadence, &RideRecord::avgCadence},
    {&RideSummary::avgSpeed, &RideRecord::avgSpeed},
    {&RideSummary::avgSpeedMoving, &RideRecord::avgSpeedMoving},
    {&RideSummary::pedalBalance, &RideRecord::pedalBalance},
    {&RideSummary::NormalizedPower, &RideRecord::NormalizedPower},
    {&RideSummary::IntensityFactor, &RideRecord::IntensityFactor},
    {&RideSummary::TrainingStressScore, &RideRecord::TrainingStressScore},
    {&RideSummary::FTP, &RideRecord::FTP},
    {&RideSummary::cal, &RideRecord::cal},
};

}  // namespace

void RideSummary::fill(RideRecord& record) const {
    for (const SummaryMember& m : kSummaryMembers) record.*m.member = this->*m.figure;
}

// Leaves `workoutName` to `endRide`, which knows the plan.
RideRecord rideRecord(RideFigureParts s, const RideSummary& summary) {
    RideRecord record;
    record.dateTable = s.ride.startTime_table;
    record.date = s.ride.startTime;
    record.time = s.live.workoutSeconds;
    record.pasueTime = s.live.pauseSeconds;
    record.maxHR = s.ride._maxHR;
    record.maxPower = s.ride._maxPower;
    record.maxSpeed = s.ride._maxSpeed;
    record.maxCadence = s.ride._maxCadence;
    summary.fill(record);
    return record;
}

bool endRide(CoreContext& ctx, RideKind kind) {
    return endRide(ctx, kind, SettingsView(ctx.state.decoded).ftp());
}

bool endRide(CoreContext& ctx, RideKind kind, double ftp) {
    AppState& s = ctx.state;
    const RideSummary summary = computeRideSummary(s, ftp, kind);
    // The trainer's distance comes from its moving speed, not from the samples' increments.
    if (kind == RideKind::Trainer) s.totalDistance = summary.distance;
    RideRecord record = rideRecord(s, summary);
    if (const WorkoutRun* plan = riddenPlan(s.workout, kind == RideKind::Trainer))
        record.workoutName = plan->plan.name;
    // The insert comes first so that the save can include the record; the result returned is the
    // save's alone.
    insertRideRecord(s.decoded, kind, std::move(record));
    return saveSettings(ctx);
}

}  // namespace sw
