// The twelve sectors of a pedal-power pie as one item: sector 1 from 12 o'clock, turning
// clockwise, each a 30° wedge in its colour out to the largest of its four rings that is
// shown (ring 1 the full radius, ring 4 the smallest; one sector's rings share a colour, so
// the largest shown is what the eye sees). One item with one picture replaces 48 shapes and
// their bindings, and it is drawn again only when a sector's look changed.
#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <array>

namespace sw {

class PieSectors : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // Twelve {color, rings: [ring 1 .. ring 4 shown]}, as the dashboard gives them.
    Q_PROPERTY(QVariantList sectors READ sectors WRITE setSectors NOTIFY sectorsChanged)
    // The full radius in item units; the pie is centred in the item.
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit PieSectors(QQuickItem* parent = nullptr);

    QVariantList sectors() const { return m_sectors; }
    void setSectors(const QVariantList& sectors);
    double radius() const { return m_radius; }
    void setRadius(double radius);

    void paint(QPainter* painter) override;

signals:
    void sectorsChanged();
    void radiusChanged();

private:
    struct Wedge {
        QColor color;
        double reach = 0;  // share of the full radius; 0 draws nothing
        bool operator==(const Wedge&) const = default;
    };

    QVariantList m_sectors;
    std::array<Wedge, 12> m_wedges{};
    double m_radius = 0;
};

}  // namespace sw
