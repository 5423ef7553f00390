// The app without its views: the core wired over a runtime and a host, the engine effects the
// runtime carries out, the context the screen controllers share, every scene registered with
// the parts of the state record it touches, and the core's rules that the frame clock times
// (the live slots settled each frame, the one-second tick). The window, the screen tests and the
// benchmarks all build this one composition.
#pragma once

#include "core/coreroot.h"
#include "core/loadsave.h"
#include "core/nativehost.h"
#include "runtime/runtime.h"
#include "screens/appcontext.h"
#include "screens/runtimeeffects.h"

namespace sw {

class AppCore {
public:
    // `rt` and `host` must outlive the core.
    AppCore(Runtime& rt, NativeHost& host, const Directories& dirs);
    AppCore(const AppCore&) = delete;
    AppCore& operator=(const AppCore&) = delete;
    ~AppCore();

    // The one-second tick: a chain of 1000 ms tweens, each begun on the frame after the last
    // one ended, that runs the ride clock and the signal watchdog.
    void startTick();

    RuntimeEffects effects;
    CoreRoot core;
    AppContext app;

private:
    ListenerId m_settle = 0;
};

}  // namespace sw
