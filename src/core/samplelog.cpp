#include "core/samplelog.h"

#include <cstdio>

#include "core/numbers.h"

namespace sw {

namespace {

void writeWith(const std::string& path, const char* mode, const std::string& text) {
    if (path.empty()) return;
    std::FILE* file = std::fopen(path.c_str(), mode);
    if (!file) return;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

}  // namespace

void startSampleLog(SampleLogParts parts) {
    parts.ride._path = parts.storage.pathOf("QAQ");
    writeWith(parts.ride._path, "wb", "QAQ1\nQAQ2\n");
    writeFile(parts.ride, "QAQ3\n");
}

void startRideLog(SampleLogParts parts, const std::string& stamp) {
    parts.ride._path = parts.storage.pathOf(stamp + ".csv");
    writeFile(parts.ride, std::string(kSampleLogHeader) + "\n");
}

void writeFile(const RideState& ride, const std::string& text) {
    writeWith(ride._path, "ab", text);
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
