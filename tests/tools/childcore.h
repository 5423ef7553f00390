// The core a kill test's child runs over its data folder, on a recording host and recorded
// effects whose clock the child moves.
#pragma once

#include <string>

#include "core/coreroot.h"
#include "core/recordinghost.h"
#include "support/recordingeffects.h"

namespace sw::tools {

struct ChildRecorders {
    RecordingHost host;
    support::RecordingEffects effects;
};

struct ChildCore : ChildRecorders, CoreRoot {
    explicit ChildCore(const std::string& dir) : CoreRoot(host, effects, {dir, dir, dir}) {}
};

}  // namespace sw::tools
