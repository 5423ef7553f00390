#include "screens/versiontexts.h"

namespace sw {

namespace {

// Three single characters of `v` joined by dots ("107" at 1, 2, 3 gives "1.0.7").
std::string dotted(const std::string& v, std::size_t a, std::size_t b, std::size_t c) {
    return characters(v, a, a) + "." + characters(v, b, b) + "." + characters(v, c, c);
}

}  // namespace

std::string characters(const std::string& text, std::size_t from, std::size_t to) {
    if (from < 1 || to < from || from > text.size()) return {};
    return text.substr(from - 1, to - from + 1);
}

std::string initialFirmwareText(bool trainer) {
    return trainer ? "0" : "R0 / L0";
}

std::string firmwareText(const std::string& fw, const VersionContext& c) {
    if (c.trainer) return fw;
    if (c.nowCheckingDevice == "vantorin") {
        const std::string own = dotted(fw, 1, 2, 3);
        if (c.vantorinSingle) return own;
        // The newer pair reports its other unit dotted ("1.0.7"): every second character.
        return "R" + dotted(c.otherFW, 1, 3, 5) + " / L" + own;
    }
    // The older pair: the linked unit is the right one.
    return "R" + characters(fw, 2, 4) + " / L" + characters(c.otherFW, 2, 4);
}

std::string hardwareText(const std::string& hw, const VersionContext& c) {
    if (c.trainer || c.nowCheckingDevice == "vantorin") return hw;
    return characters(hw, 2, 4);
}

std::string packagedFirmwareText(const std::string& powFw, const std::string& cycFw,
                                 const VersionContext& c) {
    // Without a package there is nothing to name.
    if ((c.trainer ? cycFw : powFw).empty()) return {};
    if (c.trainer) return "Brennaloft Firmware : " + cycFw;
    if (c.nowCheckingDevice == "vantorin") return "Vantorin Firmware : " + dotted(powFw, 1, 2, 3);
    return "Vantorin Firmware : " + characters(powFw, 2, 4);
}

}  // namespace sw
