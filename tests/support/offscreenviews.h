// The real views offscreen, as a headless run has them (no window on screen, software
// rendering), for the app tests that look at what the views draw. A process has one Qt
// application; ctest runs each test in a process of its own.
#pragma once

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <string>

#include "app/options.h"
#include "app/timedguiapplication.h"

namespace sw::support {

class OffscreenGui {
public:
    OffscreenGui() : m_app((prepare(), m_argc), m_argv) {}

private:
    static void prepare() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    int m_argc = 1;
    char m_name[10] = "app_tests";
    char* m_argv[2] = {m_name, nullptr};
    TimedGuiApplication m_app;
};

// A headless run without host behaviour over the documents in `dataDir`.
inline AppOptions headlessOptions(const std::string& dataDir) {
    AppOptions options;
    options.dataDir = QString::fromStdString(dataDir);
    options.host = "none";
    options.headless = true;
    return options;
}

// The first visible item named `name` at or under `item`, or null.
inline QQuickItem* findShown(QQuickItem* item, const QString& name) {
    if (!item->isVisible()) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findShown(child, name)) return found;
    return nullptr;
}

// Lays out what waits for a polish (rows, columns, list rows), as a frame would before it is
// drawn: headless runs draw only for screenshots.
inline void polishAll(QQuickItem* item) {
    item->ensurePolished();
    for (QQuickItem* child : item->childItems()) polishAll(child);
}

}  // namespace sw::support
