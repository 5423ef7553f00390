#include "core/storedridefiles.h"

#include <algorithm>
#include <utility>

#include "core/ridedate.h"
#include "core/samplelogreader.h"

namespace sw {

RideExport storedRideExport(const RideRecord& record, RideKind kind,
                            std::vector<ExportSample> samples, RideMemory memory) {
    RideExport ride;
    ride.kind = kind;
    if (record.dateTable) ride.start = *record.dateTable;
    ride.samples = std::move(samples);
    // The log goes on writing the last fix it knows, also one from an earlier ride.
    const std::size_t positionsFrom =
        kind == RideKind::Trainer ? ride.samples.size() : memory.positionsFrom;
    for (std::size_t i = 0; i < std::min(positionsFrom, ride.samples.size()); ++i)
        ride.samples[i].hasPosition = false;
    ride.pauses = std::move(memory.pauses);
    ride.devices = std::move(memory.devices);
    ride.totals = record;
    return ride;
}

RideFileSet writeStoredRideFiles(const LoadSave& storage, const RideRecord& record, RideKind kind,
                                 RideMemory memory, RideFileSet which) {
    if (!isRideStamp(record.date) || !record.dateTable) return {};
    auto samples = readSampleLog(storage.pathOf(record.sampleFileName()));
    if (!samples) return {};
    return writeRideFiles(storage, record.date,
                          storedRideExport(record, kind, std::move(*samples), std::move(memory)),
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
