// Spokewise: options, the data directory, the host, then the window or the script driver.
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <clocale>
#include <cstdlib>
#include <iostream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/application.h"
#include "app/fontlanguage.h"
#include "app/options.h"
#include "app/scriptdriver.h"
#include "app/timedguiapplication.h"

// The controllers' and the view items' QML modules are linked in statically.
Q_IMPORT_QML_PLUGIN(SpokewiseControllersPlugin)
Q_IMPORT_QML_PLUGIN(SpokewiseItemsPlugin)

namespace {

QtMessageHandler qtMessages = nullptr;

// Qt ends the program when no window platform starts, as with a DISPLAY that nobody answers:
// the desktop is missing, nothing crashed.
void platformStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    qtMessages(type, context, text);
    if (type != QtFatalMsg) return;
    std::cerr << "spokewise: no window could be opened on this desktop session; run a script "
                 "headless with --headless --script FILE (see README)"
              << std::endl;
    std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // glibc raises its mmap threshold after a big block is freed (up to 32 MiB), so that the
    // sample tables' growth over a long ride and the buffers of its end come from a heap that
    // keeps what is freed: a 24 h ride peaked some 15 MiB higher. Big blocks stay mapped
    // apart and go back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const sw::ParsedOptions parsed = sw::parseOptions(arguments);
    if (!parsed.options) {
        std::cerr << "spokewise: " << parsed.error.toStdString() << "\n"
                  << sw::usage().toStdString();
        return 2;
    }
    const sw::AppOptions& options = *parsed.options;
    if (options.help || options.version) {
        std::cout << (options.help ? sw::usage() : sw::versionText() + "\n").toStdString();
        return 0;
    }

    // Without a desktop session Qt's window platform would abort the program.
    if (!options.headless && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::cerr << "spokewise: no desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                     "run a script headless with --headless --script FILE (see README)\n";
        return 1;
    }

    sw::ParsedScript script;
    if (options.headless) {
        QFile file(options.script);
        if (!file.open(QIODevice::ReadOnly)) {
            std::cerr << "spokewise: cannot read the script " << options.script.toStdString()
                      << "\n";
            return 2;
        }
        script = sw::parseScript(options.script, QString::fromUtf8(file.readAll()));
        if (!script.error.isEmpty()) {
            std::cerr << script.error.toStdString() << "\n";
            return 2;
        }
        // No window on screen; the views render only for screenshots.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    sw::setFontconfigLanguage(options.locale.isEmpty() ? QLocale::system().name() : options.locale);
    // Qt gets the program name only: it would take options such as -platform for its own
    // (with one dash or two) and abort on them. Qt is tuned through its environment instead.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    qtMessages = qInstallMessageHandler(platformStart);
    sw::TimedGuiApplication qtApp(qtArgc, qtArgv);
    qInstallMessageHandler(qtMessages);
    // Qt takes the user's locale for the whole process; numbers read from the host and
    // written to files stay in the C form ("12.5") whatever the rider's language.
    std::setlocale(LC_NUMERIC, "C");
    QGuiApplication::setApplicationName("Spokewise");
    QGuiApplication::setOrganizationName("Orvane");
    // The installed menu entry's name, so that the desktop shows the window with its icon.
    QGuiApplication::setDesktopFileName("org.orvane.Spokewise");

    sw::Application app(options);
    if (app.commandLogFailed()) return 2;
    if (!app.start()) {
        std::cerr << "spokewise: the views failed to load\n";
        return 3;
    }
    if (options.headless) return sw::ScriptDriver(app, options.script).run(script.steps);
    app.runInWindow();
    return QGuiApplication::exec();
}
