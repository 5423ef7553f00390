// What every core module works with: the state record, the command functions, the engine
// effects and the storage module.
#pragma once

#include "core/commands.h"
#include "core/effects.h"
#include "core/loadsave.h"
#include "core/settingswriter.h"
#include "core/state.h"

namespace sw {

struct CoreContext {
    AppState& state;
    Commands& commands;
    CoreEffects& effects;
    const LoadSave& storage;
    // Where saves of the settings document go; without one each is written at once.
    SettingsWriter* writer = nullptr;
};

}  // namespace sw
