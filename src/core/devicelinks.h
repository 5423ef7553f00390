// Device links and the firmware check: the three connection slots, device kinds by name,
// the firmware catalogue from "zipName", link up and link down, and the version replies.
#pragma once

#include <string>

#include "core/commands.h"
#include "core/context.h"
#include "core/effects.h"
#include "core/hostevents.h"
#include "core/state.h"

namespace sw {

// What the link and firmware handlers work on: the device links and firmware, the single
// unit's flag (`_nowSingle`), the display objects of a link, the live values and balance a
// dropped crank zeroes; they read the page shown and the screen flags, call the list, pie,
// version and trainer-link slots, mark the trainer's load lost, send commands and ask for
// alerts, scenes and tween cancels; the devices linked are remembered in the data folder.
struct DeviceLinksParts {
    DeviceLinksParts(CoreContext& ctx)
        : links(ctx.state),
          navigation(ctx.state),
          display(ctx.state),
          live(ctx.state),
          ride(ctx.state),
          trainerLoad(ctx.state),
          language(ctx.state),
          callbacks(ctx.state),
          commands(ctx.commands),
          effects(ctx.effects),
          storage(ctx.storage) {}
    DeviceLinkState& links;
    Navigation& navigation;
    DisplayObjects& display;
    LiveSlots& live;
    RideState& ride;
    TrainerLoadState& trainerLoad;
    const LanguageState& language;
    const CallbackSlots& callbacks;
    Commands& commands;
    CoreEffects& effects;
    const LoadSave& storage;
};

// Whether a crank unit of this name is a single unit: a lower-case "s" as its 10th character.
bool isSingleUnitName(const std::string& name);

class DeviceLinks {
public:
    explicit DeviceLinks(DeviceLinksParts parts) : m_parts(parts) {}

    void belConnant(const LinkChange& link);
    void zipName(const FirmwarePackages& packages);
    void bleVer3(const std::string& kt);
    void bleVer4(const std::string& kt);
    void extend(const std::string& kt);

private:
    // A ride runs or is paused: what a link up sets off leaves it alone.
    bool rideRuns() const;
    // "New firmware version can be updated." in the language shown.
    void announceFirmware();

    DeviceLinksParts m_parts;
};

// The firmware catalogue entry a package name gives ("VanFW_1.0.7.zip": "vantorin", "107").
FirmwareEntry parseFirmwareName(const std::string& name);

}  // namespace sw
