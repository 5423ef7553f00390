#include "app/application.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocale>
#include <QQuickWindow>
#include <QStandardPaths>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "core/keptaside.h"
#include "core/languageselect.h"
#include "core/rideclock.h"
#include "core/samplelog.h"
#include "core/settings.h"
#include "core/settingsfields.h"
#include "host/commandlog.h"
#include "host/recordinghost.h"
#include "host/simulatedhost.h"
#include "qmltypes/singletons.h"

namespace sw {

namespace {

constexpr double kBackgroundGapMs = 1000;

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
                                                     const std::string& dataDir) {
    if (options.host == "none") return std::make_unique<RecordingHost>();
    return std::make_unique<SimulatedHost>(rt, options.seed, dataDir);
}

std::unique_ptr<NativeHost> Application::makeLog(const AppOptions& options, NativeHost& devices) {
    if (options.commandLog.isEmpty()) return nullptr;
    auto log = std::make_unique<CommandLog>(devices, options.commandLog.toStdString());
    if (!log->ok())
        std::cerr << "spokewise: cannot write the command log " << options.commandLog.toStdString()
                  << "\n";
    return log;
}

Application::Application(const AppOptions& options)
    : m_options(options),
      m_dirs(directoriesFor(options)),
      m_devices(makeDevices(options, m_rt, m_dirs.documents)),
      m_log(makeLog(options, *m_devices)),
      m_host(m_log ? *m_log : *m_devices),
      m_core(m_rt, m_host, m_dirs),
      m_persistent(m_core.app),
      m_alerts(m_rt.alerts()) {
    m_rt.locations() = {m_dirs.documents, m_dirs.caches, m_dirs.temporary};
    m_rt.seed(options.seed);
    if (!options.clock.isEmpty()) {
        const QDateTime start = QDateTime::fromString(options.clock, Qt::ISODate);
        m_rt.wallClock().setMs(static_cast<double>(start.toMSecsSinceEpoch()));
    } else {
        m_rt.wallClock().setMs(static_cast<double>(QDateTime::currentMSecsSinceEpoch()));
    }
    m_host.setEventSink([this](NativeEvent event) { m_events.push_back(std::move(event)); });
    m_rt.setBetweenFrames([this] {
        deliverEvents();
        // A save that failed on the writer thread is told here, on this one.
        reportWriterFailure(m_core.core.ctx);
    });
    m_rt.scenes().setObserver(&m_scenes);
}

Application::~Application() {
    // What the rider changed last reaches the disk before the app ends.
    m_core.core.writer.flush();
    m_rt.scenes().setObserver(nullptr);
    m_engine.reset();
}

QQuickWindow* Application::window() const {
    if (!m_engine || m_engine->rootObjects().isEmpty()) return nullptr;
    return qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
}

void Application::deliverEvents() {
    // Events that handlers cause are delivered between the next frames, not re-entrantly.
    std::deque<NativeEvent> batch;
    batch.swap(m_events);
    for (const NativeEvent& event : batch) m_core.core.dispatcher.handlePause(event);
}

void Application::deliver(NativeEvent event) {
    deliverEvents();
    m_core.core.dispatcher.handlePause(event);
    sync();
}

void Application::runInWindow() {
    QQuickWindow* w = window();
    // Headless runs only record the addresses they would open.
    m_rt.setUrlOpener([](const std::string& url) {
        QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
    });
    // Saves leave the frame; going to the background waits for them, since the system may
    // end a background app without a word.
    m_core.core.writer.runInBackground();
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, w,
                     [this](Qt::ApplicationState appState) {
                         if (appState != Qt::ApplicationActive) m_core.core.writer.flush();
                     });
    QObject::connect(qGuiApp, &QCoreApplication::aboutToQuit, w,
                     [this] { m_core.core.writer.flush(); });
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(w, &QQuickWindow::frameSwapped, w, [this, w, clock] {
        const double elapsed = static_cast<double>(clock->nsecsElapsed()) / 1e6;
        clock->restart();
        // A gap without frames (the app in the background, a minimised window, a stalled
        // machine) is not replayed frame by frame: it counts as time in the background, so
        // the wall clock catches up and the ride clock is set again from it.
        if (elapsed > kBackgroundGapMs)
            m_rt.suspend(elapsed);
        else
            m_rt.advance(elapsed);
        w->update();
    });
    w->update();
}

void Application::startTick() {
    TweenSpec spec;
    spec.durationMs = 1000;
    spec.onComplete = [this] {
        rideTick(state(), m_rt.wallClock().seconds());
        // The next tween begins on the following frame, so a tick lasts 1000 ms plus the
        // time to the next frame; the ride clock is read from the wall clock for that reason.
        m_rt.timers().after(0, [this] { startTick(); });
    };
    m_rt.tweens().start(std::move(spec));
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
    // "QAQ", the sample log's target until a ride starts.
    startSampleLog(core);
    // The language. A stored number outside 1..11 would load no pack and leave every text
    // empty; the phone's language serves for the run instead, and the document is kept.
    const int language = SettingsView(s.decoded).language();
    s._l = languageCode(language).empty() ? languageFromLocale(s.localeId) : language;
    _setLanguage(core, s._l);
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
    qml::provideSingletons(*m_engine, {&m_persistent, &m_alerts, &m_scenes});
    m_engine->load(QUrl("qrc:/qt/qml/Spokewise/Main.qml"));
    if (!window()) return false;
    window()->resize(m_options.size);
    // Offscreen too: a window that was never shown does not lay out its content.
    window()->show();
    QCoreApplication::processEvents();

    // The one-second tick and the devices start before the first screen shows.
    startTick();
    m_devices->start();
    m_rt.scenes().gotoScene("titleMenu");
    m_persistent.sync();
    return true;
}

}  // namespace sw
