/*
 * Builds the export of a stored ride, has its activity files written, and tells the rider when
 * that fails. Both writing paths go through storedRideExport: one takes samples read back from the
 * sample log, the other takes samples handed in by the caller and may pass the work to a writer. A
 * failure in the writer is picked up later by reportRideFilesWriterFailure, and both reporting
 * functions share one flag in ctx.state.
 */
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
    // With positionsFrom at 120, samples 0 to 119 lose their position and sample 120 keeps its
    // own. The min keeps the loop inside the samples when the limit is larger than their number.
    for (std::size_t i = 0; i < std::min(positionsFrom, ride.samples.size()); ++i)
        ride.samples[i].hasPosition = false;
    ride.pauses = std::move(memory.pauses);
    ride.devices = std::move(memory.devices);
    ride.workout = std::move(memory.workout);
    ride.totals = record;
    return ride;
}

namespace {

// A damaged document must not name a path, and a record without a date table has no start.
bool hasRideFiles(const RideRecord& record) {
    return isRideStamp(record.date) && record.dateTable;
}

}  // namespace

RideFileSet writeStoredRideFiles(const LoadSave& storage, const RideRecord& record, RideKind kind,
                                 RideMemory memory, RideFileSet which) {
    if (!hasRideFiles(record)) return {};
    auto samples = readSampleLog(storage.pathOf(record.sampleFileName()));
    if (!samples) return {};
    return writeRideFiles(storage, record.date,
                          storedRideExport(record, kind, std::move(*samples), std::move(memory)),
                          which);
}

bool writeEndedRideFiles(CoreContext& ctx, const RideRecord& record, RideKind kind,
                         std::vector<ExportSample> samples, RideMemory memory) {
    if (!hasRideFiles(record)) return false;
    // The closure holds its own storage and record and does not refer to ctx, so it can outlive
    // this call. It moves its samples and memory out when run, hence mutable, and must run only
    // once.
    auto write = [storage = ctx.storage, record, kind, samples = std::move(samples),
                  memory = std::move(memory)]() mutable {
        const RideExport ride =
            storedRideExport(record, kind, std::move(samples), std::move(memory));
        return allWritten(kBothRideFiles, writeRideFiles(storage, record.date, ride));
    };
    return ctx.writer ? ctx.writer->writeRideFiles(std::move(write)) : write();
}

bool allWritten(RideFileSet wanted, RideFileSet written) {
    // If only fit is wanted, a written tcx does not make up for it; if nothing is wanted, the
    // result is true.
    return (!wanted.fit || written.fit) && (!wanted.tcx || written.tcx);
}

void reportRideFilesFailure(CoreContext& ctx) {
    SettingsState& settings = ctx.state;
    if (settings.rideFilesFailureShown) return;
    settings.rideFilesFailureShown = true;
    const Catalogue& lang = ctx.state.lang;
    ctx.effects.showAlert(lang.text("MESSAGE"), lang.text("RIDE_FILES_FAILED"), {lang.text("OK")});
}

void reportRideFilesWriterFailure(CoreContext& ctx) {
    if (ctx.writer && ctx.writer->takeRideFilesFailure()) reportRideFilesFailure(ctx);
}

void shareRide(CoreContext& ctx, const RideRecord& record, RideKind kind) {
    if (record.date.empty()) return;
    // The files of a ride that just ended may still be on their way to the disk.
    if (ctx.writer) ctx.writer->flush();
    // Asked after the flush, so that a write that failed during it is told on this Share.
    reportRideFilesWriterFailure(ctx);
    // A damaged `date` names no path to look at.
    const RideFileSet absent =
        isRideStamp(record.date) ? absentRideFiles(ctx.storage, record.date) : RideFileSet{};
    if ((absent.fit || absent.tcx) &&
        !allWritten(absent, writeStoredRideFiles(ctx.storage, record, kind, {}, absent)))
        reportRideFilesFailure(ctx);
    // Sent even when the activity files could not be made.
    ctx.commands.send_to_mail(record.sampleFileName());
}

}  // namespace sw
