#include "core/outsidejson.h"

namespace sw {

namespace {

// Whether objects and arrays nest at most `bound` deep. Brackets inside texts are skipped;
// for valid JSON that leaves exactly the structure, and invalid JSON fails to decode anyway.
// A scan rather than the parser's callback, which doubles the decoding time of a long
// ride history.
bool nestsWithin(std::string_view text, int bound) {
    int depth = 0;
    bool inText = false;
    bool escaped = false;
    for (const char c : text) {
        if (inText) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > bound) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace

bool withinJsonDepth(std::string_view text, int enclosing) {
    return nestsWithin(text, kMaxJsonDepth - enclosing);
}

nlohmann::json parseOutsideJson(std::string_view text) {
    if (!withinJsonDepth(text)) return nlohmann::json(nlohmann::json::value_t::discarded);
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
}

}  // namespace sw
