/*
 * Settles what an update would do for the device in use, with no state of its own: each answer
 * comes from the link state passed in. firmwareOffer takes the device from sideDevice, searches
 * the catalogue with matchesPackage, then looks up the device's last report by its uid. Report and
 * package version meet in compareVersions, a trainer's report first cut down by trainerVersion.
 */
#include "core/firmwarecheck.h"

#include "core/sceneids.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <vector>

namespace sw {

namespace {

// The parts of a version as numbers; nothing when a part is empty or no number.
std::optional<std::vector<std::uint64_t>> versionParts(std::string_view text, int base) {
    if (text.empty()) return std::nullopt;
    std::vector<std::uint64_t> parts;
    while (true) {
        // npos is the largest size_t, so the minimum is the nearer separator, or npos once neither
        // is left and the rest is the last part.
        const std::size_t stop = std::min(text.find('.'), text.find('-'));
        const std::string_view part = text.substr(0, stop);
        std::uint64_t value = 0;
        const auto [end, error] =
            std::from_chars(part.data(), part.data() + part.size(), value, base);
        // from_chars stops quietly at the first foreign character, so "2b" in base 10 would pass
        // as 2 without the end check. A trailing separator leaves an empty last part, which is
        // refused too.
        if (part.empty() || error != std::errc() || end != part.data() + part.size())
            return std::nullopt;
        parts.push_back(value);
        if (stop == std::string_view::npos) return parts;
        text.remove_prefix(stop + 1);
    }
}

bool isTrainerPackage(const FirmwareEntry& entry) {
    return entry._dfuType == "bre" || entry._dfuType == "for";
}

}  // namespace

std::optional<int> compareVersions(std::string_view a, std::string_view b, int base) {
    const auto x = versionParts(a, base);
    const auto y = versionParts(b, base);
    if (!x || !y) return std::nullopt;
    // The shorter version is padded with zeros: "1.2" equals "1.2.0", and "1.2" against "1.10"
    // gives -1 at the second part.
    for (std::size_t i = 0; i < std::max(x->size(), y->size()); ++i) {
        const std::uint64_t p = i < x->size() ? (*x)[i] : 0;
        const std::uint64_t q = i < y->size() ? (*y)[i] : 0;
        if (p != q) return p < q ? -1 : 1;
    }
    return 0;
}

std::string lowerCase(std::string text) {
    // tolower is undefined for negative values, which a plain char above 127 may be.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Dashes go before the cut, so they don't use up `count`: "AB-CD-12" with 4 gives "cd12". A
// shorter text is kept whole.
std::string trainerVersion(const std::string& text, std::size_t count) {
    std::string plain;
    std::copy_if(text.begin(), text.end(), std::back_inserter(plain),
                 [](char c) { return c != '-'; });
    return lowerCase(plain.size() > count ? plain.substr(plain.size() - count) : plain);
}

bool matchesPackage(const std::string& deviceName, const FirmwareEntry& entry) {
    const std::string prefix = lowerCase(deviceName.substr(0, 3));
    return prefix == entry._dfuType.substr(0, 3) || (entry._dfuType == "lef" && prefix == "r_v");
}

std::optional<SideDevice> sideDevice(const DeviceLinkState& links, int nowMenu) {
    const char* type = nowMenu == kPowerMeterSide ? "b" : nowMenu == kTrainerSide ? "t" : nullptr;
    if (!type) return std::nullopt;
    const std::array<std::array<const std::string*, 3>, 3> slots{{
        {&links.blueName, &links.blueUid, &links.blueType},
        {&links.blueName_2, &links.blueUid_2, &links.blueType_2},
        {&links.blueName_3, &links.blueUid_3, &links.blueType_3},
    }};
    for (const auto& [name, uid, slotType] : slots) {
        if (!uid->empty() && *slotType == type) return SideDevice{*name, *uid};
    }
    return std::nullopt;
}

FirmwareOffer firmwareOffer(const DeviceLinkState& links, int nowMenu) {
    const auto device = sideDevice(links, nowMenu);
    if (!device) return FirmwareOffer::NoDevice;
    // Searched from the back, so a later entry wins over an earlier one that also matches.
    const auto package =
        std::find_if(links._zipName.rbegin(), links._zipName.rend(),
                     [&](const FirmwareEntry& e) { return matchesPackage(device->name, e); });
    if (package == links._zipName.rend()) return FirmwareOffer::NoPackage;
    const auto reported = links.reportedFirmware.find(device->uid);
    if (reported == links.reportedFirmware.end()) return FirmwareOffer::Latest;
    // The trainer's form is the catalogue's: its last ten hexadecimal digits.
    const std::optional<int> order =
        isTrainerPackage(*package)
            ? compareVersions(trainerVersion(reported->second, 10), package->_dfuVer, 16)
            : compareVersions(reported->second, package->named, 10);
    // Versions that can't be compared give no order and so no offer.
    return order && *order < 0 ? FirmwareOffer::Update : FirmwareOffer::Latest;
}

}  // namespace sw
