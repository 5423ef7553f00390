/*
 * Presents the alert at the head of the queue to the view, reading it afresh on each call, so a
 * single changed() refreshes every property; with no alert there, the texts and button list are
 * empty.
 */
#include "screens/alertsview.h"

namespace sw {

AlertsView::AlertsView(AlertQueue& alerts) : m_alerts(alerts) {
    m_alerts.setOnChange([this] { emit changed(); });
}

QString AlertsView::title() const {
    return m_alerts.top() ? QString::fromStdString(m_alerts.top()->title) : QString();
}

QString AlertsView::message() const {
    return m_alerts.top() ? QString::fromStdString(m_alerts.top()->text) : QString();
}

QStringList AlertsView::buttons() const {
    QStringList labels;
    if (const Alert* alert = m_alerts.top())
        for (const std::string& label : alert->buttons) labels << QString::fromStdString(label);
    return labels;
}

void AlertsView::press(int index) {
    m_alerts.pressIndex(index);
}

}  // namespace sw
