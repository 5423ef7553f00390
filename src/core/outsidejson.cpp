#include "core/outsidejson.h"

#include <cstring>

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

bool startsJsonValue(char c) {
    return std::string_view("{[\"-0123456789tfn").find(c) != std::string_view::npos;
}

}  // namespace

bool JsonTextStart::operator()(std::string_view piece) {
    std::size_t i = 0;
    for (; !m_started && i < piece.size(); ++i) {
        const auto c = static_cast<unsigned char>(piece[i]);
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xEF || c == 0xBB || c == 0xBF)
            continue;
        if (!startsJsonValue(piece[i])) return false;
        m_started = true;
    }
    // NUL stands nowhere in JSON and fills a sparse file; memchr finds it at the speed the
    // file is read. Any other byte is left to the decoder.
    return std::memchr(piece.data() + i, '\0', piece.size() - i) == nullptr;
}

bool withinJsonDepth(std::string_view text, int enclosing) {
    return nestsWithin(text, kMaxJsonDepth - enclosing);
}

nlohmann::json parseOutsideJson(std::string_view text) {
    if (!withinJsonDepth(text)) return nlohmann::json(nlohmann::json::value_t::discarded);
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
}

}  // namespace sw
