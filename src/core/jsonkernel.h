// The readers that walk JSON with simdjson's On Demand front end (documentreader.cpp and
// recordjson.cpp) are built once for each kernel the library has for this kind of machine (on
// x86-64 with GCC: icelake, haswell, westmere and the portable fallback), since a plain build
// inlines the portable one alone. The kernel the library's runtime dispatch picks for the
// machine runs them.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/documentreader.h"
#include "core/riderecord.h"
#include "core/settingsdocument.h"

namespace sw {

struct JsonKernel {
    const char* name;  // simdjson's name of the kernel
    // readSettingsDocument (documentreader.h) on this kernel.
    std::optional<SettingsDocument> (*readDocument)(std::string text);
    // readSettingsDocument(reader, text) on this kernel.
    std::optional<SettingsDocument> (*readDocumentBy)(DocumentReader reader, std::string text);
    // The record encoded in `bytes`, with `room` bytes readable from their start; false when
    // the bytes are not one record as the fast reader takes it.
    bool (*readRecord)(std::string_view bytes, std::size_t room, RideRecord& record);
};

// The kernel that runs the readers: the one simdjson picks for this machine, or the portable
// one when that kernel was not built.
const JsonKernel& jsonKernel();
// Every kernel built, the portable one last.
std::span<const JsonKernel* const> jsonKernels();

}  // namespace sw
