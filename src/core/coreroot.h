// The core wired once: the state record, the storage module, the command functions and the
// event dispatcher over a host and the engine effects. The app builds it inside AppCore;
// the core tests build it over recorders.
#pragma once

#include "core/commands.h"
#include "core/context.h"
#include "core/dispatcher.h"
#include "core/effects.h"
#include "core/loadsave.h"
#include "core/nativehost.h"
#include "core/settingswriter.h"
#include "core/state.h"

namespace sw {

struct CoreRoot {
    // `host` and `effects` must outlive the root.
    CoreRoot(NativeHost& host, CoreEffects& effects, const Directories& dirs)
        : storage(dirs),
          commands(host, state),
          ctx{state, commands, effects, storage, &writer},
          dispatcher(ctx) {}
    CoreRoot(const CoreRoot&) = delete;
    CoreRoot& operator=(const CoreRoot&) = delete;

    AppState state;
    LoadSave storage;
    SettingsWriter writer;
    Commands commands;
    CoreContext ctx;
    Dispatcher dispatcher;
};

}  // namespace sw
