// A ride of `seconds` seconds with samples of every kind, ended and stored as the app does:
// the sample log, the activity files and the settings document are written. The clock moves
// a second a sample, so each ride has a stamp of its own.
#pragma once

#include "core/coreroot.h"
#include "core/ridecontrol.h"
#include "support/recordingeffects.h"

namespace sw::support {

inline void rideAndStore(CoreRoot& core, RecordingEffects& effects, RideKind kind, int seconds) {
    const bool trainer = kind == RideKind::Trainer;
    const auto deliver = [&](const char* mode, const char* payload) {
        NativeEvent event;
        event.mode = mode;
        event.kt = payload;
        core.dispatcher.handlePause(event);
    };
    effects.local = toLocalTime(effects.wall);
    ridePlay(core.ctx, kind);
    for (int second = 1; second <= seconds; ++second) {
        effects.wall += 1;
        effects.local = toLocalTime(effects.wall);
        deliver("msg", "180,51,88,1.5");
        deliver("training", trainer ? "160,0,12,4096" : "160,0,9,2048");
        deliver("HR", "141");
        deliver("GPS", "31.2304,121.4737,0.008,28.8");
        deliver("pie", "10,20,30,40,50,60,60,50,40,30,20,10");
    }
    rideConfirmEnd(core.ctx, kind);
}

}  // namespace sw::support
