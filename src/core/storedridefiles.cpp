#include "core/storedridefiles.h"

#include <utility>

#include "core/ridedate.h"
#include "core/samplelogreader.h"

namespace sw {

RideExport storedRideExport(const RideRecord& record, RideKind kind,
                            std::vector<ExportSample> samples, std::vector<PauseInterval> pauses) {
    RideExport ride;
    ride.kind = kind;
    if (record.dateTable) ride.start = *record.dateTable;
    ride.samples = std::move(samples);
    ride.pauses = std::move(pauses);
    ride.totals = record;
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
