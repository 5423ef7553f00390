/*
 * Lays out a closed loop of points by distance and finds the position at a given distance by
 * interpolating along the leg it falls on. The constructor builds the running distances that at()
 * searches; the free functions measure distances and format degrees.
 */
#include "host/gpsroute.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>

namespace sw {

namespace {

// Clockwise along the ring of canals, from the north-west corner.
const std::vector<GeoPoint> kLoop{
    {52.09650, 5.11220}, {52.09720, 5.11640}, {52.09700, 5.12150}, {52.09560, 5.12620},
    {52.09280, 5.12950}, {52.08930, 5.13030}, {52.08560, 5.12860}, {52.08390, 5.12420},
    {52.08450, 5.11850}, {52.08640, 5.11350}, {52.08980, 5.11080}, {52.09330, 5.11070},
};

constexpr double kEarthRadius = 6371000;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

}  // namespace

double groundMetres(const GeoPoint& a, const GeoPoint& b) {
    constexpr double rad = kRadiansPerDegree;
    // A degree of longitude shrinks with the cosine of the latitude: near 52.09 degrees it spans
    // about 0.61 of a degree of latitude.
    const double x = (b.lon - a.lon) * rad * std::cos((a.lat + b.lat) / 2 * rad);
    const double y = (b.lat - a.lat) * rad;
    return std::hypot(x, y) * kEarthRadius;
}

double greatCircleMetres(const GeoPoint& a, const GeoPoint& b) {
    // The haversine form, exact for points a metre apart as for points far apart.
    constexpr double rad = kRadiansPerDegree;
    const double dLat = std::sin((b.lat - a.lat) * rad / 2);
    const double dLon = std::sin((b.lon - a.lon) * rad / 2);
    const double h = dLat * dLat + std::cos(a.lat * rad) * std::cos(b.lat * rad) * dLon * dLon;
    // Rounding could push the root just over 1, where asin gives NaN.
    return 2 * kEarthRadius * std::asin(std::min(1.0, std::sqrt(h)));
}

std::string degreesText(double degrees) {
    char buffer[32];
    const auto stop =
        std::to_chars(buffer, buffer + sizeof buffer, degrees, std::chars_format::fixed, 6).ptr;
    return std::string(buffer, stop);
}

GpsRoute::GpsRoute() : GpsRoute(kLoop) {}

GpsRoute::GpsRoute(std::vector<GeoPoint> loop) : m_points(std::move(loop)) {
    m_cumulative.push_back(0);
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        // The remainder joins the last point to the first, so m_cumulative ends up one entry
        // longer than m_points, with the loop's length as its last entry.
        const GeoPoint& next = m_points[(i + 1) % m_points.size()];
        m_length += groundMetres(m_points[i], next);
        m_cumulative.push_back(m_length);
    }
}

GeoPoint GpsRoute::at(double metres) const {
    if (m_points.empty()) return {0, 0};
    if (!(m_length > 0)) return m_points.front();
    // Brings negative distances into the loop as well: on a 5000 m loop, -100 becomes 4900 and
    // 5100 becomes 100.
    const double d = std::fmod(std::fmod(metres, m_length) + m_length, m_length);
    std::size_t i = 0;
    while (i + 1 < m_points.size() && m_cumulative[i + 1] <= d) ++i;
    const GeoPoint& a = m_points[i];
    const GeoPoint& b = m_points[(i + 1) % m_points.size()];
    const double leg = m_cumulative[i + 1] - m_cumulative[i];
    // Two equal neighbouring points make a leg of zero length, which must not be divided by.
    const double t = leg > 0 ? (d - m_cumulative[i]) / leg : 0;
    return {a.lat + (b.lat - a.lat) * t, a.lon + (b.lon - a.lon) * t};
}

}  // namespace sw
