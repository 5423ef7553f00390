// One command as the app sent it to a host: its mode and its payload (absent for "BLEStop").
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace sw {

struct HostCommand {
    std::string mode;
    std::optional<nlohmann::json> text;

    bool operator==(const HostCommand&) const = default;
};

// The payload as a text: texts as they are, numbers in their shortest form, absent as "".
std::string commandText(const std::optional<nlohmann::json>& text);

}  // namespace sw
