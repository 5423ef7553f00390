#include "host/gpsroute.h"

#include <gtest/gtest.h>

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
    const GeoPoint back = route.at(-10);
    const GeoPoint ahead = route.at(route.lengthMetres() - 10);
    EXPECT_NEAR(back.lat, ahead.lat, 1e-9);
    EXPECT_NEAR(back.lon, ahead.lon, 1e-9);
}

TEST(GpsRoute, PositionsMoveAsFarAsTheDistanceRidden) {
    GpsRoute route;
    GeoPoint last = route.position();
    double straight = 0;
    for (int i = 0; i < 800; ++i) {
        route.advance(10);
        const GeoPoint p = route.position();
        const double step = groundMetres(last, p);
        EXPECT_LE(step, 10.01);  // corners cut a little, nothing jumps
        EXPECT_GT(step, 5.0);
        straight += step;
        last = p;
    }
    EXPECT_NEAR(straight, 8000, 80);
    EXPECT_DOUBLE_EQ(route.travelledMetres(), 8000);
}

TEST(GpsRoute, GroundDistanceOfKnownSteps) {
    const GeoPoint a{52.0, 5.0};
    EXPECT_NEAR(groundMetres(a, {52.001, 5.0}), 111.2, 0.2);  // a thousandth of latitude
    EXPECT_NEAR(groundMetres(a, {52.0, 5.001}), 68.5, 0.2);   // shrunk by cos 52
}

}  // namespace
}  // namespace sw
