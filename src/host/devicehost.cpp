/*
 * Answers the commands the device hosts share, either with events posted through send() or with
 * the returned JSON, where null means there is nothing to hand back.
 */
#include "host/devicehost.h"

#include <utility>

namespace sw {

void DeviceHost::send(const std::string& mode, const std::string& kt) {
    NativeEvent event;
    event.mode = mode;
    event.kt = kt;
    post(std::move(event));
}

nlohmann::json DeviceHost::appVer(const HostCommand&) {
    send(AppVersionRequest::kMode, std::string("v") + SPOKEWISE_VERSION);
    return nullptr;
}

nlohmann::json DeviceHost::mail(const HostCommand& command) {
    if (const auto request = MailRide::decode(command))
        send(m_mailer.mail(m_runtime, request->name));
    return nullptr;
}

nlohmann::json DeviceHost::modeSwitchTo(const HostCommand& command) {
    // A text that doesn't decode leaves the side as it was.
    if (const auto to = ModeSwitch::decode(command)) m_side = to->side;
    return nullptr;
}

nlohmann::json DeviceHost::allback(const HostCommand& command) {
    // A command without a text gets null.
    return command.text ? *command.text : nlohmann::json(nullptr);
}

}  // namespace sw
