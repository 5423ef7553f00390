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

void startSampleLog(CoreContext& ctx) {
    ctx.state._path = ctx.storage.pathOf("QAQ");
    writeWith(ctx.state._path, "wb", "QAQ1\nQAQ2\n");
    writeFile(ctx.state, "QAQ3\n");
}

void startRideLog(CoreContext& ctx, const std::string& stamp) {
    ctx.state._path = ctx.storage.pathOf(stamp + ".csv");
    writeFile(ctx.state, std::string(kSampleLogHeader) + "\n");
}

void writeFile(const RideState& ride, const std::string& text) {
    writeWith(ride._path, "ab", text);
}

std::string sampleLine(const AppState& s, bool trainer) {
    const double secs = trainer ? s.workoutSeconds : s._timePosition - s._startTimePosition;
    const double km = trainer ? floorTo(s.totalDistance, 0.01) : s.totalDistance;
    std::string line;
    for (const double value :
         {secs, s.liveCadence, s.liveHeartRate, km, s.liveSpeed, s.livePower, s._balance}) {
        line += formatNumber(value);
        line += ',';
    }
    line += s.lastGPS_lon;
    line += ',';
    line += s.lastGPS_lat;
    line += '\n';
    return line;
}

}  // namespace sw
