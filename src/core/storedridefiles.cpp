#include "core/storedridefiles.h"

#include <utility>

#include "core/ridedate.h"
#include "core/samplelogreader.h"

namespace sw {

namespace {

// The record's figures that the activity files carry, each under its own name in both.
constexpr std::pair<double RideTotals::*, double RideRecord::*> kTotals[] = {
    {&RideTotals::time, &RideRecord::time},
    {&RideTotals::pasueTime, &RideRecord::pasueTime},
    {&RideTotals::distance, &RideRecord::distance},
    {&RideTotals::avgPower, &RideRecord::avgPower},
    {&RideTotals::maxPower, &RideRecord::maxPower},
    {&RideTotals::avgCadence, &RideRecord::avgCadence},
    {&RideTotals::maxCadence, &RideRecord::maxCadence},
    {&RideTotals::avgHR, &RideRecord::avgHR},
    {&RideTotals::maxHR, &RideRecord::maxHR},
    {&RideTotals::avgSpeedMoving, &RideRecord::avgSpeedMoving},
    {&RideTotals::maxSpeed, &RideRecord::maxSpeed},
    {&RideTotals::NormalizedPower, &RideRecord::NormalizedPower},
    {&RideTotals::IntensityFactor, &RideRecord::IntensityFactor},
    {&RideTotals::TrainingStressScore, &RideRecord::TrainingStressScore},
    {&RideTotals::FTP, &RideRecord::FTP},
    {&RideTotals::cal, &RideRecord::cal},
};

}  // namespace

RideExport storedRideExport(const RideRecord& record, RideKind kind,
                            std::vector<ExportSample> samples, std::vector<PauseInterval> pauses) {
    RideExport ride;
    ride.kind = kind;
    if (record.dateTable) ride.start = *record.dateTable;
    ride.samples = std::move(samples);
    ride.pauses = std::move(pauses);
    for (const auto& [total, member] : kTotals) ride.totals.*total = record.*member;
    return ride;
}

RideFileSet writeStoredRideFiles(const LoadSave& storage, const RideRecord& record, RideKind kind,
                                 std::vector<PauseInterval> pauses, RideFileSet which) {
    if (!isRideStamp(record.date) || !record.dateTable) return {};
    auto samples = readSampleLog(storage.pathOf(record.sampleFileName()));
    if (!samples) return {};
    return writeRideFiles(storage, record.date,
                          storedRideExport(record, kind, std::move(*samples), std::move(pauses)),
                          which);
}

RideFileSet makeAbsentRideFiles(const LoadSave& storage, const RideRecord& record, RideKind kind) {
    if (!isRideStamp(record.date)) return {};
    const RideFileSet absent = absentRideFiles(storage, record.date);
    if (!absent.fit && !absent.tcx) return {};
    return writeStoredRideFiles(storage, record, kind, {}, absent);
}

void shareRide(CoreContext& ctx, const RideRecord& record, RideKind kind) {
    if (record.date.empty()) return;
    makeAbsentRideFiles(ctx.storage, record, kind);
    ctx.commands.send_to_mail(record.sampleFileName());
}

}  // namespace sw
