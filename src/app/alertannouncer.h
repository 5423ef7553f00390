// Tells a screen reader of each alert as it opens: the accessibility layer's alert event for
// the alert's box (`alertBox`), whose role, name and description give its title and message.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QQuickItem;
class QQuickWindow;

namespace sw {

class AlertsView;

class AlertAnnouncer : public QObject {
public:
    // Where an announcement goes: the accessibility layer, or a test's ear.
    using Announce = std::function<void(QQuickItem& box)>;

    AlertAnnouncer(AlertsView& alerts, QQuickWindow& window, Announce announce = toScreenReader);

    static void toScreenReader(QQuickItem& box);

private:
    void update();

    AlertsView& m_alerts;
    QQuickWindow& m_window;
    Announce m_announce;
    // The alert last announced, so that one alert is announced once however often it changes.
    QString m_announced;
};

}  // namespace sw
