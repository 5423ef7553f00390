// Every scene the app can go to, by name.
#pragma once

#include "runtime/scenes.h"
#include "screens/appcontext.h"

namespace sw {

void registerScenes(SceneManager& scenes, AppContext& app);

}  // namespace sw
