// A fast compact JSON encoding of a document, for saving the settings document: with ten
// thousand rides the library's own encoder takes several frames. The output reads back to
// an equal document; what the library would write differently (15.0 as 15) is the same
// number to every reader.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace sw {

// Recurses once per level: documents read from outside are bounded by kMaxJsonDepth
// (outsidejson.h). Non-finite numbers become null and invalid UTF-8 is replaced, as the library
// does, so the text is always valid JSON.
std::string encodeJson(const nlohmann::json& doc);
// The same encoding appended to `out`; the pieces a document encoder builds a save from.
void appendJson(std::string& out, const nlohmann::json& value);
void appendJsonString(std::string& out, std::string_view text);
// Numbers as the library holds them after decoding: shortest form that reads back the same.
void appendJsonNumber(std::string& out, std::int64_t value);
void appendJsonNumber(std::string& out, std::uint64_t value);
void appendJsonNumber(std::string& out, double value);

}  // namespace sw
