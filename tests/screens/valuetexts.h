// The value texts of a ride's value list by objectName, as std::string so that a failure
// prints readable texts. Shared by the result and the detail tests.
#pragma once

#include <map>
#include <string>

#include "screens/ridevalues.h"

namespace sw::test {

inline std::map<std::string, std::string> valueTexts(const ValueList& list) {
    std::map<std::string, std::string> out;
    for (const auto& section : list.sections)
        for (const auto& row : section.rows) out[row.name.toStdString()] = row.value.toStdString();
    return out;
}

}  // namespace sw::test
