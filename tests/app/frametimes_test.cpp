// The frame log times every unit of UI-thread work, not only the runtime's frames: work begun
// inside a unit is part of it, and a script's input and host events are units of their own.
#include "app/frametimes.h"

#include <gtest/gtest.h>

#include <QThread>
#include <QtQml/QQmlExtensionPlugin>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "app/application.h"
#include "app/scriptdriver.h"
#include "app/timedguiapplication.h"
#include "support/offscreenviews.h"
#include "support/tempdatadir.h"

Q_IMPORT_QML_PLUGIN(SpokewiseControllersPlugin)

namespace sw {
namespace {

TEST(FrameTimes, WorkBegunInsideAUnitIsPartOfIt) {
    FrameTimes times;
    {
        const FrameTimes::Unit outer(&times);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const FrameTimes::Unit inner(&times);
        times.begin();
        times.end();
    }
    EXPECT_EQ(times.units(), 1u);
    EXPECT_GE(times.worstMs(), 2);
    times.end();  // an end without a begin counts nothing
    EXPECT_EQ(times.units(), 1u);
}

// A script of input and host events alone, without a frame: each is timed, and a stall of
// the thread is the worst figure.
TEST(FrameTimes, AScriptsInputAndHostEventsAreUnitsWithoutAFrame) {
    const support::TempDataDir dir;
    const std::string log = dir.file("frame-times.txt");
    qputenv("SPOKEWISE_FRAME_TIMES", QByteArray::fromStdString(log));
    support::OffscreenGui gui;
    {
        Application app(support::headlessOptions(dir.path()));
        ASSERT_TRUE(app.start());
        const ParsedScript script = parseScript("s.script", "tap powerMeterButton\nevent HR 131\n");
        ASSERT_TRUE(script.error.isEmpty());
        ASSERT_EQ(ScriptDriver(app, "s.script").run(script.steps), 0);
        // Work that blocks the thread, as a slow handler would.
        const FrameTimes::Unit stall = app.timedWork();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    qunsetenv("SPOKEWISE_FRAME_TIMES");
    std::ifstream in(log);
    std::map<std::string, double> figures;
    std::string name;
    double value = 0;
    while (in >> name >> value && !std::isdigit(static_cast<unsigned char>(name[0])))
        figures[name] = value;
    // The press, the release and the host event at least, besides Qt's own events.
    EXPECT_GE(figures["units"], 4);
    EXPECT_GE(figures["worst_ms"], 20);
    EXPECT_GE(figures["over_16ms"], 1);
}

// Qt delivers other threads' events through the same application: the image decoder's
// work there is no stall of the UI thread.
TEST(FrameTimes, AnotherThreadsEventsAreNoUnits) {
    support::OffscreenGui gui;
    FrameTimes times;
    auto* app = dynamic_cast<TimedGuiApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    app->timeEvents(&times);
    QThread worker;
    worker.start();
    QObject sleeper;
    sleeper.moveToThread(&worker);
    std::atomic<bool> done = false;
    QMetaObject::invokeMethod(&sleeper, [&done] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        done = true;
    });
    while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    worker.quit();
    worker.wait();
    app->timeEvents(nullptr);
    EXPECT_LT(times.worstMs(), 20);
}

}  // namespace
}  // namespace sw
