// The language packs compiled into the binary. The definition is generated at build time
// from Language/<pack>.json by Language/embed.cmake, so the app carries no loose data files.
#pragma once

#include <string_view>

namespace sw {

// The JSON text of the pack module named `packName` ("_English", "_NewZealand", ...), or an
// empty view when no such pack was embedded.
std::string_view embeddedPack(std::string_view packName);

}  // namespace sw
