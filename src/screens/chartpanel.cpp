/*
 * Turns a stored ride into the values its chart page binds to. start() keeps a copy of the ride
 * and hands the reduction of its log to background work; chartArrived() takes the result and
 * derives the shared series, axis tops and axis texts from it. The getters build their lists from
 * that state on each call, so whatever alters it must end in changed(). Accepting the FTP estimate
 * saves it in the settings and, for a ride without its own FTP, goes through start() again.
 */
#include "screens/chartpanel.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "core/settingsfields.h"
#include "screens/scenecontroller.h"

namespace sw {

namespace {

struct SeriesName {
    ChartPanel::SeriesBit bit;
    const char* name;
    const char* key;
};
// legend() lists the series in the order of these rows.
constexpr SeriesName kSeries[] = {
    {ChartPanel::Power, "powerSeriesButton", "_POWER"},
    {ChartPanel::HeartRate, "heartRateSeriesButton", "_HEART_RATE"},
    {ChartPanel::Cadence, "cadenceSeriesButton", "_CADENCE"},
    {ChartPanel::Speed, "speedSeriesButton", "_SPEED"},
    {ChartPanel::Balance, "balanceSeriesButton", "_PEDAL_BALANCE"},
};

struct BestName {
    const char* name;
    const char* key;
};
// Matched by index to kBestEffortSeconds and to the chart's best values, so the order must stay
// the same in all three.
constexpr BestName kBests[kBestEffortSeconds.size()] = {
    {"best5sValue", "BEST_5S"},       {"best1minValue", "BEST_1MIN"},
    {"best5minValue", "BEST_5MIN"},   {"best20minValue", "BEST_20MIN"},
    {"best60minValue", "BEST_60MIN"},
};

constexpr const char* kTextKeys[] = {"BEST_EFFORTS", "FTP_ESTIMATE", "TAKE_FTP", "POWER_ZONES",
                                     "CHART_UNAVAILABLE"};

// The axis top: the next of 1, 2, 2.5, 5 times a power of ten at or above `x`, and `least`
// for a series that stayed at zero.
double niceTop(double x, double least) {
    // Written as a negation so that NaN also gets `least`; the logarithm below needs a positive
    // number.
    if (!(x > 0)) return least;
    // For 257 the decade is 100: 100, 200 and 250 are too low, so the top is 500.
    const double decade = std::pow(10, std::floor(std::log10(x)));
    for (const double step : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        // The tiny margin keeps a value that rounding left just above a step, as a unit conversion
        // can, from jumping to the next one.
        if (x <= step * decade * (1 + 1e-12)) return step * decade;
    }
    return 10 * decade;
}

// Rounds down, so 249.9 reads "249 W".
QString watts(double w) {
    return qs(formatNumber(std::floor(w)) + " W");
}

}  // namespace

ChartPanel::ChartPanel(AppContext& app, Parts parts, std::shared_ptr<const void> owner)
    : m_app(app), m_parts(parts), m_owner(std::move(owner)) {
    for (const char* key : kTextKeys) m_texts.insert(key, text(key));
}

QString ChartPanel::text(const char* key) const {
    return qs(m_app.lang.text(key));
}

bool ChartPanel::miles() const {
    return SettingsView(m_parts.settings.decoded).distanceUnits() == UnitSystem::Imperial;
}

double ChartPanel::zoneFtp() const {
    return m_record.FTP > 0 ? m_record.FTP : SettingsView(m_parts.settings.decoded).ftp();
}

void ChartPanel::start(const RideRecord& record, RideKind kind) {
    m_record = record;
    m_kind = kind;
    // A crank pair logs its left share; a single unit or a trainer leaves the record's at 0.
    m_balance = kind == RideKind::PowerMeter && record.pedalBalance > 0;
    // toggleSeries() masks the same bit, so a tap cannot bring the balance back for such a ride.
    if (!m_balance) m_shown &= ~Balance;
    m_computing = true;
    emit changed();
    const std::string path = m_app.core.samplePath(record);
    // One column a pixel, cut to a whole number: a width of 1080 gives 712.8, so 712. The lower
    // bound keeps at least one column.
    const auto columns = static_cast<std::size_t>(std::max(1.0, m_parts.screen.W * kPlotShare));
    const double ftp = zoneFtp();
    // The job works from its copies alone; `this` is reached only by the delivery, which the
    // runtime drops once the screen (the owner) has gone.
    m_app.rt.work().run(
        [this, path, columns, ftp]() -> BackgroundWork::Delivery {
            // An empty path skips the reading and delivers no chart, which ends "computing" as
            // "unavailable". The shared pointer lets the delivery move the chart out, though the
            // lambda's own captures are const.
            auto chart = std::make_shared<std::optional<RideChart>>(
                path.empty() ? std::nullopt : rideChartOf(path, columns, ftp));
            return [this, chart] { chartArrived(std::move(*chart)); };
        },
        m_owner);
}

void ChartPanel::chartArrived(std::optional<RideChart> chart) {
    m_computing = false;
    m_chart = std::move(chart);
    m_series.reset();
    m_axis.clear();
    if (m_chart) {
        const ChartSeries& s = m_chart->series;
        // A new object for each chart: a view still holding the previous pointer keeps its data
        // unchanged.
        m_series = std::make_shared<const ChartSeries>(s);
        const double speedUnit = miles() ? 1 / kKmPerMile : 1.0;
        // The speed top is rounded in the rider's unit, then turned back to km/h, which the series
        // holds. In miles, a 40 km/h maximum is about 24.9 mi/h, so the top is 25 mi/h, kept as
        // about 40.2 km/h.
        m_tops = {niceTop(s.maxPower, 100), niceTop(s.maxHr, 100), niceTop(s.maxCad, 100),
                  niceTop(s.maxKmh * speedUnit, 10) / speedUnit};
        const auto seconds = static_cast<double>(s.seconds);
        m_axis = {
            {"powerTop", qs(formatNumber(m_tops.power) + " W")},
            {"powerMid", qs(formatNumber(m_tops.power / 2) + " W")},
            {"hrTop", qs(formatNumber(m_tops.hr) + " bpm")},
            {"cadTop", qs(formatNumber(m_tops.cad) + " rpm")},
            {"speedTop",
             qs(formatNumber(m_tops.speed * speedUnit) + (miles() ? " mi/h" : " km/h"))},
            {"timeStart", qs(timeText(0))},
            {"timeMid", qs(timeText(std::floor(seconds / 2)))},
            {"timeEnd", qs(timeText(seconds))},
        };
    }
    emit changed();
}

QString ChartPanel::status() const {
    if (m_computing) return "computing";
    return m_chart ? "ready" : "unavailable";
}

QVariant ChartPanel::series() const {
    return m_series ? QVariant::fromValue(m_series) : QVariant();
}

QVariantList ChartPanel::legend() const {
    QVariantList out;
    for (const SeriesName& s : kSeries) {
        if (s.bit == Balance && !m_balance) continue;
        out.push_back(QVariantMap{{"name", s.name},
                                  {"title", text(s.key)},
                                  {"shown", (m_shown & s.bit) != 0},
                                  {"bit", static_cast<int>(s.bit)}});
    }
    return out;
}

void ChartPanel::toggleSeries(int bit) {
    // The mask drops bits that are no series of this ride. With 15 shown and no balance, bit 2
    // gives 13, while bit 16 changes nothing.
    m_shown ^= bit & (Power | HeartRate | Cadence | Speed | (m_balance ? Balance : 0));
    emit changed();
}

QVariantList ChartPanel::bests() const {
    QVariantList out;
    for (std::size_t i = 0; i < kBestEffortSeconds.size(); ++i) {
        const bool known = m_chart && m_chart->best[i].has_value();
        out.push_back(
            QVariantMap{{"name", kBests[i].name},
                        {"title", text(kBests[i].key)},
                        {"value", known ? watts(*m_chart->best[i]) : QString(kNoValueText)}});
    }
    return out;
}

QString ChartPanel::ftpEstimate() const {
    return m_chart && m_chart->ftpEstimate ? watts(*m_chart->ftpEstimate) : QString(kNoValueText);
}

bool ChartPanel::ftpEstimateTakeable() const {
    // An estimate equal to the profile's FTP is not offered, as taking it would change nothing.
    return m_chart && m_chart->ftpEstimate && *m_chart->ftpEstimate > 0 &&
           *m_chart->ftpEstimate != SettingsView(m_parts.settings.decoded).ftp();
}

QVariantList ChartPanel::zones() const {
    QVariantList out;
    if (!m_chart) return out;
    const ZoneSeconds& z = m_chart->zones;
    // At least 1, so a ride with no time in any zone gives shares of 0 instead of dividing by
    // zero. With 600 s as the longest, 300 s gets 0.5.
    const double longest =
        static_cast<double>(std::max<std::size_t>(1, *std::max_element(z.begin(), z.end())));
    for (std::size_t i = 0; i < z.size(); ++i) {
        out.push_back(QVariantMap{{"name", QString("zone%1Value").arg(i + 1)},
                                  {"title", QString::number(i + 1)},
                                  {"value", qs(timeText(static_cast<double>(z[i])))},
                                  {"share", static_cast<double>(z[i]) / longest}});
    }
    return out;
}

void ChartPanel::takeFtpEstimate() {
    if (!ftpEstimateTakeable()) return;
    const double ftp = *m_chart->ftpEstimate;
    const std::string question = QString::fromStdString(m_app.lang.text("TAKE_FTP_QUESTION"))
                                     .arg(qs(formatNumber(ftp)))
                                     .toStdString();
    // The answer may come after the screen has gone, so the callback checks the owner before it
    // touches `this`. It holds the FTP by value and so sets the figure the question named.
    const std::weak_ptr<const void> alive = m_owner;
    m_app.rt.alerts().show({m_app.lang.text("MESSAGE"),
                            question,
                            {m_app.lang.text("YES"), m_app.lang.text("NO")},
                            [this, alive, ftp](int button) {
                                // Buttons count from 1, so 1 is YES; any other answer leaves the
                                // settings alone.
                                if (!alive.lock() || button != 1) return;
                                SettingsEditor(m_parts.settings.decoded).setFtp(ftp);
                                m_app.core.saveSettings();
                                // Zones of a ride stored without FTP follow the new one.
                                if (m_record.FTP > 0) {
                                    // The zones rest on the ride's own FTP and stay as they are;
                                    // only the offer to take the estimate needs refreshing.
                                    emit changed();
                                } else {
                                    // zoneFtp() now returns the new profile value, so the log is
                                    // reduced again with it.
                                    start(m_record, m_kind);
                                }
                            }});
}

}  // namespace sw
