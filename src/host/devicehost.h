// What the two device hosts (simulated and Bluetooth) do alike: each command goes to the
// handler its table names, events go out as typed records, and the app's version, the mail of
// a ride, the side in use and the texts handed back are answered the same way.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/hostcommands.h"
#include "core/nativehost.h"
#include "host/ridemail.h"
#include "runtime/runtime.h"

namespace sw {

class DeviceHost : public NativeHost {
public:
    void setRideLookup(RideMailLookup lookup) override {
        m_mailer.setRideLookup(std::move(lookup));
    }

    // Where a mail sent from the window opens (see RideMailer).
    void setMailComposer(MailComposer composer) { m_mailer.setComposer(std::move(composer)); }

    // The side in use after "modeSwitch": 1 power meter, 2 trainer, else none.
    int modeSwitch() const { return m_side; }

protected:
    // `runtime` must outlive the host; `dataDir` receives the mail outbox.
    DeviceHost(Runtime& runtime, std::filesystem::path dataDir)
        : m_runtime(runtime), m_mailer(std::move(dataDir)) {}

    template <typename Host>
    using HandlerTable = std::map<std::string, nlohmann::json (Host::*)(const HostCommand&)>;

    // The handler of the command's mode, or null for a mode the host does nothing with.
    template <typename Host>
    static nlohmann::json dispatch(Host& host, const HandlerTable<Host>& table,
                                   const HostCommand& command) {
        const auto it = table.find(command.mode);
        if (it == table.end()) return nullptr;
        return (host.*(it->second))(command);
    }

    void send(const std::string& mode, const std::string& kt);
    template <typename Event>
    void send(const Event& event) {
        send(Event::kMode, event.encode());
    }

    nlohmann::json appVer(const HostCommand&);
    nlohmann::json mail(const HostCommand& command);
    nlohmann::json modeSwitchTo(const HostCommand& command);
    // The text itself, at once.
    nlohmann::json allback(const HostCommand& command);

    Runtime& m_runtime;
    // The host's timers stop quietly once it has gone.
    std::shared_ptr<int> m_token = std::make_shared<int>(0);
    RideMailer m_mailer;
    int m_side = 0;
};

}  // namespace sw
