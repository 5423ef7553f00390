#include "app/interruptedrides.h"

#include "core/remembereddevices.h"
#include "core/ridedate.h"
#include "core/riderecovery.h"
#include "core/sceneids.h"

namespace sw {

namespace {

void resume(Runtime& rt, CoreContext& core, const InterruptedRide& ride) {
    if (!resumeInterruptedRide(core, ride)) return;
    // The ride's devices come back as the dashboard's would: the side's remembered ones.
    linkRememberedDevices(core,
                          ride.kept->side == RideKind::Trainer ? kTrainerSide : kPowerMeterSide);
    if (ride.kept->side == RideKind::Trainer) {
        rt.scenes().gotoScene(scene::trainerGo);
    } else {
        // The ride's own page, where its Resume is, on the dashboard of the unit that comes
        // back: a link-up leaves a running ride where it is.
        core.state.openOnLivePage = true;
        rt.scenes().gotoScene(remembersSingleUnit(core.storage) ? scene::mainMenu_single
                                                                : scene::mainMenu);
    }
}

}  // namespace

void askAboutInterruptedRides(Runtime& rt, CoreContext& core) {
    const Catalogue& lang = core.state.lang;
    for (InterruptedRide& ride : interruptedRides(core)) {
        std::string text = lang.text("RIDE_INTERRUPTED");
        text.replace(text.find("%1"), 2, rideDateText(ride.stamp));
        std::vector<std::string> buttons{lang.text("RESUME"), lang.text("SAVE"),
                                         lang.text("DISCARD")};
        if (!ride.kept) {
            text += " " + lang.text("RIDE_STATE_UNREADABLE");
            buttons.erase(buttons.begin());
        }
        const int offset = ride.kept ? 0 : 1;
        rt.alerts().show({lang.text("MESSAGE"), text, buttons,
                          [&rt, &core, ride = std::move(ride), offset](int button) {
                              switch (button + offset) {
                                  case 1:
                                      resume(rt, core, ride);
                                      break;
                                  case 2:
                                      saveInterruptedRide(core, ride);
                                      break;
                                  default:
                                      discardInterruptedRide(core, ride);
                              }
                          }});
    }
}

}  // namespace sw
