#include "core/samplelog.h"

#include <cstdio>

#include "core/numbers.h"
#include "core/settings.h"

namespace sw {

namespace {

void writeWith(CoreContext& ctx, const char* mode, const std::string& text) {
    const std::string& path = ctx.state._path;
    if (path.empty()) return;
    std::FILE* file = std::fopen(path.c_str(), mode);
    bool written = file != nullptr;
    if (file) {
        written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        // A full disk may show only when the buffer is flushed at the close.
        written = std::fclose(file) == 0 && written;
    }
    if (!written) reportSaveFailure(ctx);
}

}  // namespace

void startSampleLog(CoreContext& ctx) {
    ctx.state._path = ctx.storage.pathOf("QAQ");
    writeWith(ctx, "wb", "QAQ1\nQAQ2\n");
    writeFile(ctx, "QAQ3\n");
}

void startRideLog(CoreContext& ctx, const std::string& stamp) {
    ctx.state._path = ctx.storage.pathOf(stamp + ".csv");
    writeFile(ctx, std::string(kSampleLogHeader) + "\n");
}

void writeFile(CoreContext& ctx, const std::string& text) {
    writeWith(ctx, "ab", text);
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
