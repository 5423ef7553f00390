/*
 * Keeps a short list of devices per side in a JSON file and uses it to link them again. A link
 * that comes up loads the list, replaces the entry of its type and saves. Relinking loads the
 * list, fills `lookedFor` with each uid and its type and asks for a scan; the scan's entries are
 * then matched against that map. The map is what joins the two relinking steps: while it is empty,
 * scan entries link nothing.
 */
#include "core/remembereddevices.h"

#include <algorithm>
#include <array>

#include "core/connectionslots.h"
#include "core/devicelinks.h"
#include "core/sceneids.h"

namespace sw {

namespace {

struct SideTypes {
    int side;
    const char* key;  // its member in the file
    std::array<const char*, 2> types;
};
// The "h" type stands under both sides, so one strap may be remembered twice, and replacing it on
// one side leaves the other side's entry alone.
constexpr SideTypes kSides[] = {
    {kPowerMeterSide, "powerMeter", {"b", "h"}},
    {kTrainerSide, "trainer", {"t", "h"}},
};

const SideTypes* sideTypes(int side) {
    // The result points into the static table, so it stays valid after the return.
    const auto it = std::find_if(std::begin(kSides), std::end(kSides),
                                 [&](const SideTypes& s) { return s.side == side; });
    return it == std::end(kSides) ? nullptr : it;
}

bool ofSide(const SideTypes& side, const std::string& type) {
    return std::any_of(side.types.begin(), side.types.end(),
                       [&](const char* t) { return type == t; });
}

// A string member, or nothing when it is missing or of another kind.
std::string text(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    // A missing uid or type becomes an empty text, which makes the decoder drop the entry; an
    // empty name does not.
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A device of the type is linked, to the app's knowledge.
bool typeLinked(DeviceLinkState& links, const std::string& type) {
    // A slot counts only with a uid: a type left in a slot without one does not make the type
    // linked.
    for (const ConnectionSlot& slot : connectionSlots(links))
        if (!slot.uid->empty() && *slot.type == type) return true;
    return false;
}

// Empty slots are not skipped here, so `uid` must not be empty; the decoder lets no empty uid into
// the remembered devices.
bool uidLinked(DeviceLinkState& links, const std::string& uid) {
    for (const ConnectionSlot& slot : connectionSlots(links))
        if (*slot.uid == uid) return true;
    return false;
}

}  // namespace

nlohmann::json encodeRememberedDevices(const RememberedDevices& devices) {
    nlohmann::json doc = nlohmann::json::object();
    for (const SideTypes& side : kSides) {
        const auto it = devices.find(side.side);
        // A side with no entry gets no member at all, while one with an empty list is written as
        // an empty array.
        if (it == devices.end()) continue;
        nlohmann::json list = nlohmann::json::array();
        for (const RememberedDevice& d : it->second)
            list.push_back({{"name", d.name}, {"uid", d.uid}, {"type", d.type}});
        doc[side.key] = std::move(list);
    }
    return doc;
}

RememberedDevices decodeRememberedDevices(const nlohmann::json& doc) {
    RememberedDevices devices;
    if (!doc.is_object()) return devices;
    for (const SideTypes& side : kSides) {
        const auto list = doc.find(side.key);
        if (list == doc.end() || !list->is_array()) continue;
        // This creates the side's entry even if every device in the list is then dropped, so
        // callers can meet a side with an empty list.
        std::vector<RememberedDevice>& kept = devices[side.side];
        for (const nlohmann::json& entry : *list) {
            if (!entry.is_object()) continue;
            RememberedDevice d{text(entry, "name"), text(entry, "uid"), text(entry, "type")};
            // The first entry of a type wins: a power-meter list of "b", "b", "h" keeps the first
            // "b" and the "h".
            const bool taken = std::any_of(kept.begin(), kept.end(),
                                           [&](const auto& k) { return k.type == d.type; });
            if (!d.uid.empty() && ofSide(side, d.type) && !taken) kept.push_back(std::move(d));
        }
    }
    return devices;
}

RememberedDevices loadRememberedDevices(const LoadSave& storage) {
    const std::optional<nlohmann::json> doc = storage.loadTable(kRememberedDevicesFile);
    return doc ? decodeRememberedDevices(*doc) : RememberedDevices{};
}

bool remembersSingleUnit(const LoadSave& storage) {
    const RememberedDevices devices = loadRememberedDevices(storage);
    const auto side = devices.find(kPowerMeterSide);
    return side != devices.end() &&
           std::any_of(side->second.begin(), side->second.end(), [](const RememberedDevice& d) {
               // The type is checked too, so a strap's name cannot decide this.
               return d.type == "b" && isSingleUnitName(d.name);
           });
}

void rememberLinkedDevice(const LoadSave& storage, int side, const LinkChange& link) {
    const SideTypes* types = sideTypes(side);
    // Refused before the file is read: an unknown side, an empty uid, or a type of the other side,
    // such as "t" on the power-meter side.
    if (!types || !ofSide(*types, link.type) || link.uid.empty()) return;
    RememberedDevices devices = loadRememberedDevices(storage);
    std::vector<RememberedDevice>& kept = devices[side];
    const RememberedDevice device{link.name, link.uid, link.type};
    const auto same = std::find_if(kept.begin(), kept.end(),
                                   [&](const RememberedDevice& d) { return d.type == link.type; });
    // Name, uid and type must all match to skip the save, so a device that comes back under a new
    // name is still written.
    if (same != kept.end() && *same == device) return;
    if (same != kept.end())
        *same = device;
    else
        kept.push_back(device);
    storage.saveTable(encodeRememberedDevices(devices), kRememberedDevicesFile);
}

void linkRememberedDevices(CoreContext& ctx, int side) {
    DeviceLinkState& links = ctx.state;
    // Cleared before the early return below, so devices still looked for on another side are not
    // linked once this one is opened.
    links.lookedFor.clear();
    const RememberedDevices devices = loadRememberedDevices(ctx.storage);
    const auto it = devices.find(side);
    if (it == devices.end()) return;
    // Whether they are linked is told when the scan finds them: the link downs of the links
    // just dropped may still be on their way.
    for (const RememberedDevice& d : it->second) links.lookedFor[d.uid] = d.type;
    // A side whose list is empty gets this far too, and needs no scan.
    if (!links.lookedFor.empty()) ctx.commands.send_to_BLEScan(5);
}

void linkFoundRememberedDevices(CoreContext& ctx, const nlohmann::json& entries) {
    DeviceLinkState& links = ctx.state;
    if (links.lookedFor.empty() || !entries.is_array()) return;
    for (const nlohmann::json& raw : entries) {
        const std::optional<ScanEntry> entry = ScanEntry::decode(raw);
        if (!entry) continue;
        const auto wanted = links.lookedFor.find(entry->uid);
        if (wanted == links.lookedFor.end()) continue;
        // Copied because the erase on the next line destroys the map entry that `wanted` points
        // to.
        const std::string type = wanted->second;
        // Erased whether or not it gets linked, so a device listed twice, or found again by a
        // later scan, is tried once per search.
        links.lookedFor.erase(wanted);
        if (!typeLinked(links, type) && !uidLinked(links, entry->uid))
            ctx.commands.blueConnect_new(entry->uid);
    }
}

}  // namespace sw
