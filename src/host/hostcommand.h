// A command's payload as the hosts read it.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace sw {

// The payload as a text: texts as they are, numbers in their shortest form, absent as "".
std::string commandText(const std::optional<nlohmann::json>& text);

}  // namespace sw
