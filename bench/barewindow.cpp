// A bare Qt Quick window that renders its first frame and ends: the baseline of the app's
// start-up benchmark, started the same way as the app.
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.resize(450, 800);
    window.show();
    QCoreApplication::processEvents();
    window.grabWindow();
    return 0;
}
