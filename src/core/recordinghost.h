// The host for "--host none" and for tests: it records every command and does nothing else,
// so the app runs without device behaviour and a test can see exactly what was sent.
#pragma once

#include <string>
#include <vector>

#include "core/hostcommands.h"
#include "core/nativehost.h"

namespace sw {

class RecordingHost : public NativeHost {
public:
    nlohmann::json command(const std::string& mode,
                           const std::optional<nlohmann::json>& text) override {
        sent.push_back({mode, text});
        return reply;
    }

    // The modes sent, in order.
    std::vector<std::string> modes() const {
        std::vector<std::string> out;
        for (const HostCommand& c : sent) out.push_back(c.mode);
        return out;
    }

    std::vector<HostCommand> sent;
    nlohmann::json reply;  // the synchronous answer to every command; null answers nothing
};

}  // namespace sw
