#include "host/position/qtpositionsource.h"

#include <QGeoPositionInfoSource>
#include <QUrl>
#include <QVariantMap>
#include <cmath>
#include <memory>

namespace sw::gps {

namespace {

constexpr int kIntervalMs = 1000;

const char* errorText(QGeoPositionInfoSource::Error error) {
    switch (error) {
        case QGeoPositionInfoSource::AccessError:
            return "access to the position was refused";
        case QGeoPositionInfoSource::ClosedError:
            return "the position source was switched off";
        default:
            return "the position source failed";
    }
}

class QtSource final : public Source {
public:
    void start() override {
        if (!m_source && !create()) return;
        m_source->startUpdates();
    }

    void stop() override {
        if (m_source) m_source->stopUpdates();
    }

private:
    // Made at the first start, so that a run that never rides asks the system for nothing.
    bool create() {
        const QString log = qEnvironmentVariable("SPOKEWISE_NMEA_LOG");
        if (!log.isEmpty()) {
            const QVariantMap parameters{{"nmea.source", QUrl::fromLocalFile(log).toString()}};
            m_source.reset(QGeoPositionInfoSource::createSource("nmea", parameters, nullptr));
        } else {
            m_source.reset(QGeoPositionInfoSource::createDefaultSource(nullptr));
        }
        if (!m_source) {
            if (listener())
                listener()->positionUnavailable(
                    log.isEmpty() ? "no position source (GeoClue2 or another Qt Positioning "
                                    "plugin) on this machine"
                                  : "the NMEA log " + log.toStdString() + " cannot be read");
            return false;
        }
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
        if (!listener() || !where.isValid()) return;
        Fix fix{where.latitude(), where.longitude(), std::nullopt,
                static_cast<double>(info.timestamp().toMSecsSinceEpoch()) / 1000};
        if (info.hasAttribute(QGeoPositionInfo::GroundSpeed)) {
            const double speed = info.attribute(QGeoPositionInfo::GroundSpeed);
            if (std::isfinite(speed) && speed >= 0) fix.speedMps = speed;
        }
        listener()->positionFixed(fix);
    }

    std::unique_ptr<QGeoPositionInfoSource> m_source;
};

}  // namespace

std::unique_ptr<Source> makeQtSource() {
    return std::make_unique<QtSource>();
}

}  // namespace sw::gps
