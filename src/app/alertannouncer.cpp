#include "app/alertannouncer.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

#include "screens/alertsview.h"

namespace sw {

AlertAnnouncer::AlertAnnouncer(AlertsView& alerts, QQuickWindow& window, Announce announce)
    : m_alerts(alerts), m_window(window), m_announce(std::move(announce)) {
    connect(&alerts, &AlertsView::changed, this, &AlertAnnouncer::update);
    update();
}

void AlertAnnouncer::toScreenReader(QQuickItem& box) {
    QAccessibleEvent event(&box, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

void AlertAnnouncer::update() {
    const QString shown =
        m_alerts.open() ? m_alerts.title() + '\n' + m_alerts.message() : QString();
    if (shown == m_announced) return;
    m_announced = shown;
    if (shown.isEmpty()) return;
    // The box's texts are bound to the same change, so a screen reader reads them anew.
    if (auto* box = m_window.findChild<QQuickItem*>("alertBox")) m_announce(*box);
}

}  // namespace sw
