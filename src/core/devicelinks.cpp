#include "core/devicelinks.h"

#include "core/connectionslots.h"
#include "core/firmwarecheck.h"
#include "core/remembereddevices.h"
#include "core/ridedevices.h"
#include "core/sceneids.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>

namespace sw {

namespace {

// Characters `from` (0-based) on, at most `count`, clamped to what the text holds.
std::string window(const std::string& text, std::size_t from, std::size_t count) {
    return from < text.size() ? text.substr(from, count) : std::string();
}

// The `count` characters that end `end` characters before the end of the text.
std::string windowFromEnd(const std::string& text, std::size_t end, std::size_t count) {
    if (text.size() <= end) return {};
    const std::size_t stop = text.size() - end;
    const std::size_t start = stop > count ? stop - count : 0;
    return text.substr(start, stop - start);
}

// The 1st, 3rd and 5th characters, as many as there are ("1.0.7" gives "107").
std::string oddCharacters(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < 5; i += 2) out += text[i];
    return out;
}

// The 10th character of a name, or 0 when it is shorter.
char tenthCharacter(const std::string& name) {
    return name.size() >= 10 ? name[9] : '\0';
}

}  // namespace

bool isSingleUnitName(const std::string& name) {
    return tenthCharacter(name) == 's';
}

FirmwareEntry parseFirmwareName(const std::string& name) {
    const std::string prefix = lowerCase(name.substr(0, 3));
    // The windows count back from the four-character extension (".zip").
    if (prefix == "lef") {
        const std::string named = windowFromEnd(name, 4, 4);
        return {"lef", lowerCase(named), named};
    }
    if (prefix == "bre" || prefix == "for") {
        const std::string named = windowFromEnd(name, 4, 10);
        return {prefix, lowerCase(named), named};
    }
    if (prefix == "van") {
        const std::string named = windowFromEnd(name, 4, 5);
        return {"vantorin", oddCharacters(lowerCase(named)), named};
    }
    return {"", "", ""};
}

void DeviceLinks::zipName(const FirmwarePackages& packages) {
    DeviceLinkState& links = m_parts.links;
    for (const std::string& name : packages.names) {
        FirmwareEntry entry = parseFirmwareName(name);
        if (entry._dfuType == "lef" || entry._dfuType == "vantorin") links.powFw = entry._dfuVer;
        if (entry._dfuType == "bre" || entry._dfuType == "for") links.cycFw = entry._dfuVer;
        links._zipName.push_back(std::move(entry));
    }
}

void DeviceLinks::belConnant(const LinkChange& link) {
    DeviceLinkState& links = m_parts.links;
    const std::string& name = link.name;
    const std::string& uid = link.uid;
    const std::string& type = link.type;
    const auto listBack = [&] {
        if (m_parts.navigation.nowPage == scene::blueConnect)
            callSlot(m_parts.callbacks.ble_listBack);
    };

    if (link.up) {
        links._bleVer_fwIn = 0;
        links._connecting = 0;
        const std::string prefix = lowerCase(name.substr(0, 3));
        for (const FirmwareEntry& entry : links._zipName) {
            if (!matchesPackage(name, entry)) continue;
            // The last matching entry wins.
            links._zipCheckVer = entry._dfuVer;
            if (prefix == "van") {
                links._nowCheckingDevice = "vantorin";
                links.powFw = links._zipCheckVer;
                links._vantorinSingle =
                    std::tolower(static_cast<unsigned char>(tenthCharacter(name))) == 's' ? 1 : 0;
            } else if (prefix == "r_v") {
                links._nowCheckingDevice = "van";
                links.powFw = links._zipCheckVer;
            } else if (prefix == "bre" || prefix == "for") {
                links._nowCheckingDevice = prefix;
                links.cycFw = links._zipCheckVer;
            }
        }
        m_parts.commands.send_to_BLEver(3);
        m_parts.display.white_debug = true;
        if (type == "b") {
            if (isSingleUnitName(name)) {
                m_parts.navigation._nowSingle = kSingleUnit;
                // The scene itself: the result leaves `nowPage` as the dashboard wrote it,
                // and the trainer screens write "mainMenu" too. Not while a ride runs: a
                // unit back from a dropout leaves the rider on the ride's page.
                if (m_parts.effects.shownScene() == scene::mainMenu && !rideRuns())
                    m_parts.effects.gotoScene(scene::mainMenu_single);
            } else {
                m_parts.navigation._nowSingle = kPairUnits;
            }
        }
        // A repeated link up of a listed device refreshes its slot rather than taking a second
        // one that no link down would ever free; an empty uid cannot be told from a free slot.
        if (!uid.empty()) {
            auto all = connectionSlots(links);
            auto slot = std::find_if(all.begin(), all.end(),
                                     [&](const ConnectionSlot& x) { return *x.uid == uid; });
            if (slot == all.end())
                slot = std::find_if(all.begin(), all.end(),
                                    [](const ConnectionSlot& x) { return x.uid->empty(); });
            if (slot != all.end()) {
                *slot->name = name;
                *slot->uid = uid;
                *slot->type = type;
            }
        }
        deviceLinked(links, m_parts.ride, link);
        rememberLinkedDevice(m_parts.storage, m_parts.navigation.nowMenu, link);
        m_parts.display.BG_black = false;
        m_parts.display.loading_pic = false;
        m_parts.effects.cancelTweens("blueTag");
        listBack();
        if (type == "t") callSlot(m_parts.callbacks.trainerLinked_back);
    } else {
        links._theFW = "0";
        links._otherFW = "0";
        deviceUnlinked(links, link);
        m_parts.display.white_debug = false;
        for (const ConnectionSlot& slot : connectionSlots(links)) {
            if (uid.empty() || *slot.uid != uid) continue;
            slot.name->clear();
            slot.uid->clear();
            slot.type->clear();
            break;
        }
        if (type == "b") {
            m_parts.display.batteryPic = {};
            m_parts.display.batteryPic_L = {};
            m_parts.live.liveCadence = 0;
            m_parts.live.livePower = 0;
            if (m_parts.navigation.nowMenu == kPowerMeterSide) {
                PieLevels zero;
                zero.fill(2);
                callSlot(m_parts.callbacks.piePower_back, zero, zero);
            }
            m_parts.ride._balance = 50;
        }
    }
    // After a link up this is the second call.
    listBack();
}

void DeviceLinks::bleVer3(const std::string& kt) {
    DeviceLinkState& links = m_parts.links;
    // A version report puts the trainer's resistance back to 0, but never under a ride or a
    // load that trainerGo shows.
    TrainerLoadState& load = m_parts.trainerLoad;
    const bool loadShown =
        m_parts.callbacks._menu2Load == kPresent && (load.trainerMode != 1 || load.resisValue != 0);
    if (!rideRuns() && !loadShown) {
        m_parts.commands.send_to_PWM(0);
        load.trainerLoadLost = true;
    }
    std::string version;
    if (links._nowCheckingDevice == "vantorin")
        version = oddCharacters(kt);
    else if (links._nowCheckingDevice == "van")
        version = kt;
    else if (links._nowCheckingDevice == "bre" || links._nowCheckingDevice == "for")
        version = trainerVersion(kt, 10);
    // The report is the side's device's (the hosts answer for no other); a newer package is
    // announced once a run for each device, never over a running ride: a device that comes
    // back mid-ride reports again, and a report after the ride tells it.
    const int side = m_parts.navigation.nowMenu;
    if (const auto device = sideDevice(links, side)) {
        links.reportedFirmware[device->uid] = kt;
        if (firmwareOffer(links, side) == FirmwareOffer::Update) {
            links._bleVer_fwIn = 1;
            if (!rideRuns() && links.firmwareAnnounced.insert(device->uid).second)
                announceFirmware();
        }
    }
    deviceVersionReported(links, m_parts.ride, kt);
    // The version becomes the linked unit's firmware (`_theFW`) only while the information
    // screen is there to show it.
    if (m_parts.callbacks._infoPageLoad == kPresent) {
        links._theFW = version;
        callSlot(m_parts.callbacks.BLEver_back, 3, version);
    }
}

void DeviceLinks::bleVer4(const std::string& kt) {
    DeviceLinkState& links = m_parts.links;
    std::string version;
    if (links._nowCheckingDevice == "vantorin" || links._nowCheckingDevice == "van")
        version = kt;
    else if (links._nowCheckingDevice == "bre" || links._nowCheckingDevice == "for")
        version = trainerVersion(kt, 12);
    if (m_parts.callbacks._infoPageLoad == kPresent)
        callSlot(m_parts.callbacks.BLEver_back, 4, version);
}

// A window that is empty or not hexadecimal leaves `_otherFW` as it was.
void DeviceLinks::extend(const std::string& kt) {
    DeviceLinkState& links = m_parts.links;
    if (links._nowCheckingDevice == "vantorin") {
        links._otherFW = window(kt, 3, 5);
    } else {
        const std::string hex = window(kt, 2, 4);
        const bool valid = !hex.empty() && std::all_of(hex.begin(), hex.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c)) != 0;
        });
        if (valid) links._otherFW = std::to_string(std::stoul(hex, nullptr, 16));
    }
    if (m_parts.callbacks._infoPageLoad == kPresent)
        callSlot(m_parts.callbacks.BLEver_back, 3, links._theFW);
}

bool DeviceLinks::rideRuns() const {
    return m_parts.ride._playing != Playing::Stopped;
}

void DeviceLinks::announceFirmware() {
    const Catalogue& lang = m_parts.language.lang;
    m_parts.effects.showAlert(lang.text("MESSAGE"), lang.text("_NEW_FIRMWARE_VERSION_UPDATE"),
                              {lang.text("OK")});
}

}  // namespace sw
