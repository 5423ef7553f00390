// Decoding JSON texts that come from outside the app: the settings file and the host's
// payloads. The library decodes any depth without recursing, but copying, comparing and
// encoding a value recurse once per level, so a text nested without limit would overflow
// the stack later, far from where it was read. Every outside text is decoded here, so that
// nothing deeper than the bound ever enters the app.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace sw {

// Objects and arrays nested deeper than this make a text unreadable; the app's own
// documents nest four levels.
inline constexpr int kMaxJsonDepth = 512;

// The decoded value; a discarded value (`is_discarded()`) when the text is not valid JSON
// or nests deeper than kMaxJsonDepth.
nlohmann::json parseOutsideJson(std::string_view text);
// Whether the objects and arrays of a text nest at most kMaxJsonDepth deep, counting
// `enclosing` levels around it (a text that is not valid JSON may pass: its decoder rejects
// it).
bool withinJsonDepth(std::string_view text, int enclosing = 0);

// Whether the pieces of a text, given in order, may still be JSON: false from a first byte
// (past white space and a byte-order mark) that cannot start it, and from a NUL anywhere,
// which JSON never holds. A file of zeros, sparse or not, fails at its first piece, so it is
// found out without reading it whole.
class JsonTextStart {
public:
    bool operator()(std::string_view piece);

private:
    // Past the white space and byte-order mark that may come before the value.
    bool m_started = false;
};

}  // namespace sw
