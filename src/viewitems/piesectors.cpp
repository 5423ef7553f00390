/*
 * Turns a list of sector looks into twelve coloured wedges and paints them as a pie. The setter
 * reduces each sector to a colour and one reach, so painting reads only that array and the radius,
 * never the variant list. A repaint is requested only when the reduced wedges or the radius
 * differ.
 */
#include "viewitems/piesectors.h"

#include <QPainter>
#include <QPainterPath>

namespace sw {

namespace {

// Ring j (0 for ring 1 .. 3 for ring 4) reaches 0.32 + (4 - j) × 0.17 of the full radius.
double ringReach(int ring) {
    return 0.32 + (4 - ring) * 0.17;
}

}  // namespace

PieSectors::PieSectors(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void PieSectors::setSectors(const QVariantList& sectors) {
    // Sectors missing from a short list, or with no ring shown, keep reach 0 and are skipped in
    // painting; entries past the twelfth are ignored.
    std::array<Wedge, 12> wedges{};
    for (qsizetype i = 0; i < std::min<qsizetype>(sectors.size(), 12); ++i) {
        const QVariantMap look = sectors[i].toMap();
        const QVariantList rings = look.value("rings").toList();
        Wedge& wedge = wedges[static_cast<std::size_t>(i)];
        wedge.color = QColor(look.value("color").toString());
        // Largest ring first, so the first one shown wins: [false, true, true, false] stops at
        // index 1 with reach 0.32 + 3 × 0.17 = 0.83.
        for (int ring = 0; ring < std::min<int>(static_cast<int>(rings.size()), 4); ++ring) {
            if (rings[ring].toBool()) {
                wedge.reach = ringReach(ring);
                break;
            }
        }
    }
    m_sectors = sectors;
    emit sectorsChanged();
    if (wedges == m_wedges) return;
    m_wedges = wedges;
    update();
}

void PieSectors::setRadius(double radius) {
    if (radius == m_radius) return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void PieSectors::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const QPointF centre(width() / 2, height() / 2);
    for (std::size_t i = 0; i < m_wedges.size(); ++i) {
        const Wedge& wedge = m_wedges[i];
        if (wedge.reach <= 0) continue;
        const double r = m_radius * wedge.reach;
        // Starting at the centre makes arcTo add the first straight edge; closing the path adds
        // the second.
        QPainterPath path(centre);
        // Angles count anticlockwise from 3 o'clock: sector 1 starts at 12 and runs clockwise.
        path.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r),
                   90 - 30 * static_cast<double>(i), -30);
        path.closeSubpath();
        painter->setBrush(wedge.color);
        painter->drawPath(path);
    }
}

}  // namespace sw
