// A steady ride frame allocates nothing: both dashboards and the trainer workout screen
// built, a ride running on the pedal page, host events queued between frames as the app
// queues them, and frames in which no value changed. Every allocation of the process is
// counted, Qt's own (strings, lists) included: they go to malloc, not to operator new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>

#include "app/hosteventqueue.h"
#include "core/settingsfields.h"
#include "screens/powerdashboard.h"
#include "support/viewlessapp.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// The address sanitizer keeps its own heap, so the count replaces the C allocator only
// without it.
#ifndef __SANITIZE_ADDRESS__
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);

void* malloc(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
}
#endif

namespace sw::test {
namespace {

TEST(SteadyFrame, AllocatesNothing) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer's allocator cannot be counted";
#endif
    support::ViewlessApp app;
    HostEventQueue events;
    app.host.setEventSink([&](NativeEvent e) { events.push(std::move(e)); });
    app.rt.setBetweenFrames([&] {
        events.deliver([&](const NativeEvent& e) { app.appCore.core.dispatcher.handlePause(e); });
    });
    SettingsEditor(app.state.decoded).setFirstOpenDone();
    // The trainer workout screen, once visited, takes its live values on every frame too.
    app.rt.scenes().gotoScene("trainerGo");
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
