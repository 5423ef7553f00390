// The host for "--host none": it records every command and does nothing else, so the app runs
// without device behaviour and a test can see exactly what was sent.
#pragma once

#include <vector>

#include "core/nativehost.h"
#include "host/hostcommand.h"

namespace sw {

class RecordingHost : public NativeHost {
public:
    nlohmann::json command(const std::string& mode,
                           const std::optional<nlohmann::json>& text) override {
        m_commands.push_back({mode, text});
        return nullptr;
    }

    const std::vector<HostCommand>& commands() const { return m_commands; }
    void clear() { m_commands.clear(); }

private:
    std::vector<HostCommand> m_commands;
};

}  // namespace sw
