/*
 * Checks the simulated GPS loop and the distance helpers it is measured with. The route maps a
 * distance along the loop to a position, wrapping at both ends, and advance() moves a rider along
 * it. The helpers are compared with distances that can be worked out by hand.
 */
#include "host/gpsroute.h"

#include <gtest/gtest.h>

#include <numbers>

namespace sw {
namespace {

TEST(GpsRoute, IsAClosedLoopOfAFewKilometres) {
    const GpsRoute route;
    EXPECT_GT(route.lengthMetres(), 3000);
    EXPECT_LT(route.lengthMetres(), 8000);
    const GeoPoint start = route.at(0);
    const GeoPoint round = route.at(route.lengthMetres());
    EXPECT_NEAR(start.lat, round.lat, 1e-9);
    EXPECT_NEAR(start.lon, round.lon, 1e-9);
    // A negative distance counts back from the start, so -10 has to be the same place as 10 m
    // before the end of the lap.
    const GeoPoint back = route.at(-10);
    const GeoPoint ahead = route.at(route.lengthMetres() - 10);
    EXPECT_NEAR(back.lat, ahead.lat, 1e-9);
    EXPECT_NEAR(back.lon, ahead.lon, 1e-9);
}

// The loop is shorter than 8000 m, so 800 steps of 10 m pass over its end at least once, and a
// jump at the seam would break the step limits.
TEST(GpsRoute, PositionsMoveAsFarAsTheDistanceRidden) {
    GpsRoute route;
    GeoPoint last = route.position();
    double straight = 0;
    for (int i = 0; i < 800; ++i) {
        route.advance(10);
        const GeoPoint p = route.position();
        const double step = groundMetres(last, p);
        // A straight line between two points of the route cannot be longer than the way ridden;
        // the extra centimetre covers the approximate ground distance.
        EXPECT_LE(step, 10.01);  // corners cut a little, nothing jumps
        EXPECT_GT(step, 5.0);
        straight += step;
        last = p;
    }
    // The straight steps may lose up to 1 % to the corners, while the distance ridden has to be
    // kept exactly.
    EXPECT_NEAR(straight, 8000, 80);
    EXPECT_DOUBLE_EQ(route.travelledMetres(), 8000);
}

TEST(GpsRoute, GroundDistanceOfKnownSteps) {
    const GeoPoint a{52.0, 5.0};
    EXPECT_NEAR(groundMetres(a, {52.001, 5.0}), 111.2, 0.2);  // a thousandth of latitude
    EXPECT_NEAR(groundMetres(a, {52.0, 5.001}), 68.5, 0.2);   // shrunk by cos 52
}

TEST(GpsRoute, GreatCircleDistances) {
    // About 111,195 m, on a sphere of 6371 km radius.
    const double degree = 6371000 * std::numbers::pi / 180;  // a degree of a great circle
    struct Case {
        GeoPoint a, b;
        double metres;
    };
    // The date line and pole cases fail if longitudes are simply subtracted: 179.5 to -179.5 is
    // one degree, not 359, and over the pole it is half a degree up and half a degree down.
    const Case cases[] = {
        {{52.0, 5.0}, {52.0, 5.0}, 0},
        {{52.0, 5.0}, {53.0, 5.0}, degree},
        {{0.0, 179.5}, {0.0, -179.5}, degree},     // across the date line
        {{89.5, 0.0}, {89.5, 180.0}, degree},      // over the pole
        {{0.0, 0.0}, {0.0, 180.0}, 180 * degree},  // half the earth round
        {{52.0, 5.0}, {52.0, 5.001}, 68.458},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(greatCircleMetres(c.a, c.b), c.metres, 0.01)
            << c.a.lat << "," << c.a.lon << " to " << c.b.lat << "," << c.b.lon;
}

// Short values are padded with zeros and long ones rounded, so 5.1234567 ends in 7 and not in 6.
TEST(GpsRoute, DegreesTextHasSixDecimals) {
    EXPECT_EQ(degreesText(52.09), "52.090000");
    EXPECT_EQ(degreesText(-33.8688), "-33.868800");
    EXPECT_EQ(degreesText(5.1234567), "5.123457");
}

}  // namespace
}  // namespace sw
