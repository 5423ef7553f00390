// Where a file's bytes go piece by piece as they are made, so that a big file is never held
// whole: false when a piece could not be taken, and the rest is then not worth making.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace sw {

using ByteSink = std::function<bool(std::string_view)>;

// The bytes that `produce` hands to its sink, as one string: a file wanted whole.
inline std::string bytesOf(const std::function<bool(const ByteSink&)>& produce) {
    std::string out;
    produce([&out](std::string_view piece) {
        out.append(piece);
        return true;
    });
    return out;
}

}  // namespace sw
