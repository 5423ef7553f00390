// The devices the rider linked last on each side, kept in "devices.json" in the data folder
// so that they are linked again without a tap: on the power-meter side its crank unit ("b")
// and the strap ("h"), on the trainer side the trainer ("t") and the strap.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/context.h"
#include "core/hostevents.h"
#include "core/loadsave.h"

namespace sw {

inline constexpr char kRememberedDevicesFile[] = "devices.json";

struct RememberedDevice {
    std::string name, uid, type;
    bool operator==(const RememberedDevice&) const = default;
};
// By side (kPowerMeterSide, kTrainerSide): at most one device of each of the side's types.
using RememberedDevices = std::map<int, std::vector<RememberedDevice>>;

// The file's content and back. Reading leaves out whatever is not a device of a side's type,
// so a file that is not ours, or is broken, remembers nothing.
nlohmann::json encodeRememberedDevices(const RememberedDevices& devices);
RememberedDevices decodeRememberedDevices(const nlohmann::json& doc);

// The file's devices; none when it is missing or unreadable.
RememberedDevices loadRememberedDevices(const LoadSave& storage);

// Whether the power-meter side's remembered crank unit is a single unit.
bool remembersSingleUnit(const LoadSave& storage);

// A link came up on `side`: its device becomes the side's of its type; the file is saved
// (atomically) only when that changed it.
void rememberLinkedDevice(const LoadSave& storage, int side, const LinkChange& link);

// Links the remembered devices of `side` again: a scan looks for them, and each is linked as
// the scan finds it, unless it or another device of its type is linked by then. For when
// the side's dashboard opens and when a ride is resumed.
void linkRememberedDevices(CoreContext& ctx, int side);

// A scan found `entries` (the "BLE_table" list): the remembered devices looked for among
// them are linked.
void linkFoundRememberedDevices(CoreContext& ctx, const nlohmann::json& entries);

}  // namespace sw
