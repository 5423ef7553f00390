// The chart page of a stored ride on the result and detail screens: its chart (power, heart
// rate, cadence, speed and the pedal balance, each shown or hidden by a tap on its name), its
// best efforts, its FTP estimate with a way to take it into the profile, and its time in the
// power zones. The ride's sample log is read and reduced on a worker; until the chart comes
// back the page shows "---", and a log that cannot be read gives a line saying so.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <optional>

#include "core/ridechart.h"
#include "core/riderecord.h"
#include "screens/appcontext.h"

namespace sw {

class ChartPanel : public QObject {
    Q_OBJECT
    // "computing", "ready" or "unavailable".
    Q_PROPERTY(QString status READ status NOTIFY changed)
    // The reduced series as the chart item reads them (std::shared_ptr<const ChartSeries>).
    Q_PROPERTY(QVariant series READ series NOTIFY changed)
    // The plot's width as a share of the screen's: one column a pixel.
    Q_PROPERTY(double plotShare READ plotShare CONSTANT)
    // The top of each series' axis in what the series holds (km/h for speed).
    Q_PROPERTY(double powerTop READ powerTop NOTIFY changed)
    Q_PROPERTY(double hrTop READ hrTop NOTIFY changed)
    Q_PROPERTY(double cadTop READ cadTop NOTIFY changed)
    Q_PROPERTY(double speedTop READ speedTop NOTIFY changed)
    // The axes' texts in the rider's units: powerTop, powerMid, hrTop, cadTop, speedTop,
    // timeStart, timeMid, timeEnd.
    // (A QVariant, as the texts below: a view reads their members by key.)
    Q_PROPERTY(QVariant axis READ axis NOTIFY changed)
    // The series' names in drawing order: {name (objectName), title, shown, bit}.
    Q_PROPERTY(QVariantList legend READ legend NOTIFY changed)
    // The bits of the series shown (SeriesBit).
    Q_PROPERTY(int shownSeries READ shownSeries NOTIFY changed)
    // {name, title, value} for 5 s .. 60 min.
    Q_PROPERTY(QVariantList bests READ bests NOTIFY changed)
    Q_PROPERTY(QString ftpEstimate READ ftpEstimate NOTIFY changed)
    Q_PROPERTY(bool ftpEstimateTakeable READ ftpEstimateTakeable NOTIFY changed)
    // {name, title, value, share} for zones 1 .. 7; share of the longest zone's time.
    Q_PROPERTY(QVariantList zones READ zones NOTIFY changed)
    Q_PROPERTY(bool zonesShown READ zonesShown NOTIFY changed)
    // The page's own texts by key: BEST_EFFORTS, FTP_ESTIMATE, TAKE_FTP, POWER_ZONES,
    // CHART_UNAVAILABLE.
    Q_PROPERTY(QVariant texts READ texts CONSTANT)

public:
    enum SeriesBit { Power = 1, HeartRate = 2, Cadence = 4, Speed = 8, Balance = 16 };
    static constexpr double kPlotShare = 0.66;

    struct Parts {
        explicit Parts(AppState& s) : screen(s), settings(s) {}
        const ScreenMetrics& screen;
        SettingsState& settings;
    };

    ChartPanel(AppContext& app, Parts parts, std::shared_ptr<const void> owner);

    // Charts `record` of side `kind`: hands its log to the worker.
    void start(const RideRecord& record, RideKind kind);

    QString status() const;
    QVariant series() const;
    double plotShare() const { return kPlotShare; }
    double powerTop() const { return m_tops.power; }
    double hrTop() const { return m_tops.hr; }
    double cadTop() const { return m_tops.cad; }
    double speedTop() const { return m_tops.speed; }
    QVariant axis() const { return m_axis; }
    QVariantList legend() const;
    int shownSeries() const { return m_shown; }
    QVariantList bests() const;
    QString ftpEstimate() const;
    bool ftpEstimateTakeable() const;
    QVariantList zones() const;
    bool zonesShown() const { return zoneFtp() > 0 && m_chart.has_value(); }
    QVariant texts() const { return m_texts; }

    // A tap on a series' name.
    Q_INVOKABLE void toggleSeries(int bit);
    // The FTP estimate's button: asks, then sets the profile's FTP.
    Q_INVOKABLE void takeFtpEstimate();

signals:
    void changed();

private:
    struct Tops {
        double power = 0, hr = 0, cad = 0, speed = 0;
    };
    void chartArrived(std::optional<RideChart> chart);
    // The record's FTP, else the profile's.
    double zoneFtp() const;
    bool miles() const;
    QString text(const char* key) const;

    AppContext& m_app;
    Parts m_parts;
    std::shared_ptr<const void> m_owner;
    RideRecord m_record;
    RideKind m_kind = RideKind::PowerMeter;
    bool m_computing = false;
    std::optional<RideChart> m_chart;
    std::shared_ptr<const ChartSeries> m_series;
    Tops m_tops;
    QVariantMap m_axis;
    QVariantMap m_texts;
    int m_shown = Power | HeartRate | Cadence | Speed | Balance;
    bool m_balance = false;  // a crank pair's ride
};

}  // namespace sw
