// A settings document of many rides, for the kill-during-save test and its child: the first
// ride of a small document repeated, each a second longer than the one before, and the
// rider named `name` so that two documents differ from their first bytes. Complete, so that a
// start over it saves nothing.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace sw::test {

inline constexpr int kBigDocumentRides = 4000;

inline nlohmann::json bigDocument(const nlohmann::json& base, const std::string& name) {
    nlohmann::json doc = base;
    doc["name"] = name;
    doc["circum"] = 2096;
    doc["switchKG"] = 1;
    doc["_language"] = 2;
    nlohmann::json ride = base["myRecord"][0];
    nlohmann::json rides = nlohmann::json::array();
    for (int i = 0; i < kBigDocumentRides; ++i) {
        ride["time"] = 3600 + i;
        rides.push_back(ride);
    }
    doc["myRecord"] = std::move(rides);
    return doc;
}

}  // namespace sw::test
