// The open native alert as the view shows it; pressing a button answers the runtime's queue.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "runtime/alerts.h"

namespace sw {

class AlertsView : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool open READ open NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QStringList buttons READ buttons NOTIFY changed)

public:
    explicit AlertsView(AlertQueue& alerts);

    bool open() const { return m_alerts.open(); }
    QString title() const;
    QString message() const;
    QStringList buttons() const;

    Q_INVOKABLE void press(int index);  // 1-based

signals:
    void changed();

private:
    AlertQueue& m_alerts;
};

}  // namespace sw
