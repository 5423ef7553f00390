// Replacing a file so that a crash never leaves it half written: the settings document and
// the mail outbox both need a file that is either the old one or the whole new one.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bytesink.h"

namespace sw {

// Writes `bytes` to a temporary file beside `path` ("<path>.saving"), flushes it to disk and
// renames it over `path`, then flushes the folder so the rename survives a power loss. False
// when any step fails (`path` is then as it was, or, when only the folder flush failed, new
// but not yet durable).
bool writeFileAtomically(const std::string& path, std::string_view bytes);
// The same with the bytes given as pieces, written one after another.
bool writeFileAtomically(const std::string& path, const std::vector<std::string_view>& pieces);
// The same with the bytes that `produce` hands to its sink, for a file too big to build whole;
// `produce` returns false when it could not hand them all.
bool writeFileAtomically(const std::string& path,
                         const std::function<bool(const ByteSink&)>& produce);

// The same for a file that must not replace one, and is then appended to: false, and
// nothing changed, when `path` exists already or the file cannot be written; true once it is
// in place, the folder flushed or not.
bool createFileAtomically(const std::string& path, std::string_view bytes);

// Removes from `folder` the temporaries of writes that were stopped before their rename: the
// regular files "<name>.saving" of the names `ours` takes, untouched for a minute (a write
// of another running app is younger). Nothing else is removed.
void removeStaleTemporaries(const std::string& folder,
                            const std::function<bool(std::string_view name)>& ours);

}  // namespace sw
