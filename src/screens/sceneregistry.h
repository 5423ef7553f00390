// Every scene the app can go to, by name, each controller with the parts of `state` it touches.
#pragma once

#include "runtime/scenes.h"
#include "screens/appcontext.h"

namespace sw {

void registerScenes(SceneManager& scenes, AppContext& app, AppState& state);

}  // namespace sw
