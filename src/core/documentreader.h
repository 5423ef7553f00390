// Decoding the text of "qwerty" straight into the document the app holds: the ride lists
// into stored rides (each keeping its bytes, a view into the text when the text already
// holds them as the encoder writes them), everything else into JSON. A text the fast reader
// cannot re-encode exactly is decoded as the app always has, with the same result.
#pragma once

#include <optional>
#include <string>

#include "core/settingsdocument.h"

namespace sw {

// The document of `text`; nullopt when it is not valid JSON, nests deeper than
// kMaxJsonDepth or is not an object.
std::optional<SettingsDocument> readSettingsDocument(std::string text);

// The readers that readSettingsDocument tries in this order, each on its own so that each
// can be held to the full decode: a fast reader either reads a text exactly as the full
// decode does or passes it on (nullopt), never taking a text the full decode refuses.
enum class DocumentReader { Encoded, Fast, Full };
std::optional<SettingsDocument> readSettingsDocument(DocumentReader reader, std::string text);

}  // namespace sw
