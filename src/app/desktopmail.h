// The desktop's mail composer: xdg-email with the ride's files attached, run as a program
// with an argument list (never through a shell, so no file name is read as a command).
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace sw {

// Opens a new mail with `attachments` (absolute paths); calls `fallback` when xdg-email is not
// there or ends with a failure (no mail program set up, say).
void composeMail(const std::vector<std::filesystem::path>& attachments,
                 std::function<void()> fallback);

}  // namespace sw
