// The core's operations a screen may ask for. Each works on the parts of the state record
// the core keeps for it; the record itself is not reachable from here, so that a screen
// touches only the parts its constructor names.
#pragma once

#include "core/context.h"
#include "core/riderecord.h"

namespace sw {

class CoreCalls {
public:
    explicit CoreCalls(CoreContext& ctx) : m_ctx(ctx) {}

    // Saves the settings document (`saveSettings`).
    void saveSettings();
    // The four-week overview of the power-meter rides, and of the trainer rides.
    void setTotal();
    void setTotal2();
    // Ride control shared by the ride screens (core/ridecontrol.h).
    bool ridePlay(RideKind side);
    bool ridePause();
    bool rideResume();
    bool rideConfirmEnd(RideKind side);
    // The path of a stored ride's sample log; "" for a record whose `date` is no start stamp
    // (a damaged document must not name a path).
    std::string samplePath(const RideRecord& record) const;
    // Mails a stored ride.
    void shareRide(const RideRecord& record, RideKind kind);
    // Links the remembered devices of side `side` again when they are in range.
    void linkRememberedDevices(int side);
    // Loads the pack of the language `_l` names and hands the host its texts.
    void setLanguage(int number);

private:
    CoreContext& m_ctx;
};

}  // namespace sw
