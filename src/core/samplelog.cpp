#include "core/samplelog.h"

#include <cstdio>

#include "core/atomicfile.h"
#include "core/numbers.h"
#include "core/settings.h"

namespace sw {

void startSampleLog(SampleLogParts parts) {
    parts.ride._path = parts.storage.pathOf(std::string(kStartupFile));
    // Whatever was open before is not the file made now.
    parts.ride.logFile.close();
    // Replaced whole, as every file the app writes anew: a full disk or a kill leaves the last
    // launch's file, never an empty or half-written one.
    if (!writeFileAtomically(parts.ride._path, "QAQ1\nQAQ2\nQAQ3\n"))
        reportSaveFailure(parts.settings, parts.effects);
}

bool isSampleLogName(std::string_view name) {
    return name.size() > 4 && name.ends_with(".csv");
}

void startRideLog(SampleLogParts parts, const std::string& stamp) {
    parts.ride._path = parts.storage.pathOf(stamp + ".csv");
    parts.ride.logFile.close();
    parts.ride.rideSamples.clear();
    // Created with its header in one step, so a kill never leaves a log without one; a log
    // of the same stamp that is there already is only added to, never replaced.
    const std::string header = std::string(kSampleLogHeader) + "\n";
    if (!createFileAtomically(parts.ride._path, header)) writeFile(parts, header);
}

void writeFile(SampleLogParts parts, const std::string& text) {
    const std::string& path = parts.ride._path;
    if (!path.empty() && !parts.ride.logFile.append(path, text))
        reportSaveFailure(parts.settings, parts.effects);
}

void writeSampleLine(SampleLogParts parts, const LiveSlots& live, bool trainer) {
    const std::string line = sampleLine(parts.ride, live, trainer);
    writeFile(parts, line);
    parts.ride.rideSamples.add(line);
    ++parts.ride.sampleLines;
}

std::string sampleLine(const RideState& ride, const LiveSlots& live, bool trainer) {
    const double secs =
        trainer ? live.workoutSeconds : ride._timePosition - ride._startTimePosition;
    const double km = trainer ? floorTo(ride.totalDistance, 0.01) : ride.totalDistance;
    std::string line;
    for (const double value : {secs, live.liveCadence, live.liveHeartRate, km, live.liveSpeed,
                               live.livePower, ride._balance}) {
        line += formatNumber(value);
        line += ',';
    }
    line += ride.lastGPS_lon;
    line += ',';
    line += ride.lastGPS_lat;
    line += '\n';
    return line;
}

}  // namespace sw
