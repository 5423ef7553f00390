#include "core/ridefiles.h"

#include "core/atomicfile.h"
#include "core/fitactivity.h"
#include "core/tcxactivity.h"

namespace sw {

RideFilesWritten writeRideFiles(const LoadSave& storage, const std::string& stamp,
                                const RideExport& ride) {
    return {writeFileAtomically(storage.pathOf(stamp + ".fit"), encodeFitActivity(ride)),
            writeFileAtomically(storage.pathOf(stamp + ".tcx"), encodeTcxActivity(ride))};
}

}  // namespace sw
