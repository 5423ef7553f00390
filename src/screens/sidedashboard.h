// The dashboard of the side in use, where the shared screens (connection, device information)
// return to: the trainer's, or the power meter's in its single-unit or pair form.
#pragma once

#include <string>

#include "core/sceneids.h"
#include "core/state.h"

namespace sw {

inline std::string sideDashboard(const Navigation& nav) {
    if (nav.nowMenu == kTrainerSide) return scene::mainMenu_2;
    return nav._nowSingle == kSingleUnit ? scene::mainMenu_single : scene::mainMenu;
}

}  // namespace sw
