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

bool allWritten(RideFileSet wanted, RideFileSet written) {
    return (!wanted.fit || written.fit) && (!wanted.tcx || written.tcx);
}

void reportRideFilesFailure(CoreContext& ctx) {
    SettingsState& settings = ctx.state;
    if (settings.rideFilesFailureShown) return;
    settings.rideFilesFailureShown = true;
    ctx.effects.showAlert("Message", ctx.state.lang.text("RIDE_FILES_FAILED"), {"OK"});
}

void shareRide(CoreContext& ctx, const RideRecord& record, RideKind kind) {
    if (record.date.empty()) return;
    // A damaged `date` names no path to look at.
    const RideFileSet absent =
        isRideStamp(record.date) ? absentRideFiles(ctx.storage, record.date) : RideFileSet{};
    if ((absent.fit || absent.tcx) &&
        !allWritten(absent, writeStoredRideFiles(ctx.storage, record, kind, {}, absent)))
        reportRideFilesFailure(ctx);
    ctx.commands.send_to_mail(record.sampleFileName());
}

}  // namespace sw
