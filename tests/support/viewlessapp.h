// A whole app without views: the app core over a runtime and a recording host, in a fresh
// data directory that goes with it, at a fixed wall clock, with a first start's settings
// document in memory and the English texts. The screen tests and the benchmarks build it.
#pragma once

#include "app/appcore.h"
#include "core/recordinghost.h"
#include "core/settings.h"
#include "core/state.h"
#include "runtime/runtime.h"
#include "support/tempdatadir.h"

namespace sw::support {

struct ViewlessApp {
    ViewlessApp() : appCore(rt, host, {dir.path(), dir.path(), dir.path()}) {
        // 2026-03-02 10:00:00 UTC; tests run with TZ=UTC.
        rt.wallClock().setMs(1772445600000.0);
        state.decoded = completedSettingsDocument(2);
        state.lang.initial("en");
    }
    ViewlessApp(const ViewlessApp&) = delete;
    ViewlessApp& operator=(const ViewlessApp&) = delete;

    Runtime rt;
    RecordingHost host;
    TempDataDir dir;
    AppCore appCore;
    AppState& state = appCore.core.state;
    const LoadSave& storage = appCore.core.storage;
};

}  // namespace sw::support
