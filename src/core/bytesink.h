// Where a file's bytes go piece by piece as they are made, so that a big file is never held
// whole: false when a piece could not be taken, and the rest is then not worth making.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace sw {

using ByteSink = std::function<bool(std::string_view)>;

// A sink that appends every piece to `out`, for a file wanted whole.
inline ByteSink appendingTo(std::string& out) {
    return [&out](std::string_view piece) {
        out.append(piece);
        return true;
    };
}

}  // namespace sw
