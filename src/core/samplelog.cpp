#include "core/samplelog.h"

#include <cstdio>

#include "core/numbers.h"
#include "core/settings.h"

namespace sw {

namespace {

// Creates the file at `_path` anew with `text`.
void createWith(SampleLogParts parts, const std::string& text) {
    // Whatever was open before is not the file made now.
    parts.ride.logFile.close();
    std::FILE* file = std::fopen(parts.ride._path.c_str(), "wb");
    bool written = file != nullptr;
    if (file) {
        written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        // A full disk may show only when the buffer is flushed at the close.
        written = std::fclose(file) == 0 && written;
    }
    if (!written) reportSaveFailure(parts.settings, parts.effects);
}

}  // namespace

void startSampleLog(SampleLogParts parts) {
    parts.ride._path = parts.storage.pathOf("QAQ");
    createWith(parts, "QAQ1\nQAQ2\n");
    writeFile(parts, "QAQ3\n");
}

void startRideLog(SampleLogParts parts, const std::string& stamp) {
    parts.ride._path = parts.storage.pathOf(stamp + ".csv");
    parts.ride.logFile.close();
    parts.ride.rideSamples.clear();
    writeFile(parts, std::string(kSampleLogHeader) + "\n");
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
