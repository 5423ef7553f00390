// The devices a ride was ridden with, named in its activity files: those linked when it
// started and every one linked while it runs, each with the firmware version that its
// version reply gave. The app keeps the devices linked now beside the connection slots, with
// their versions, so that a ride started later knows them too.
#pragma once

#include <string>

#include "core/hostevents.h"
#include "core/state.h"

namespace sw {

// A link came up: the device joins the linked ones as the last (the next version reply is
// its), and the running ride's devices. A repeated link up refreshes its entry.
void deviceLinked(DeviceLinkState& links, RideState& ride, const LinkChange& link);

// A link went down: the device leaves the linked ones; a running ride keeps it.
void deviceUnlinked(DeviceLinkState& links, const LinkChange& link);

// The version reply of the device linked last, as the device reported it ("1.0.7", "107"):
// the app's own reading of it follows the firmware catalogue's kind, not the device's.
void deviceVersionReported(DeviceLinkState& links, RideState& ride, const std::string& version);

}  // namespace sw
