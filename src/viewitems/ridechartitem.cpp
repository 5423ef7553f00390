#include "viewitems/ridechartitem.h"

#include <QPainter>
#include <QPainterPath>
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
    // is a line, a restless one its envelope. A pause lifts the pen.
    QPainterPath path;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const double x = columnX(c);
        const QPointF hi(x, yOf(columns[c].hi, top));
        if (c == 0 || m_series->pauseBefore[c])
            path.moveTo(hi);
        else
            path.lineTo(hi);
        path.lineTo(x, yOf(columns[c].lo, top));
    }
    painter->setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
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
        for (std::size_t c = 0; c < s.columns(); ++c) {
            const double top = yBalance(s.balance[c].hi), bottom = yBalance(s.balance[c].lo);
            painter->drawRect(QRectF(columnX(c) - cw / 2, std::min(top, bottom - 1), cw,
                                     std::max(1.0, bottom - top)));
        }
    }
    if (m_shown & 8) drawLine(painter, s.kmh, m_speedTop, m_speedColor, line);
    if (m_shown & 4) drawLine(painter, s.cad, m_cadTop, m_cadColor, line);
    if (m_shown & 2) drawLine(painter, s.hr, m_hrTop, m_hrColor, line);
    if (m_shown & 1) {
        // The raw seconds' range faint behind, the 3 s average over it.
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_powerRawColor);
        const double cw = w / static_cast<double>(s.columns());
        for (std::size_t c = 0; c < s.columns(); ++c) {
            const double top = yOf(s.power[c].hi, m_powerTop);
            const double bottom = yOf(s.power[c].lo, m_powerTop);
            painter->drawRect(QRectF(columnX(c) - cw / 2, top, cw, std::max(1.0, bottom - top)));
        }
        drawLine(painter, s.power3s, m_powerTop, m_powerColor, line * 1.3);
    }
    painter->setPen(QPen(m_pauseColor, std::max(1.0, line * 0.8), Qt::DashLine));
    for (std::size_t c = 0; c < s.columns(); ++c) {
        if (s.pauseBefore[c]) painter->drawLine(QPointF(columnX(c), 0), QPointF(columnX(c), h));
    }
    emit painted();
}

}  // namespace sw
