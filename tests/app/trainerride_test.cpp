// A ride on the simulated trainer, run as scripts against the real views inside the test, so
// that each script can begin on the screen it is about: the connection screen as the trainer
// side opens it (the trainer is linked there), then the workout screen, where the rider rides
// RESIST, ERG and SIM and stores the ride. Runs in English, German and Japanese; the
// screenshots land in the test's working folder, for looking.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <clocale>
#include <mutex>

#include "app/application.h"
#include "app/scriptdriver.h"

Q_IMPORT_QML_PLUGIN(SpokewiseControllersPlugin)

namespace sw {
namespace {

QStringList g_problems;

// What the end-to-end runner fails on: QML warnings and unknown catalogue keys.
void collectProblems(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (message.contains("qrc:/") || message.contains("no catalogue text")) g_problems << message;
}

QGuiApplication& qtApp() {
    static int argc = 1;
    static char name[] = "app_tests";
    static char* argv[] = {name, nullptr};
    static std::once_flag once;
    std::call_once(once, [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    });
    // Never destroyed: at process exit Qt's own statics may already be gone.
    static auto* app = new QGuiApplication(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    return *app;
}

// Runs the script of that name in tests/data; the driver's exit code (0 when it ran through).
int runScript(Application& app, const QString& name) {
    const QString path = QStringLiteral(SW_TEST_DATA) + "/" + name;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 2;
    const ParsedScript script = parseScript(path, QString::fromUtf8(file.readAll()));
    if (!script.error.isEmpty()) return 2;
    return ScriptDriver(app, path).run(script.steps);
}

class TrainerRide : public ::testing::TestWithParam<const char*> {};

TEST_P(TrainerRide, RidesEveryModeOnTheSimulatedTrainerAndStoresTheRide) {
    qtApp();
    const QString work = QDir::current().absoluteFilePath(QString("trainer-ride-") + GetParam());
    QDir(work).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(work + "/data"));
    const QString before = QDir::currentPath();
    QDir::setCurrent(work);

    AppOptions options;
    options.headless = true;
    options.dataDir = work + "/data";
    options.locale = GetParam();
    options.clock = "2026-03-02T10:00:00";
    options.commandLog = work + "/commands.jsonl";
    g_problems.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectProblems);
    {
        Application app(options);
        ASSERT_TRUE(app.start());
        // The trainer side, as its dashboard leaves it.
        app.state().nowMenu = 2;
        app.runtime().scenes().gotoScene("blueConnect");
        EXPECT_EQ(runScript(app, "trainer-link.script"), 0);
        app.runtime().scenes().gotoScene("trainerGo");
        const AppState& s = app.state();
        EXPECT_EQ(runScript(app, "trainer-ride-resist.script"), 0);
        EXPECT_EQ(s.resisValue, 60);
        EXPECT_GT(s.resisPower, 0);
        EXPECT_EQ(runScript(app, "trainer-ride-erg.script"), 0);
        EXPECT_NEAR(s.resisPower, 250, 5) << "the trainer holds the target";
        const double ergSpeed = s.speedadada;
        EXPECT_EQ(runScript(app, "trainer-ride-sim.script"), 0);
        const auto& records = s.decoded.member("myTrainRecord");
        ASSERT_EQ(records.size(), 1u);
        EXPECT_NEAR(records[0]["time"].get<double>(), 155, 2);
        EXPECT_GT(records[0]["distance"].get<double>(), 0);
        EXPECT_GT(ergSpeed, 0);
    }
    QFile log(work + "/commands.jsonl");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString commands = QString::fromUtf8(log.readAll());
    for (const char* sent :
         {R"({"mode": "PWM", "text": "60"})", R"({"mode": "ERG_SIM", "text": "05FA00"})",
          R"({"mode": "ERG_SIM", "text": "11D90AF4010000"})"})
        EXPECT_TRUE(commands.contains(sent)) << sent;
    qInstallMessageHandler(previous);
    QDir::setCurrent(before);
    EXPECT_TRUE(g_problems.isEmpty()) << g_problems.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TrainerRide, ::testing::Values("en_US", "de_DE", "ja_JP"),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

}  // namespace
}  // namespace sw
