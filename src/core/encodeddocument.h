// Reading the settings document straight from its text where the text is exactly what the
// document encoder writes: keys in increasing order, nothing between the tokens, and in the
// stored rides numbers in their shortest form and texts of printable ASCII without escapes.
// Such rides keep their bytes as they are, read only for their start and figures, without
// decoding each record and encoding it again to compare. Anything else is left to the full
// readers (documentreader.h, recordjson.h), which read the same values from it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/settingsdocument.h"
#include "core/storedrides.h"

namespace sw {

// Reads the start and figures of the record whose encoding begins at `text` into `ride` (none
// for an element that is no record) and returns the end of the encoding; nullptr when the
// bytes there are not what the encoder writes, or nest more than `levels` deep. The text ends
// with a NUL (as a std::string's does) and the parser's padding (kParserPadding).
const char* readEncodedRide(const char* text, int levels, StoredRide& ride);

// The document of `text` when the whole text is as the encoder writes it (the members other
// than the ride lists need only be valid JSON); nullopt otherwise. The rides' bytes lie in
// `text`, which ends as readEncodedRide's does.
std::optional<SettingsDocument> readEncodedDocument(const std::shared_ptr<const std::string>& text);

}  // namespace sw
