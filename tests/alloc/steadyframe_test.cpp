// A steady ride frame allocates nothing: both dashboards built, a ride running on the pedal
// page, host events queued between frames as the app queues them, and frames in which no
// value changed. Every allocation of this binary is counted.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "app/hosteventqueue.h"
#include "core/settingsfields.h"
#include "screens/powerdashboard.h"
#include "support/viewlessapp.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace sw::test {
namespace {

TEST(SteadyFrame, AllocatesNothing) {
    support::ViewlessApp app;
    HostEventQueue events;
    app.host.setEventSink([&](NativeEvent e) { events.push(std::move(e)); });
    app.rt.setBetweenFrames([&] {
        events.deliver([&](const NativeEvent& e) { app.appCore.core.dispatcher.handlePause(e); });
    });
    SettingsEditor(app.state.decoded).setFirstOpenDone();
    app.rt.scenes().gotoScene("mainMenu_single");
    app.rt.scenes().gotoScene("mainMenu");
    auto* dash = dynamic_cast<PowerDashboard*>(app.rt.scenes().find("mainMenu"));
    ASSERT_NE(dash, nullptr);
    app.rt.advance(1500);
    dash->touchBegan(200);
    dash->touchMoved(0);
    dash->touchEnded(0);
    app.rt.advance(300);
    ASSERT_EQ(dash->currentPage(), 2);
    dash->ride()->play();

    // A sample, delivered through the queue, then frames until the next one.
    const long atSample = allocations.load();
    events.push({"pause", "msg", "212,47,88.6,100"});
    app.rt.frame();
    EXPECT_GT(allocations.load() - atSample, 0) << "the count sees the sample's texts";
    app.rt.frame();
    const long before = allocations.load();
    for (int i = 0; i < 30; ++i) app.rt.frame();
    EXPECT_EQ(allocations.load() - before, 0) << "30 steady frames";
}

}  // namespace
}  // namespace sw::test
