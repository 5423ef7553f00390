// The app in its window or headless: the runtime, the host the options choose, the app core
// over them, the persistent layer, the alerts and the QML engine; runs the start sequence.
#pragma once

#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQmlIncubationController>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/appcore.h"
#include "app/frameanimationdriver.h"
#include "app/frametimes.h"
#include "app/hosteventqueue.h"
#include "app/options.h"
#include "app/ridersetupfeed.h"
#include "core/loadsave.h"
#include "core/nativehost.h"
#include "core/state.h"
#include "host/commandlog.h"
#include "runtime/runtime.h"
#include "screens/alertsview.h"
#include "screens/persistentlayer.h"
#include "screens/scenelist.h"

class QQuickWindow;

namespace sw {

class Application {
public:
    explicit Application(const AppOptions& options);
    ~Application();

    // Runs the start sequence and loads the views; false when the views failed to load.
    bool start();
    // A command log was asked for and its file could not be opened (said on stderr).
    bool commandLogFailed() const { return m_log && !m_log->ok(); }

    QQuickWindow* window() const;
    Runtime& runtime() { return m_rt; }
    AppState& state() { return m_core.core.state; }
    SceneList& scenes() { return m_scenes; }
    // Publishes state the views show; the drivers call it after input.
    void sync() { m_persistent.sync(); }
    // An event injected between frames, after those the host has queued.
    void deliver(NativeEvent event);
    // Window mode: the runtime follows the window's frames in real time.
    void runInWindow();
    // Headless: saves and ride files leave the UI thread as in the window, and each step of
    // the script waits for them (writtenBeforeNextStep), so that a run is deterministic.
    void writeInBackground() { m_core.core.writer.runInBackground(); }
    // Waits until the writer has written what it holds and tells a failure as the frames do.
    void writtenBeforeNextStep();
    // Headless: background work (a ride's chart) is handed back only when a step has ended
    // and waited for it, so that a run does not depend on the machine's speed.
    void workBySteps() { m_rt.work().deliverBetweenFrames(false); }
    void workDoneBeforeNextStep() { m_rt.work().awaitAll(); }
    // Headless: `ms` of app time, frame by frame. With real devices ("--host ble") that much
    // real time passes while Qt's events are processed, and app time follows it.
    void advance(double ms);
    // Headless: the app is in the background for `ms` (no frames), then resumes.
    void suspend(double ms);
    // Times the work from here to the unit's end for the frame log, when one is kept.
    FrameTimes::Unit timedWork() { return FrameTimes::Unit(m_frameTimes.get()); }
    // Headless: the views being built are finished, slice by slice as between frames, before
    // the script's next step, so that every step meets them whole.
    void finishViews();

private:
    static std::unique_ptr<NativeHost> makeDevices(const AppOptions& options, Runtime& rt,
                                                   const std::string& dataDir,
                                                   std::function<double()> circumference);
    static std::unique_ptr<RiderSetupFeed> makeRiderFeed(NativeHost& devices);
    // Lets `ms` of real time pass with Qt's events processed; runs frames as it goes when
    // `frames`. Returns the time that passed.
    double passRealTime(double ms, bool frames);
    static std::unique_ptr<CommandLog> makeLog(const AppOptions& options, NativeHost& devices);
    void deliverEvents();
    void reportWriterFailures();
    // Window mode: the runtime catches up with the real time since it last moved.
    void stepInWindow();
    // One slice of building the views of scenes made but not on screen, a unit of its own.
    void buildViews();

    AppOptions m_options;
    bool m_realTime;  // real devices keep real time
    Runtime m_rt;
    Directories m_dirs;
    std::unique_ptr<NativeHost> m_devices;
    std::unique_ptr<CommandLog> m_log;  // wraps m_devices when commands are logged
    NativeHost& m_host;
    // Only the simulated devices learn the rider's weight and the wheel from the settings.
    std::unique_ptr<RiderSetupFeed> m_riderFeed;
    AppCore m_core;
    PersistentLayer m_persistent;
    AlertsView m_alerts;
    SceneList m_scenes;
    HostEventQueue m_events;
    std::unique_ptr<FrameAnimationDriver> m_animations;  // headless only
    std::string m_frameTimesPath;                        // SPOKEWISE_FRAME_TIMES
    std::unique_ptr<FrameTimes> m_frameTimes;            // kept when that names a file
    // Views of scenes made but not on screen are built a slice at a time between frames (a
    // dashboard made under the first run's profile), not in the touch that made them.
    QQmlIncubationController m_views;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QElapsedTimer m_sinceStep;  // window only: real time since the runtime last moved
    QTimer m_idleFrames;        // window only: moves it while nothing is drawn
};

}  // namespace sw
