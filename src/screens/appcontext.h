// What every screen controller works with: the runtime (scenes, tweens, timers, alerts), the
// core's operations and commands, and the texts of the language shown. The parts of the state
// record a screen reads or writes come to it by name, in its constructor.
#pragma once

#include "core/catalogue.h"
#include "core/commands.h"
#include "core/context.h"
#include "runtime/runtime.h"
#include "screens/corecalls.h"
#include "screens/workoutshelf.h"

namespace sw {

struct AppContext {
    AppContext(Runtime& runtime, CoreContext& ctx)
        : rt(runtime), core(ctx), commands(ctx.commands), lang(ctx.state.lang) {}

    Runtime& rt;
    CoreCalls core;
    Commands& commands;
    const Catalogue& lang;
    // The devices are the simulated host's, not real sensors.
    bool simulatedHost = false;
    // The workouts the list shows and the plan chosen for the trainer screen.
    WorkoutShelf workouts;
};

}  // namespace sw
