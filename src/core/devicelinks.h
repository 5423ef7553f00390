// Device links and the firmware check: the three connection slots, device kinds by name,
// the firmware catalogue from "zipName", link up and link down, and the version replies.
#pragma once

#include <string>

#include "core/context.h"
#include "core/hostevents.h"

namespace sw {

class DeviceLinks {
public:
    explicit DeviceLinks(CoreContext& ctx) : m_ctx(ctx) {}

    void belConnant(const LinkChange& link);
    void zipName(const FirmwarePackages& packages);
    void bleVer3(const std::string& kt);
    void bleVer4(const std::string& kt);
    void extend(const std::string& kt);

private:
    CoreContext& m_ctx;
};

// The firmware catalogue entry a package name gives ("VanFW_1.0.7.zip": "vantorin", "107").
FirmwareEntry parseFirmwareName(const std::string& name);

}  // namespace sw
