// A settings document with many stored rides, as a long-time rider's phone holds it: shared
// by the storage benchmarks.
#pragma once

#include <nlohmann/json.hpp>

#include "core/settings.h"

namespace sw::bench {

inline nlohmann::json documentWithRides(int rides) {
    nlohmann::json doc = completedSettingsDocument(2);
    for (int i = 0; i < rides; ++i) {
        doc["myRecord"].push_back({
            {"dateTable",
             {{"year", 2026},
              {"month", 3},
              {"day", 1 + i % 28},
              {"hour", 9},
              {"min", 30},
              {"sec", 12},
              {"wday", 2},
              {"yday", 60},
              {"isdst", false}}},
            {"date", "20260301093012"},
            {"time", 3600 + i},
            {"pasueTime", 120},
            {"distance", 31.4159},
            {"avgPower", 182.11},
            {"avgHR", 141.5},
            {"avgCadence", 88.2},
            {"avgSpeed", 31.3},
            {"avgSpeedMoving", 32.1},
            {"maxHR", 178},
            {"maxPower", 812},
            {"maxSpeed", 54.3},
            {"maxCadence", 121},
            {"pedalBalance", 49.8},
            {"NormalizedPower", 201.33},
            {"IntensityFactor", 0.87},
            {"TrainingStressScore", 76.12},
            {"FTP", 230},
            {"cal", 156.62},
        });
    }
    // As the app holds it: decoded from the file at start.
    return nlohmann::json::parse(doc.dump());
}

}  // namespace sw::bench
