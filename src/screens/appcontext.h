// What every screen controller works with: the runtime (scenes, tweens, timers, alerts) and
// the core (state record, commands, effects, storage).
#pragma once

#include "core/context.h"
#include "runtime/runtime.h"

namespace sw {

struct AppContext {
    Runtime& rt;
    CoreContext& core;

    AppState& state() const { return core.state; }
    Commands& commands() const { return core.commands; }
    const Catalogue& lang() const { return core.state.lang; }
};

}  // namespace sw
