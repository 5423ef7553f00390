/*
 * Hands a screen's requests on to the core's free functions, adding the context it holds by
 * reference, so that context must outlive this object. Results come back as the core gives them.
 */
#include "screens/corecalls.h"

#include "core/languageselect.h"
#include "core/overview.h"
#include "core/remembereddevices.h"
#include "core/ridecontrol.h"
#include "core/ridedate.h"
#include "core/settings.h"
#include "core/storedridefiles.h"

namespace sw {

void CoreCalls::saveSettings() {
    // The qualifier is needed: inside the class the bare name finds this method, which takes no
    // context.
    sw::saveSettings(m_ctx);
}

void CoreCalls::setTotal() {
    sw::setTotal(m_ctx);
}

void CoreCalls::setTotal2() {
    sw::setTotal2(m_ctx);
}

std::string CoreCalls::samplePath(const RideRecord& record) const {
    // The date is tested before the file name is built, so callers must be ready for an empty
    // path.
    return isRideStamp(record.date) ? m_ctx.storage.pathOf(record.sampleFileName()) : "";
}

bool CoreCalls::ridePlay(RideKind side) {
    return sw::ridePlay(m_ctx, side);
}

bool CoreCalls::ridePause() {
    return sw::ridePause(m_ctx);
}

bool CoreCalls::rideResume() {
    return sw::rideResume(m_ctx);
}

bool CoreCalls::rideConfirmEnd(RideKind side) {
    return sw::rideConfirmEnd(m_ctx, side);
}

void CoreCalls::shareRide(const RideRecord& record, RideKind kind) {
    sw::shareRide(m_ctx, record, kind);
}

void CoreCalls::linkRememberedDevices(int side) {
    sw::linkRememberedDevices(m_ctx, side);
}

void CoreCalls::setLanguage(int number) {
    _setLanguage(m_ctx, number);
}

}  // namespace sw
