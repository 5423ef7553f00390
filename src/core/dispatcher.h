// The native event dispatcher `handlePause`: sorts host events by mode, guards each by the
// presence flag or page its screen needs, and hands it to the core module that owns it.
#pragma once

#include <string>

#include "core/context.h"
#include "core/devicelinks.h"
#include "core/livedata.h"
#include "core/nativehost.h"

namespace sw {

class Dispatcher {
public:
    explicit Dispatcher(CoreContext& ctx) : m_ctx(ctx), m_live(ctx), m_links(ctx) {}

    // True for every event of phase "pause"; other phases and unknown modes change nothing.
    bool handlePause(const NativeEvent& event);

    LiveData& live() { return m_live; }
    DeviceLinks& links() { return m_links; }

private:
    void bleTable(const nlohmann::json& kt);

    CoreContext& m_ctx;
    LiveData m_live;
    DeviceLinks m_links;
};

}  // namespace sw
