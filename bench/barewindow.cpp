// The baseline of the window benchmarks: a bare Qt Quick window of the app's size, nothing
// in it, shown until it is ended.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 450; height: 800; visible: true }");
    return engine.rootObjects().isEmpty() ? 3 : QGuiApplication::exec();
}
