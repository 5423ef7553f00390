// The simulated GPS track: a closed loop of about 5 km round the old town of Utrecht, ridden
// round and round. Positions come from the distance ridden along it, so a fix's position and
// the distance it reports always agree.
#pragma once

#include <string>
#include <vector>

namespace sw {

struct GeoPoint {
    double lat;
    double lon;
};

class GpsRoute {
public:
    GpsRoute();  // the built-in loop
    explicit GpsRoute(std::vector<GeoPoint> loop);

    double lengthMetres() const { return m_length; }
    // Where the rider is after `metres` along the loop from its first point (wraps round).
    GeoPoint at(double metres) const;

    void advance(double metres) { m_travelled += metres; }
    GeoPoint position() const { return at(m_travelled); }
    double travelledMetres() const { return m_travelled; }

private:
    std::vector<GeoPoint> m_points;
    std::vector<double> m_cumulative;  // distance from the first point to point i
    double m_length = 0;
    double m_travelled = 0;
};

// Distance between two nearby points on a flat patch of the earth.
double groundMetres(const GeoPoint& a, const GeoPoint& b);
// Distance along the great circle between two points of the earth taken as a sphere.
double greatCircleMetres(const GeoPoint& a, const GeoPoint& b);

// A latitude or longitude as the hosts' GPS events give it: six decimals, a tenth of a metre.
std::string degreesText(double degrees);

}  // namespace sw
