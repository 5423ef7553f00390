#include "app/application.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLocale>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "app/desktopmail.h"
#include "app/interruptedrides.h"
#include "app/timedguiapplication.h"
#include "app/windowsize.h"
#include "core/keptaside.h"
#include "core/languageselect.h"
#include "core/recordinghost.h"
#include "core/rideclock.h"
#include "core/ridestatefile.h"
#include "core/samplelog.h"
#include "core/sceneids.h"
#include "core/settings.h"
#include "core/settingsfields.h"
#include "core/storedridefiles.h"
#include "host/bluetooth/blehost.h"
#include "host/bluetooth/qttransport.h"
#include "host/commandlog.h"
#include "host/position/qtpositionsource.h"
#include "host/simulatedhost.h"
#include "qmltypes/singletons.h"

namespace sw {

namespace {

constexpr double kBackgroundGapMs = 1000;
// The idle timer's period: above the 16.7 ms between frames, so that it fires only when no
// frame came, and short enough that timers and tweens still move nearly frame by frame.
constexpr int kIdleStepMs = 20;
// Building a view between frames stops at the first object done after this long (one object
// is never split): well inside a frame's 16.7 ms.
constexpr int kViewSliceMs = 4;

Directories directoriesFor(const AppOptions& options) {
    QString docs = options.dataDir;
    if (docs.isEmpty()) docs = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(docs);
    // Nothing is stored in the caches or temporary locations; they are only named.
    const QString caches = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return {QDir(docs).absolutePath().toStdString(), caches.toStdString(),
            QDir::tempPath().toStdString()};
}

}  // namespace

std::unique_ptr<NativeHost> Application::makeDevices(const AppOptions& options, Runtime& rt,
                                                     const std::string& dataDir,
                                                     std::function<double()> circumference) {
    if (options.host == "none") return std::make_unique<RecordingHost>();
    if (options.host == "ble") {
        auto host = std::make_unique<BleHost>(ble::makeQtTransport(), rt, dataDir,
                                              std::move(circumference));
        host->setPositionSource(gps::makeQtSource());
        return host;
    }
    auto simulated = std::make_unique<SimulatedHost>(rt, options.seed, dataDir);
    simulated->setDropouts(options.simDropouts);
    return simulated;
}

std::unique_ptr<RiderSetupFeed> Application::makeRiderFeed(NativeHost& devices) {
    auto* simulated = dynamic_cast<SimulatedHost*>(&devices);
    return simulated ? std::make_unique<RiderSetupFeed>(*simulated) : nullptr;
}

std::unique_ptr<CommandLog> Application::makeLog(const AppOptions& options, NativeHost& devices) {
    if (options.commandLog.isEmpty()) return nullptr;
    errno = 0;
    auto log = std::make_unique<CommandLog>(devices, options.commandLog.toStdString());
    if (!log->ok())
        std::cerr << "spokewise: cannot write the command log " << options.commandLog.toStdString()
                  << (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string())
                  << "\n";
    return log;
}

Application::Application(const AppOptions& options)
    : m_options(options),
      m_realTime(options.host == "ble"),
      m_dirs(directoriesFor(options)),
      m_devices(makeDevices(options, m_rt, m_dirs.documents,
                            [this] { return SettingsView(state().decoded).circum(); })),
      m_log(makeLog(options, *m_devices)),
      m_host(m_log ? *m_log : *m_devices),
      m_riderFeed(makeRiderFeed(*m_devices)),
      m_core(m_rt, m_host, m_dirs),
      m_persistent(m_core.app, PersistentLayer::Parts(m_core.core.state)),
      m_alerts(m_rt.alerts()) {
    m_rt.locations() = {m_dirs.documents, m_dirs.caches, m_dirs.temporary};
    m_core.app.simulatedHost = options.host == "sim";
    m_rt.seed(options.seed);
    if (!options.clock.isEmpty()) {
        const QDateTime start = QDateTime::fromString(options.clock, Qt::ISODate);
        m_rt.wallClock().setMs(static_cast<double>(start.toMSecsSinceEpoch()));
    } else {
        m_rt.wallClock().setMs(static_cast<double>(QDateTime::currentMSecsSinceEpoch()));
    }
    m_host.setEventSink([this](NativeEvent event) { m_events.push(std::move(event)); });
    // The mail's body gives the ride's figures from a copy, never the document itself.
    m_devices->setRideLookup(
        [this](const std::string& sampleFile) { return rideMailView(state(), sampleFile); });
    m_frameTimesPath = qEnvironmentVariable("SPOKEWISE_FRAME_TIMES").toStdString();
    if (!m_frameTimesPath.empty()) {
        m_frameTimes = std::make_unique<FrameTimes>();
        m_rt.setAfterFrame([this] { m_frameTimes->end(); });
        // In the window every frame runs inside one of Qt's events, and is part of its unit.
        if (auto* gui = dynamic_cast<TimedGuiApplication*>(QCoreApplication::instance()))
            gui->timeEvents(m_frameTimes.get());
    }
    m_rt.setBetweenFrames([this] {
        buildViews();
        if (m_frameTimes) m_frameTimes->begin();
        deliverEvents();
        reportWriterFailures();
    });
    m_rt.scenes().setObserver(&m_scenes);
}

Application::~Application() {
    // What the rider changed last reaches the disk before the app ends; a ride still running
    // is kept to this moment, to be asked about at the next start.
    m_core.core.writer.flush();
    noteRideState(m_core.core.ctx);
    if (auto* gui = dynamic_cast<TimedGuiApplication*>(QCoreApplication::instance()))
        gui->timeEvents(nullptr);
    if (m_frameTimes && !m_frameTimes->write(m_frameTimesPath))
        std::cerr << "spokewise: cannot write the frame times " << m_frameTimesPath << "\n";
    m_rt.scenes().setObserver(nullptr);
    m_announcer.reset();
    m_engine.reset();
}

QQuickWindow* Application::window() const {
    if (!m_engine || m_engine->rootObjects().isEmpty()) return nullptr;
    return qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
}

void Application::deliverEvents() {
    m_events.deliver(
        [this](const NativeEvent& event) { m_core.core.dispatcher.handlePause(event); });
}

void Application::deliver(NativeEvent event) {
    const FrameTimes::Unit unit = timedWork();
    deliverEvents();
    m_core.core.dispatcher.handlePause(event);
    sync();
}

void Application::buildViews() {
    if (m_views.incubatingObjectCount() == 0) return;
    const FrameTimes::Unit unit = timedWork();
    m_views.incubateFor(kViewSliceMs);
}

void Application::finishViews() {
    while (m_views.incubatingObjectCount() > 0) buildViews();
}

void Application::reportWriterFailures() {
    // What failed on the writer thread is told here, on this one.
    reportWriterFailure(m_core.core.ctx);
    reportRideFilesWriterFailure(m_core.core.ctx);
}

void Application::writtenBeforeNextStep() {
    m_core.core.writer.flush();
    m_core.app.workouts.deliver(true);
    reportWriterFailures();
}

void Application::runInWindow() {
    QQuickWindow* w = window();
    // Headless runs only record the addresses they would open, and mail only to the outbox.
    m_rt.setUrlOpener([](const std::string& url) {
        QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
    });
    if (auto* devices = dynamic_cast<DeviceHost*>(m_devices.get())) {
        devices->setMailComposer([](const std::vector<std::filesystem::path>& attachments,
                                    const std::filesystem::path& message) {
            const QUrl eml = QUrl::fromLocalFile(QString::fromStdString(message.string()));
            composeMail(attachments, [eml] { QDesktopServices::openUrl(eml); });
        });
    }
    // A frame is rendered only when something visible changed or an animation runs; each
    // rendered frame moves the runtime on, and while nothing is drawn a precise timer does,
    // a little slower than the frame rate so that it stays quiet while frames come.
    // Saves leave the frame; going to the background waits for them, since the system may
    // end a background app without a word.
    m_core.core.writer.runInBackground();
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, w,
                     [this](Qt::ApplicationState appState) {
                         if (appState != Qt::ApplicationActive) m_core.core.writer.flush();
                     });
    QObject::connect(qGuiApp, &QCoreApplication::aboutToQuit, w,
                     [this] { m_core.core.writer.flush(); });
    m_sinceStep.start();
    m_idleFrames.setTimerType(Qt::PreciseTimer);
    m_idleFrames.setInterval(kIdleStepMs);
    QObject::connect(&m_idleFrames, &QTimer::timeout, w, [this] { stepInWindow(); });
    QObject::connect(w, &QQuickWindow::frameSwapped, w, [this] { stepInWindow(); });
    m_idleFrames.start();
}

void Application::stepInWindow() {
    // A window that cannot be seen (minimised, covered by the system) draws no frames and
    // its app runs nothing, as in the background.
    if (!window()->isExposed()) return;
    const double elapsed = static_cast<double>(m_sinceStep.nsecsElapsed()) / 1e6;
    m_sinceStep.restart();
    m_idleFrames.start();
    // A gap without frames (the app in the background, a minimised window, a stalled
    // machine) is not replayed frame by frame: it counts as time in the background, so
    // the wall clock catches up and the ride clock is set again from it.
    if (elapsed > kBackgroundGapMs)
        m_rt.suspend(elapsed);
    else
        m_rt.advance(elapsed);
}

double Application::passRealTime(double ms, bool frames) {
    QElapsedTimer clock;
    clock.start();
    double passed = 0;
    while (passed < ms) {
        // A frame's worth of Qt's events (the devices' D-Bus traffic), then the runtime
        // catches up with the time that really went by.
        QEventLoop loop;
        QTimer::singleShot(std::clamp(static_cast<int>(ms - passed), 1, 16), &loop,
                           &QEventLoop::quit);
        loop.exec();
        const double now = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        if (frames) m_rt.advance(now - passed);
        passed = now;
    }
    return passed;
}

void Application::advance(double ms) {
    if (m_realTime)
        passRealTime(ms, true);
    else
        m_rt.advance(ms);
}

void Application::suspend(double ms) {
    const double passed = m_realTime ? passRealTime(ms, false) : ms;
    // The catching up on resume is one unit of work.
    const FrameTimes::Unit unit = timedWork();
    m_rt.suspend(passed);
}

bool Application::start() {
    AppState& s = state();
    CoreContext& core = m_core.core.ctx;
    // The platform, the screen metrics and the bitmap scale.
    s._myPlatform = m_options.os.isEmpty() ? "Linux" : m_options.os.toStdString();
    s.localeId = m_options.locale.isEmpty() ? QLocale::system().name().toStdString()
                                            : m_options.locale.toStdString();
    s.W = m_options.size.width();
    s.H = m_options.size.height();
    s.WH = s.W / s.H;
    s._picScale = s.W / 1050.0;
    // The launch time stands as the start until the first ride.
    s.startTime_table = m_core.effects.localNow();
    s.startTime = returnTime(s.startTime_table);
    // The zone is read once; every stored ride's start is placed in it as it is loaded.
    ::tzset();
    // The settings document, and a word to the rider when an unreadable one was met.
    const SettingsLoadResult loaded = loadSettings(core, s.localeId, s.startTime);
    if (s.settingsLocked) {
        m_rt.alerts().show({"Message",
                            "The saved settings could not be read, and could not be kept aside. "
                            "They were left as they are; changes will not be saved until the "
                            "app starts again.",
                            {"OK"},
                            {}});
    }
    // Also the notices of earlier starts that ended before the rider pressed OK.
    for (const std::string& kept :
         noticesOwed(core.storage.directories().documents, s.mySave, loaded.setAsidePath)) {
        const std::string name = std::filesystem::path(kept).filename().string();
        m_rt.alerts().show({"Message",
                            "The saved settings could not be read. They were kept as " + name +
                                " in the app's data folder, and new settings were started.",
                            {"OK"},
                            [kept](int) { confirmNotice(kept); }});
    }
    // The simulated rider and wheel follow the profile weight and the circumference, from the
    // document just loaded and on the frame after any change.
    if (m_riderFeed) {
        m_riderFeed->update(s.decoded);
        m_rt.frames().add([this] { m_riderFeed->update(state().decoded); });
    }
    // "QAQ", the sample log's target until a ride starts.
    startSampleLog(core);
    // The language. A stored number outside 1..11 would load no pack and leave every text
    // empty; the phone's language serves for the run instead, and the document is kept.
    const int language = SettingsView(s.decoded).language();
    s._l = languageCode(language).empty() ? languageFromLocale(s.localeId) : language;
    _setLanguage(core, s._l);
    // A ride an earlier run left running, in the rider's language.
    askAboutInterruptedRides(m_rt, core);
    // Back from the background: the ride clock catches up and the keyboard goes.
    m_rt.addResumeListener([this] {
        rideResumed(state(), m_rt.wallClock().seconds());
        m_rt.focus().clear();
    });
    // The persistent objects, the spinner and the scenes.
    m_persistent.startSpinner();
    m_rt.frames().add([this] { m_persistent.sync(); });
    if (m_options.headless) {
        m_animations = std::make_unique<FrameAnimationDriver>();
        m_rt.frames().add([this] { m_animations->advanceTo(m_rt.nowMs()); });
    }

    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->setIncubationController(&m_views);
    qml::provideSingletons(*m_engine, {&m_persistent, &m_alerts, &m_scenes});
    m_engine->load(QUrl("qrc:/qt/qml/Spokewise/Main.qml"));
    if (!window()) return false;
    m_announcer = std::make_unique<AlertAnnouncer>(m_alerts, *window());
    window()->installEventFilter(&m_keyboardUse);
    // Headless the window is the phone screen itself; on a desktop it fits the desktop.
    const QScreen* screen = window()->screen();
    window()->resize(m_options.headless || !screen
                         ? m_options.size
                         : fittedWindowSize(m_options.size, screen->availableSize()));
    // Offscreen too: a window that was never shown does not lay out its content.
    window()->show();
    QCoreApplication::processEvents();

    // The one-second tick and the devices start before the first screen shows.
    m_core.startTick();
    m_devices->start();
    m_rt.scenes().gotoScene(scene::titleMenu);
    m_persistent.sync();
    return true;
}

}  // namespace sw
