// A stored ride's chart as one item: the raw power faint behind its 3 s average, heart rate,
// cadence and speed, each on its own scale from 0 to its top, the pedal balance as a band in
// the plot's lowest part, a dashed line where the ride paused. It draws the columns a worker
// reduced to one a pixel, so a day's ride costs no more to draw than a minute's; the item is
// the plot alone, the axes' texts are the view's.
#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QVariant>
#include <memory>

#include "core/chartseries.h"

namespace sw {

class RideChartItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(RideChart)
    // std::shared_ptr<const ChartSeries>; nothing is drawn without one.
    Q_PROPERTY(QVariant series READ series WRITE setSeries NOTIFY lookChanged)
    // Bits: 1 power, 2 heart rate, 4 cadence, 8 speed, 16 balance.
    Q_PROPERTY(int shownSeries MEMBER m_shown WRITE setShown NOTIFY lookChanged)
    Q_PROPERTY(double powerTop MEMBER m_powerTop NOTIFY lookChanged)
    Q_PROPERTY(double hrTop MEMBER m_hrTop NOTIFY lookChanged)
    Q_PROPERTY(double cadTop MEMBER m_cadTop NOTIFY lookChanged)
    Q_PROPERTY(double speedTop MEMBER m_speedTop NOTIFY lookChanged)
    Q_PROPERTY(QColor powerColor MEMBER m_powerColor NOTIFY lookChanged)
    Q_PROPERTY(QColor powerRawColor MEMBER m_powerRawColor NOTIFY lookChanged)
    Q_PROPERTY(QColor hrColor MEMBER m_hrColor NOTIFY lookChanged)
    Q_PROPERTY(QColor cadColor MEMBER m_cadColor NOTIFY lookChanged)
    Q_PROPERTY(QColor speedColor MEMBER m_speedColor NOTIFY lookChanged)
    Q_PROPERTY(QColor balanceColor MEMBER m_balanceColor NOTIFY lookChanged)
    Q_PROPERTY(QColor gridColor MEMBER m_gridColor NOTIFY lookChanged)
    Q_PROPERTY(QColor pauseColor MEMBER m_pauseColor NOTIFY lookChanged)
    // What the last paint drew outside the item's rectangle: 0 unless a series ran over.
    Q_PROPERTY(int strayPoints READ strayPoints NOTIFY painted)

public:
    explicit RideChartItem(QQuickItem* parent = nullptr);

    QVariant series() const { return m_seriesValue; }
    void setSeries(const QVariant& series);
    void setShown(int shown);
    int strayPoints() const { return m_stray; }

    void paint(QPainter* painter) override;

signals:
    void lookChanged();
    void painted();

private:
    void drawLine(QPainter* painter, const std::vector<ColumnRange>& columns, double top,
                  const QColor& color, double width);
    double columnX(std::size_t c) const;
    // Counts a point that falls outside the plot, then keeps it at its edge.
    double yOf(double value, double top);

    QVariant m_seriesValue;
    std::shared_ptr<const ChartSeries> m_series;
    int m_shown = 0;
    double m_powerTop = 1, m_hrTop = 1, m_cadTop = 1, m_speedTop = 1;
    QColor m_powerColor, m_powerRawColor, m_hrColor, m_cadColor, m_speedColor, m_balanceColor,
        m_gridColor, m_pauseColor;
    int m_stray = 0;
};

}  // namespace sw
