/*
 * Adapts Qt Positioning to the Source interface, passing fixes and failures to the listener as
 * plain values and text. The first start() creates the Qt source and connects its signals; later
 * starts reuse it. A one-shot timer runs from each start until the first valid fix or stop(), and
 * reports when none has come in time. Reports are dropped while no listener is set.
 */
#include "host/position/qtpositionsource.h"

#include <QGeoPositionInfoSource>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <cmath>
#include <memory>
#include <string>

namespace sw::gps {

namespace {

constexpr int kIntervalMs = 1000;
// A source that neither fixes nor fails this long after its start (GeoClue2 without a system
// bus says nothing at all) is named once on the console.
constexpr int kFirstFixMs = 30000;

// Each text is a whole console line, and errors without a case of their own share the general one.
const char* errorText(QGeoPositionInfoSource::Error error) {
    switch (error) {
        case QGeoPositionInfoSource::AccessError:
            // GeoClue2 gives this for a service that is not running as for a refusal.
            return "the system's position service (GeoClue2) is not running or refused access; "
                   "rides go on without positions";
        case QGeoPositionInfoSource::ClosedError:
            return "the position source was switched off; rides go on without positions";
        default:
            return "the position source failed; rides go on without positions";
    }
}

class QtSource final : public Source {
public:
    // The timeout reports but does not stop the source, so a later fix still gets through. The
    // lambda may hold `this` because the timer is a member and its connection ends with the
    // object.
    QtSource() {
        m_firstFix.setSingleShot(true);
        m_firstFix.setInterval(kFirstFixMs);
        QObject::connect(&m_firstFix, &QTimer::timeout, [this] {
            if (listener())
                listener()->positionUnavailable(
                    "no fix " + std::to_string(kFirstFixMs / 1000) +
                    " s after the start (is GeoClue2 running, with location access allowed?); "
                    "the ride goes on without positions until one comes");
        });
    }

    void start() override {
        // After a failed creation m_source stays null, so the next start tries again and reports
        // again.
        if (!m_source && !create()) return;
        // Armed before the updates begin, so that a fix delivered during startUpdates() finds the
        // timer running and stops it.
        m_firstFix.start();
        m_source->startUpdates();
    }

    // Works before any start as well; the source is kept for the next ride.
    void stop() override {
        m_firstFix.stop();
        if (m_source) m_source->stopUpdates();
    }

private:
    // Made at the first start, so that a run that never rides asks the system for nothing.
    bool create() {
        // A non-empty value selects the recorded log in place of the system's source.
        const QString log = qEnvironmentVariable("SPOKEWISE_NMEA_LOG");
        if (!log.isEmpty()) {
            const QVariantMap parameters{{"nmea.source", QUrl::fromLocalFile(log).toString()}};
            m_source.reset(QGeoPositionInfoSource::createSource("nmea", parameters, nullptr));
        } else {
            m_source.reset(QGeoPositionInfoSource::createDefaultSource(nullptr));
        }
        // Qt returns null when the plugin is absent or cannot serve the request; the message
        // depends on which of the two was asked for.
        if (!m_source) {
            if (listener())
                listener()->positionUnavailable(
                    log.isEmpty() ? "no position source (GeoClue2 or another Qt Positioning "
                                    "plugin) on this machine; rides go on without positions"
                                  : "the NMEA log " + log.toStdString() +
                                        " cannot be read; rides go on without positions");
            return false;
        }
        // Set before start() requests any updates.
        m_source->setUpdateInterval(kIntervalMs);
        QObject::connect(m_source.get(), &QGeoPositionInfoSource::positionUpdated,
                         [this](const QGeoPositionInfo& info) { fixed(info); });
        QObject::connect(m_source.get(), &QGeoPositionInfoSource::errorOccurred,
                         [this](QGeoPositionInfoSource::Error error) {
                             // A while without a fix (a tunnel, say) ends nothing.
                             if (error == QGeoPositionInfoSource::UpdateTimeoutError) return;
                             if (listener()) listener()->positionUnavailable(errorText(error));
                         });
        return true;
    }

    void fixed(const QGeoPositionInfo& info) {
        const QGeoCoordinate where = info.coordinate();
        // An invalid coordinate returns before the timer is stopped, so it does not count as the
        // first fix.
        if (!listener() || !where.isValid()) return;
        m_firstFix.stop();
        // Dividing as a double keeps fractions of a second: 1500 ms becomes 1.5 s.
        Fix fix{where.latitude(), where.longitude(), std::nullopt,
                static_cast<double>(info.timestamp().toMSecsSinceEpoch()) / 1000};
        if (info.hasAttribute(QGeoPositionInfo::GroundSpeed)) {
            const double speed = info.attribute(QGeoPositionInfo::GroundSpeed);
            // A NaN or negative speed leaves the field unset, and Track then derives the speed
            // from distance and time.
            if (std::isfinite(speed) && speed >= 0) fix.speedMps = speed;
        }
        listener()->positionFixed(fix);
    }

    // Created without a Qt parent, so this pointer is the sole owner.
    std::unique_ptr<QGeoPositionInfoSource> m_source;
    QTimer m_firstFix;
};

}  // namespace

// Set the listener before calling start(), or a failure to create the source goes unreported.
std::unique_ptr<Source> makeQtSource() {
    return std::make_unique<QtSource>();
}

}  // namespace sw::gps
