#include "core/devicelinks.h"

#include "core/connectionslots.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>

namespace sw {

namespace {

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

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

// A trainer's version: dashes removed, the last `count` characters, lower case.
std::string trainerVersion(const std::string& text, std::size_t count) {
    std::string plain;
    std::copy_if(text.begin(), text.end(), std::back_inserter(plain),
                 [](char c) { return c != '-'; });
    return lower(windowFromEnd(plain, 0, count));
}

// The 10th character of a name, or 0 when it is shorter.
char tenthCharacter(const std::string& name) {
    return name.size() >= 10 ? name[9] : '\0';
}

}  // namespace

FirmwareEntry parseFirmwareName(const std::string& name) {
    const std::string prefix = lower(name.substr(0, 3));
    // The windows count back from the four-character extension (".zip").
    if (prefix == "lef") return {"lef", lower(windowFromEnd(name, 4, 4))};
    if (prefix == "bre" || prefix == "for") return {prefix, lower(windowFromEnd(name, 4, 10))};
    if (prefix == "van") return {"vantorin", oddCharacters(lower(windowFromEnd(name, 4, 5)))};
    return {"", ""};
}

void DeviceLinks::zipName(const FirmwarePackages& packages) {
    AppState& s = m_ctx.state;
    for (const std::string& name : packages.names) {
        FirmwareEntry entry = parseFirmwareName(name);
        if (entry._dfuType == "lef" || entry._dfuType == "vantorin") s.powFw = entry._dfuVer;
        if (entry._dfuType == "bre" || entry._dfuType == "for") s.cycFw = entry._dfuVer;
        s._zipName.push_back(std::move(entry));
    }
}

void DeviceLinks::belConnant(const LinkChange& link) {
    AppState& s = m_ctx.state;
    const std::string& name = link.name;
    const std::string& uid = link.uid;
    const std::string& type = link.type;
    const auto listBack = [&] {
        if (s.nowPage == "blueConnect") callSlot(s.ble_listBack);
    };

    if (link.up) {
        s._bleVer_fwIn = 0;
        s._connecting = 0;
        const std::string prefix = lower(name.substr(0, 3));
        for (const FirmwareEntry& entry : s._zipName) {
            const bool match = prefix == entry._dfuType.substr(0, 3) ||
                               (entry._dfuType == "lef" && prefix == "r_v");
            if (!match) continue;
            // The last matching entry wins.
            s._zipCheckVer = entry._dfuVer;
            if (prefix == "van") {
                s._nowCheckingDevice = "vantorin";
                s.powFw = s._zipCheckVer;
                s._vantorinSingle =
                    std::tolower(static_cast<unsigned char>(tenthCharacter(name))) == 's' ? 1 : 0;
            } else if (prefix == "r_v") {
                s._nowCheckingDevice = "van";
                s.powFw = s._zipCheckVer;
            } else if (prefix == "bre" || prefix == "for") {
                s._nowCheckingDevice = prefix;
                s.cycFw = s._zipCheckVer;
            }
        }
        m_ctx.commands.send_to_BLEver(3);
        s.white_debug = true;
        if (type == "b") {
            // Only a lower-case "s" marks the single unit here.
            if (tenthCharacter(name) == 's') {
                s._nowSingle = 1;
                // The scene itself: the result leaves `nowPage` as the dashboard wrote it,
                // and the trainer screens write "mainMenu" too.
                if (m_ctx.effects.shownScene() == "mainMenu")
                    m_ctx.effects.gotoScene("mainMenu_single");
            } else {
                s._nowSingle = 0;
            }
        }
        // A repeated link up of a listed device refreshes its slot rather than taking a second
        // one that no link down would ever free; an empty uid cannot be told from a free slot.
        if (!uid.empty()) {
            auto all = connectionSlots(s);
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
        s.BG_black = false;
        s.loading_pic = false;
        m_ctx.effects.cancelTweens("blueTag");
        listBack();
    } else {
        s._theFW = "0";
        s._otherFW = "0";
        s.white_debug = false;
        for (const ConnectionSlot& slot : connectionSlots(s)) {
            if (uid.empty() || *slot.uid != uid) continue;
            slot.name->clear();
            slot.uid->clear();
            slot.type->clear();
            break;
        }
        if (type == "b") {
            s.batteryPic = {};
            s.batteryPic_L = {};
            s.liveCadence = 0;
            s.livePower = 0;
            if (s.nowMenu == 1) {
                PieLevels zero;
                zero.fill(2);
                callSlot(s.piePower_back, zero, zero);
            }
            s._balance = 50;
        }
    }
    // After a link up this is the second call.
    listBack();
}

void DeviceLinks::bleVer3(const std::string& kt) {
    AppState& s = m_ctx.state;
    // Any version report puts the trainer's resistance back to 0.
    m_ctx.commands.send_to_PWM("0");
    std::string version;
    if (s._nowCheckingDevice == "vantorin")
        version = oddCharacters(kt);
    else if (s._nowCheckingDevice == "van")
        version = kt;
    else if (s._nowCheckingDevice == "bre" || s._nowCheckingDevice == "for")
        version = trainerVersion(kt, 10);
    // By character code, so "2" is newer than "10"; "" (nothing matched) is never newer.
    if (s._zipCheckVer.compare(version) > 0) {
        s._bleVer_fwIn = 1;
        m_ctx.effects.showAlert("Message", "New firmware version can be updated.", {"OK"});
    }
    if (s._infoPageLoad == 1) callSlot(s.BLEver_back, 3, version);
}

void DeviceLinks::bleVer4(const std::string& kt) {
    AppState& s = m_ctx.state;
    std::string version;
    if (s._nowCheckingDevice == "vantorin" || s._nowCheckingDevice == "van")
        version = kt;
    else if (s._nowCheckingDevice == "bre" || s._nowCheckingDevice == "for")
        version = trainerVersion(kt, 12);
    if (s._infoPageLoad == 1) callSlot(s.BLEver_back, 4, version);
}

// A window that is empty or not hexadecimal leaves `_otherFW` as it was.
void DeviceLinks::extend(const std::string& kt) {
    AppState& s = m_ctx.state;
    if (s._nowCheckingDevice == "vantorin") {
        s._otherFW = window(kt, 3, 5);
    } else {
        const std::string hex = window(kt, 2, 4);
        const bool valid = !hex.empty() && std::all_of(hex.begin(), hex.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c)) != 0;
        });
        if (valid) s._otherFW = std::to_string(std::stoul(hex, nullptr, 16));
    }
    if (s._infoPageLoad == 1) callSlot(s.BLEver_back, 3, s._theFW);
}

}  // namespace sw
