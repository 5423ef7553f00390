// The three connection slots of the state record as one list, slot 1 first. A slot is in
// use when its uid is not empty.
#pragma once

#include <array>
#include <string>

#include "core/state.h"

namespace sw {

struct ConnectionSlot {
    std::string* name;
    std::string* uid;
    std::string* type;
};

inline std::array<ConnectionSlot, 3> connectionSlots(DeviceLinkState& s) {
    return {{{&s.blueName, &s.blueUid, &s.blueType},
             {&s.blueName_2, &s.blueUid_2, &s.blueType_2},
             {&s.blueName_3, &s.blueUid_3, &s.blueType_3}}};
}

}  // namespace sw
