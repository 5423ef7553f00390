/*
 * Writes a ride's activity files, tells which are absent and recognises their names, all from one
 * table that ties an extension to its encoder and its flag in the file set. Each function loops
 * over that table, so they agree on which formats there are.
 */
#include "core/ridefiles.h"

#include <filesystem>
#include <system_error>

#include "core/atomicfile.h"
#include "core/fitactivity.h"
#include "core/tcxactivity.h"

namespace sw {

namespace {

struct RideFileKind {
    const char* extension;
    bool (*write)(const RideExport&, const ByteSink&);
    bool RideFileSet::*member;
};

constexpr RideFileKind kRideFileKinds[] = {
    {".fit", writeFitActivity, &RideFileSet::fit},
    {".tcx", writeTcxActivity, &RideFileSet::tcx},
};

}  // namespace

RideFileSet writeRideFiles(const LoadSave& storage, const std::string& stamp,
                           const RideExport& ride, RideFileSet which) {
    RideFileSet written;
    for (const RideFileKind& kind : kRideFileKinds) {
        // A kind that was not asked for stays false in the result, so the result has to be read
        // against `which`.
        if (which.*kind.member)
            written.*kind.member =
                writeFileAtomically(storage.pathOf(stamp + kind.extension),
                                    [&](const ByteSink& sink) { return kind.write(ride, sink); });
    }
    return written;
}

RideFileSet absentRideFiles(const LoadSave& storage, const std::string& stamp) {
    RideFileSet absent;
    for (const RideFileKind& kind : kRideFileKinds) {
        std::error_code ec;
        const auto status =
            std::filesystem::symlink_status(storage.pathOf(stamp + kind.extension), ec);
        // The status is that of a link itself, so a dangling link counts as there. A lookup that
        // fails for another reason gives a different type, and the file is not called absent.
        absent.*kind.member = status.type() == std::filesystem::file_type::not_found;
    }
    return absent;
}

bool isRideFileName(std::string_view name) {
    for (const RideFileKind& kind : kRideFileKinds) {
        const std::string_view extension = kind.extension;
        if (name.size() > extension.size() && name.ends_with(extension)) return true;
    }
    return false;
}

}  // namespace sw
