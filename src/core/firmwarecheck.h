// Whether the firmware a device reports is older than the package the host holds for it. The
// device is the one of the side in use (a crank unit on the power-meter side, the trainer on
// the trainer side), the package the last catalogue entry its name matches. Versions are
// compared as numbers part by part, so neither "2" against "10" nor a newer device against
// an older package ever offers an update.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/state.h"

namespace sw {

// The order of two versions whose parts are split at "." or "-" and read as numbers in
// `base` (10, or 16 for the trainer's form); a missing part counts as 0. Nothing when either
// is empty or has a part that is no number.
std::optional<int> compareVersions(std::string_view a, std::string_view b, int base);

// A text in lower case; and a trainer's version: dashes removed, the last `count` characters,
// in lower case.
std::string lowerCase(std::string text);
std::string trainerVersion(const std::string& text, std::size_t count);

// Whether a link's name matches a catalogue entry, as a link up matches them.
bool matchesPackage(const std::string& deviceName, const FirmwareEntry& entry);

struct SideDevice {
    std::string name, uid;
};
// The linked device of side `nowMenu` (1: a power-meter unit, type "b"; 2: the trainer, "t").
std::optional<SideDevice> sideDevice(const DeviceLinkState& links, int nowMenu);

enum class FirmwareOffer {
    NoDevice,   // no device of the side is linked
    NoPackage,  // the host holds no package for it
    Latest,     // it runs the package's version or a newer one, or has not told its own
    Update,     // it is older than the package
};
// What an update of side `nowMenu`'s device would do, by its last report ("BLE_ver3").
FirmwareOffer firmwareOffer(const DeviceLinkState& links, int nowMenu);

}  // namespace sw
