#include "host/pedalstroke.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sw {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

// Where the push and the up-stroke's drag lie on the turn at 85 rpm, from the top clockwise.
constexpr double kPushFrom = 15 * kDegree;
constexpr double kPushWidth = 165 * kDegree;
constexpr double kDragFrom = 200 * kDegree;
constexpr double kDragWidth = 140 * kDegree;
// Both come later as the cadence rises: degrees per rpm from 85, within a range.
constexpr double kLagPerRpm = 1.2;
constexpr double kLeastLag = -10;
constexpr double kMostLag = 20;

// Peak drag of the up-stroke in W per kg of rider at 90 rpm: the leg's weight lifted at the
// pedal's speed.
constexpr double kLegDrag = 0.95;
// W of drag the rider pulls off per W of crank power above an easy 90 W.
constexpr double kPullUp = 0.3;
constexpr double kEasyCrankPower = 90;

// A bump sin^2(pi (x - start) / width) on [start, start + width], angles modulo a turn.
struct Bump {
    double start, width;

    // Its area from its start to x in [0, width].
    double areaTo(double x) const {
        return x / 2 - width / (4 * kPi) * std::sin(2 * kPi * x / width);
    }
    // Its area inside the sector [a, b], 0 <= a < b <= 2 pi.
    double areaIn(double a, double b) const {
        double area = 0;
        // It may run past the top: look at it and at its copy one turn earlier.
        for (double s : {start, start - 2 * kPi}) {
            const double lo = std::max(a, s);
            const double hi = std::min(b, s + width);
            if (hi > lo) area += areaTo(hi - s) - areaTo(lo - s);
        }
        return area;
    }
    double meanOverTurn() const { return width / 2 / (2 * kPi); }
};

}  // namespace

std::array<double, 6> pedalStroke(double crankPower, double cadence, double massKg) {
    std::array<double, 6> out{};
    if (crankPower <= 0 || cadence <= 0) return out;
    const double lag = std::clamp((cadence - 85) * kLagPerRpm, kLeastLag, kMostLag) * kDegree;
    const Bump pushBump{kPushFrom + lag, kPushWidth};
    const Bump dragBump{kDragFrom + lag, kDragWidth};
    const double drag =
        kLegDrag * massKg * cadence / 90 - kPullUp * std::max(0.0, crankPower - kEasyCrankPower);
    // Peak push so that push minus drag, over the turn, is the crank's power.
    const double push = (crankPower + drag * dragBump.meanOverTurn()) / pushBump.meanOverTurn();
    for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3;
        const double b = a + kPi / 3;
        out[k] = (push * pushBump.areaIn(a, b) - drag * dragBump.areaIn(a, b)) / (2 * kPi);
    }
    return out;
}

}  // namespace sw
