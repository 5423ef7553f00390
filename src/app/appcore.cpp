#include "app/appcore.h"

#include "core/livedata.h"
#include "core/rideclock.h"
#include "core/ridestatefile.h"
#include "screens/sceneregistry.h"

namespace sw {

AppCore::AppCore(Runtime& rt, NativeHost& host, const Directories& dirs)
    : effects(rt), core(host, effects, dirs), app{rt, core.ctx} {
    // Registered before any screen's, so every screen reads the slots settled.
    m_settle = rt.frames().add([this] { settleLiveSlots(core.state); });
    registerScenes(rt.scenes(), app, core.state);
}

AppCore::~AppCore() {
    app.rt.frames().remove(m_settle);
}

void AppCore::startTick() {
    TweenSpec spec;
    spec.durationMs = 1000;
    spec.onComplete = [this] {
        rideTick(core.state, app.rt.wallClock().seconds());
        // What came between the sample lines (a pause's samples, a fix, a link) is kept too.
        noteRideState(core.ctx);
        // The next tween begins on the following frame, so a tick lasts 1000 ms plus the
        // time to the next frame; the ride clock is read from the wall clock for that reason.
        app.rt.timers().after(0, [this] { startTick(); });
    };
    app.rt.tweens().start(std::move(spec));
}

}  // namespace sw
