// The start-up question about each ride an earlier run left running: Resume, Save or Discard
// (Save or Discard when its state file cannot be read). Asked after the notices about the
// settings and a failed save, before anything else.
#pragma once

#include "core/context.h"
#include "runtime/runtime.h"

namespace sw {

void askAboutInterruptedRides(Runtime& rt, CoreContext& core);

}  // namespace sw
