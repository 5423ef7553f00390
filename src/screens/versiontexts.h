// The version texts of the device information screen: the firmware row, which shows both
// units of a crank pair ("R… / L…", sides by the pair's model), the hardware row and the line
// of the firmware the host holds for installation.
// Characters are counted from 1; a range past the end of a text gives what there is.
#pragma once

#include <cstddef>
#include <string>

namespace sw {

// What the texts depend on besides the version itself.
struct VersionContext {
    std::string nowCheckingDevice;  // kind of the linked device: "vantorin", "van", "bre", "for"
    std::string otherFW;            // the other unit of the pair, from "extend"
    bool vantorinSingle = false;    // a newer unit that is not part of a pair
    bool trainer = false;           // the trainer side is in use
};

// Characters `from` to `to` of `text`, counted from 1.
std::string characters(const std::string& text, std::size_t from, std::size_t to);

// The firmware row before any reply.
std::string initialFirmwareText(bool trainer);
// The firmware row for the linked unit's version `fw` (as the firmware check normalised it).
std::string firmwareText(const std::string& fw, const VersionContext& c);
// The hardware row for the hardware version `hw` (as the firmware check normalised it).
std::string hardwareText(const std::string& hw, const VersionContext& c);
// "Vantorin Firmware : …" or "Brennaloft Firmware : …" for the packages `powFw` and `cycFw`;
// "" when the side has none.
std::string packagedFirmwareText(const std::string& powFw, const std::string& cycFw,
                                 const VersionContext& c);

}  // namespace sw
