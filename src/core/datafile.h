// Reading a file of the data folder. Every file the app reads there (the settings document,
// the sample logs, what the outbox attaches) is opened here, since a name may hold anything
// a rider or another program put there: only a regular file is read, and opening it never
// blocks (a FIFO without a writer would freeze the app for good).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sw {

// Far beyond any file the app writes: a larger one is not ours and is not read.
inline constexpr std::int64_t kMaxDataFileBytes = std::int64_t{1} << 30;

// Said of each piece of a file as it is read: false when the bytes so far cannot be what the
// caller reads, which stops the reading there.
using PieceCheck = std::function<bool(std::string_view piece)>;

// The whole file at `path`; nullopt when it cannot be opened, is not a regular file (a FIFO,
// a device, a link to one), is larger than `maxBytes` or fails `check`. The string has
// `padding` bytes of room past its end.
std::optional<std::string> readDataFile(const std::string& path,
                                        std::int64_t maxBytes = kMaxDataFileBytes,
                                        const PieceCheck& check = {}, std::size_t padding = 0);

}  // namespace sw
