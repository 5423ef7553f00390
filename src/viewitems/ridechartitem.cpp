#include "viewitems/ridechartitem.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>

namespace sw {

namespace {

// The balance band's strip: the plot's lowest fifth shows a left share from 25 % to 75 %.
constexpr double kBalanceStrip = 0.2;
constexpr double kBalanceLow = 25, kBalanceHigh = 75;

}  // namespace

RideChartItem::RideChartItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &RideChartItem::lookChanged, this, [this] { update(); });
}

void RideChartItem::setSeries(const QVariant& series) {
    m_seriesValue = series;
    m_series = series.value<std::shared_ptr<const ChartSeries>>();
    emit lookChanged();
}

void RideChartItem::setShown(int shown) {
    if (shown == m_shown) return;
    m_shown = shown;
    emit lookChanged();
}

double RideChartItem::columnX(std::size_t c) const {
    return (static_cast<double>(c) + 0.5) * width() / static_cast<double>(m_series->columns());
}

double RideChartItem::yOf(double value, double top) {
    const double y = height() * (1 - value / std::max(top, 1e-9));
    if (y < -0.5 || y > height() + 0.5) ++m_stray;
    return std::clamp(y, 0.0, height());
}

void RideChartItem::drawLine(QPainter* painter, const std::vector<ColumnRange>& columns, double top,
                             const QColor& color, double width) {
    // Each column from its highest to its lowest value, joined to the next: a steady series
    // is a line `width` thick, a restless one its envelope. Filled as one band, not stroked: a
    // day's ride zigzags through every column, which a stroke of that path takes a frame or
    // more to draw. A pause ends a band.
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    QPolygonF band;
    const auto flush = [&](std::size_t from, std::size_t to) {
        if (from == to) return;
        band.clear();
        for (std::size_t c = from; c < to; ++c)
            band << QPointF(columnX(c), yOf(columns[c].hi, top) - width / 2);
        for (std::size_t c = to; c-- > from;)
            band << QPointF(columnX(c), yOf(columns[c].lo, top) + width / 2);
        // A band of one column still shows as a dot.
        if (to - from == 1) {
            const QPointF at(columnX(from), (band[0].y() + band[1].y()) / 2);
            painter->drawEllipse(at, width / 2,
                                 std::max(width / 2, (band[1].y() - band[0].y()) / 2));
            return;
        }
        painter->drawPolygon(band);
    };
    std::size_t from = 0;
    for (std::size_t c = 1; c < columns.size(); ++c) {
        if (!m_series->pauseBefore[c]) continue;
        flush(from, c);
        from = c;
    }
    flush(from, columns.size());
}

void RideChartItem::paint(QPainter* painter) {
    m_stray = 0;
    const double w = width(), h = height();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(m_gridColor, 1));
    for (int i = 0; i <= 4; ++i) painter->drawLine(QPointF(0, h * i / 4), QPointF(w, h * i / 4));
    if (!m_series || m_series->columns() == 0) {
        emit painted();
        return;
    }
    const ChartSeries& s = *m_series;
    const double line = std::max(1.0, h * 0.008);

    if (m_shown & 16) {
        // The left share's range of each column around the even split.
        const auto yBalance = [&](double share) {
            const double t =
                std::clamp((share - kBalanceLow) / (kBalanceHigh - kBalanceLow), 0.0, 1.0);
            return h - t * h * kBalanceStrip;
        };
        painter->setPen(QPen(m_gridColor, 1, Qt::DashLine));
        painter->drawLine(QPointF(0, yBalance(50)), QPointF(w, yBalance(50)));
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_balanceColor);
        const double cw = w / static_cast<double>(s.columns());
        // Upright rectangles need no smoothing, and go many times faster without it.
        painter->setRenderHint(QPainter::Antialiasing, false);
        for (std::size_t c = 0; c < s.columns(); ++c) {
            const double top = yBalance(s.balance[c].hi), bottom = yBalance(s.balance[c].lo);
            painter->drawRect(QRectF(columnX(c) - cw / 2, std::min(top, bottom - 1), cw,
                                     std::max(1.0, bottom - top)));
        }
        painter->setRenderHint(QPainter::Antialiasing);
    }
    if (m_shown & 8) drawLine(painter, s.kmh, m_speedTop, m_speedColor, line);
    if (m_shown & 4) drawLine(painter, s.cad, m_cadTop, m_cadColor, line);
    if (m_shown & 2) drawLine(painter, s.hr, m_hrTop, m_hrColor, line);
    if (m_shown & 1) {
        // The raw seconds' range faint behind, the 3 s average over it.
        painter->setRenderHint(QPainter::Antialiasing, false);
        drawLine(painter, s.power, m_powerTop, m_powerRawColor, 1.0);
        painter->setRenderHint(QPainter::Antialiasing);
        drawLine(painter, s.power3s, m_powerTop, m_powerColor, line * 1.3);
    }
    painter->setPen(QPen(m_pauseColor, std::max(1.0, line * 0.8), Qt::DashLine));
    for (std::size_t c = 0; c < s.columns(); ++c) {
        if (s.pauseBefore[c]) painter->drawLine(QPointF(columnX(c), 0), QPointF(columnX(c), h));
    }
    emit painted();
}

}  // namespace sw
