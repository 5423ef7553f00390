// The baseline of the window and start-up benchmarks: a bare Qt Quick window of the app's
// size, nothing in it, shown until it is ended; with --first-frame it ends once its first
// frame is rendered, as the app's start-up script does.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstring>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 450; height: 800; visible: true }");
    if (engine.rootObjects().isEmpty()) return 3;
    if (argc > 1 && std::strcmp(argv[1], "--first-frame") == 0) {
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        QCoreApplication::processEvents();
        window->grabWindow();
        return 0;
    }
    return QGuiApplication::exec();
}
