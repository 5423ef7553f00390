// Notification sequences as real sensors send them (counters that wrap, reset, go quiet and
// drop out) through the host's feeds into the core, against what a rider should see.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/corefixture.h"
#include "core/ridecontrol.h"
#include "host/ble/littleendian.h"
#include "support/feedride.h"

namespace sw::ble {
namespace {

constexpr std::uint16_t kPower = 0x2A63, kBike = 0x2AD2, kHeart = 0x2A37;

// Cycling power, 200 W, with a crank's or a wheel's counters.
Bytes crankData(std::uint16_t revolutions, std::uint16_t eventTime) {
    // Bit 5 of the flags announces crank data; the power follows as C8 00, low byte first.
    Bytes b{0x20, 0x00, 0xC8, 0x00};
    appendU16(b, revolutions);
    appendU16(b, eventTime);
    return b;
}
Bytes wheelData(std::uint32_t revolutions, std::uint16_t eventTime) {
    // Bit 4 announces wheel data, whose revolution count has 32 bits where the crank's has 16.
    Bytes b{0x10, 0x00, 0xC8, 0x00};
    // The low half goes first, which makes the two words one little-endian 32-bit number: 1000000
    // is 0x000F4240, sent as 0x4240 and then 0x000F.
    appendU16(b, static_cast<std::uint16_t>(revolutions & 0xFFFF));
    appendU16(b, static_cast<std::uint16_t>(revolutions >> 16));
    appendU16(b, eventTime);
    return b;
}
// Indoor bike data: speed in 0.01 km/h and 200 W.
Bytes bikeData(std::uint16_t speed) {
    // Bit 6 announces the power. Bit 0 is left clear, which in indoor bike data means that the
    // speed is present.
    Bytes b{0x40, 0x00};
    appendU16(b, speed);
    appendU16(b, 200);
    return b;
}

// One notification and the value expected right after it; `at` is the host's time in seconds,
// separate from the event time inside `value`.
struct Note {
    const char* type;
    std::uint16_t characteristic;
    Bytes value;
    double at;
    double want;  // what the rider sees afterwards
};

using Seen = double (*)(const AppState&);
double speed(const AppState& s) {
    return s.liveSpeed;
}
double cadence(const AppState& s) {
    return s.liveCadence;
}
// Taken as a difference from the ride's start, so the expected values can count from 0.
double logSeconds(const AppState& s) {
    return s._timePosition - s._startTimePosition;
}

// `seen` picks the one figure that is compared with `want` after every note.
struct Sequence {
    const char* label;
    Seen seen;
    std::vector<Note> notes;
};

// A trainer's own wheel data, 4 turns of 2096 mm each 2048 ticks: 30.1 km/h as the app cuts it.
Note wheelAt(double at, std::uint32_t revolutions, std::uint16_t eventTime, double want) {
    // A trainer's wheel data arrive over the cycling power characteristic, not over indoor bike
    // data, so these notes exercise the trainer's own counters.
    return {"t", kPower, wheelData(revolutions, eventTime), at, want};
}
Note crankAt(double at, std::uint16_t revolutions, std::uint16_t eventTime, double want) {
    return {"b", kPower, crankData(revolutions, eventTime), at, want};
}
// `count` notifications a second apart from `from` on.
std::vector<Note> every(int count, double from, const std::function<Note(int i, double at)>& f) {
    std::vector<Note> out;
    for (int i = 0; i < count; ++i) out.push_back(f(i, from + i));
    return out;
}
// The parts are strung together as given, without sorting, so their times have to follow on from
// one another.
std::vector<Note> joined(std::vector<std::vector<Note>> parts) {
    std::vector<Note> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Replays a sequence into a new app with a ride already started. The check comes after each
// notification, so a spike that lasts for one sample is caught. A failed ASSERT leaves this
// function at the first wrong note, and the caller goes on with its next sequence.
void ride(const Sequence& s, RideKind kind) {
    SCOPED_TRACE(s.label);
    corefx::CoreHarness app;
    // The wheel size in mm, set before the ride starts; the expected speeds are worked out from
    // it.
    app.state.decoded["circum"] = 2096;
    ASSERT_TRUE(ridePlay(app.ctx, kind));
    support::FeedRide feeds(app);
    for (std::size_t i = 0; i < s.notes.size(); ++i) {
        const Note& n = s.notes[i];
        SCOPED_TRACE(testing::Message() << "notification " << i << " at " << n.at << " s");
        ASSERT_EQ(feeds.notify(n.type, n.characteristic, n.value, n.at), "");
        ASSERT_NEAR(s.seen(app.state), n.want, 1e-9);
    }
}

// A lower count, as after 1004 turns then 2, starts a new base and holds the last speed until the
// next pair, whereas 0xFFFFFFFE followed by 2 is a wrap and counts as 4 turns. A repeated event
// keeps the speed through 5 s and drops it to 0 at 6 s, five seconds after the last new event at 1
// s.
TEST(SensorSequence, TrainerSpeedWithoutSpikes) {
    // 40 s are 81920 ticks, more than the 65536 of one period, so the counter lands on 18432.
    // Taken at face value that is 16384 ticks, or 8 s, since 2048, and 80 turns in 8 s would be
    // the 75.4 km/h that must not show.
    const std::uint16_t after40s = (2048 + 40 * 2048) % 65536;
    // In the last case the cadence bytes FF FF are 65535 half turns, 32,767.5 rpm, and are shown
    // as 0; B4 00 is 180 half turns and gives 90.
    const Sequence cases[] = {
        // 32 s in, the made-up event time passes 65535.
        {"indoor bike data at 30.5 km/h for 33 s", speed,
         every(33, 0,
               [](int, double at) {
                   return Note{"t", kBike, bikeData(3050), at, 30.5};
               })},
        {"the first sample of the trainer's own counters is a base, not 37,757.8 km/h",
         speed,
         {wheelAt(0, 1000000, 2048, 0), wheelAt(1, 1000004, 4096, 30.1),
          wheelAt(2, 1000008, 6144, 30.1)}},
        {"made-up counters, then the trainer's own",
         speed,
         {{"t", kBike, bikeData(3050), 0, 30.5},
          {"t", kBike, bikeData(3050), 1, 30.5},
          wheelAt(2, 5000000, 100, 30.5),
          wheelAt(3, 5000004, 2148, 30.1)}},
        {"a trainer switched off and on",
         speed,
         {wheelAt(0, 1000, 2048, 0), wheelAt(1, 1004, 4096, 30.1), wheelAt(2, 2, 100, 30.1),
          wheelAt(3, 6, 2148, 30.1)}},
        {"the 32-bit revolution count wraps",
         speed,
         {wheelAt(0, 0xFFFFFFFE, 2048, 0), wheelAt(1, 2, 4096, 30.1)}},
        // Two turns a second, 15.0 km/h; the event time wrapped unseen, so not 75.4 km/h.
        {"a 40 s dropout, over the event time's 32 s period",
         speed,
         {wheelAt(0, 0, 0, 0), wheelAt(1, 2, 2048, 15), wheelAt(41, 82, after40s, 15),
          wheelAt(42, 84, static_cast<std::uint16_t>(after40s + 2048), 15)}},
        {"a repeated event holds the speed as long as the app's watchdog would",
         speed,
         {wheelAt(0, 0, 0, 0), wheelAt(1, 4, 2048, 30.1), wheelAt(2, 4, 2048, 30.1),
          wheelAt(5, 4, 2048, 30.1), wheelAt(6, 4, 2048, 0)}},
        {"a cadence of 32,767.5 rpm is none",
         cadence,
         {{"t", kBike, {0x44, 0x00, 0xB8, 0x0B, 0xFF, 0xFF, 0xC8, 0x00}, 0, 0},
          {"t", kBike, {0x44, 0x00, 0xB8, 0x0B, 0xB4, 0x00, 0xC8, 0x00}, 1, 90}}},
    };
    for (const Sequence& s : cases) ride(s, RideKind::Trainer);
}

TEST(SensorSequence, PowerMeterCadenceAndTime) {
    // Crank events tick 1024 times a second, so the 16-bit time wraps after 64 s. 65 s past 1024
    // the counter reads 2048, which looks like one second; with the one new turn that would pass
    // for 60 rpm.
    const std::uint16_t after65s = (1024 + 65 * 1024) % 65536;
    // The counter reads 37888 here, 36864 ticks or 36 s past 1024, and 100 turns in 36 s would be
    // 167 rpm. Only the host's clock can tell that a whole period is missing, so the first note
    // after the gap expects 0 and the next one 60 again.
    const std::uint16_t after100s = (1024 + 100 * 1024) % 65536;
    // In the first sequence the cadence of 60 is held through the repeats at 2 and 3 s and is gone
    // at 4 s. In the 70 s stop the crank's event time moves by a single second while the log has
    // to move by 70, so log time cannot come from the crank counters.
    const Sequence cases[] = {
        {"pedalling after a 65 s stop: no 60 rpm from a wrapped event time", cadence,
         joined({{crankAt(0, 0, 0, 0), crankAt(1, 1, 1024, 60)},
                 every(64, 2, [](int, double at) { return crankAt(at, 1, 1024, at < 4 ? 60 : 0); }),
                 {crankAt(66, 2, after65s, 0),
                  crankAt(67, 3, static_cast<std::uint16_t>(after65s + 1024), 60)}})},
        {"a 100 s dropout at 60 rpm: no 167 rpm",
         cadence,
         {crankAt(0, 0, 0, 0), crankAt(1, 1, 1024, 60), crankAt(101, 101, after100s, 0),
          crankAt(102, 102, static_cast<std::uint16_t>(after100s + 1024), 60)}},
        {"the log's time goes on while coasting", logSeconds,
         every(6, 0,
               [](int i, double at) {
                   // The turns stop at 2 from the third note on, so the counters freeze while the
                   // expected log time keeps rising with `at`.
                   const auto turns = static_cast<std::uint16_t>(std::min(i, 2));
                   return crankAt(at, turns, static_cast<std::uint16_t>(turns * 1024), at);
               })},
        {"the log's time goes on over a 70 s stop",
         logSeconds,
         {crankAt(0, 0, 0, 0), crankAt(1, 1, 1024, 1), crankAt(71, 2, 2048, 71)}},
        {"the log's time goes on when crank data appear",
         logSeconds,
         {{"b", kPower, {0x00, 0x00, 0xC8, 0x00}, 0, 0},
          {"b", kPower, {0x00, 0x00, 0xC8, 0x00}, 1, 1},
          crankAt(2, 0, 0, 2),
          crankAt(3, 1, 1024, 3)}},
    };
    for (const Sequence& s : cases) ride(s, RideKind::PowerMeter);
}

// Bit 2 of the heart rate flags says that the strap senses contact and bit 1 that it has it. So
// 0x04 gives 0 even with 0x8C in the value, 0x06 gives 140, and 0x00, a strap without contact
// sensing, is believed as it is.
TEST(SensorSequence, HeartRateAndBalance) {
    // The balance sequence packs two figures into one number, power times 1000 plus balance. 0x68
    // is 104 half percents, so 200 W gives 200052; 0xFF would be 127.5 %, so 300 W comes with an
    // even 50 as 300050.
    const Sequence cases[] = {
        {"a strap off the skin gives no heart rate",
         [](const AppState& s) { return s.liveHeartRate; },
         {{"h", kHeart, {0x04, 0x00}, 0, 0},
          {"h", kHeart, {0x04, 0x8C}, 1, 0},
          {"h", kHeart, {0x06, 0x8C}, 2, 140},
          {"h", kHeart, {0x00, 0x8D}, 3, 141}}},
        {"an impossible balance: the power stays, the balance is even",
         [](const AppState& s) { return s.livePower * 1000 + s._balance; },
         {{"b", kPower, {0x03, 0x00, 0xC8, 0x00, 0x68}, 0, 200052},
          {"b", kPower, {0x03, 0x00, 0x2C, 0x01, 0xFF}, 1, 300050}}},
    };
    for (const Sequence& s : cases) ride(s, RideKind::PowerMeter);
}

// Whatever rate a trainer notifies at, a minute at 36 km/h is 0.6 km.
TEST(SensorSequence, TrainerDistanceAtEveryNotificationRate) {
    // The speed is the same at each rate, so distance added per notification instead of per
    // elapsed time would come out double at 2 Hz and fourfold at 4 Hz.
    for (const int hz : {1, 2, 4}) {
        SCOPED_TRACE(testing::Message() << hz << " Hz");
        corefx::CoreHarness app;
        app.state.decoded["circum"] = 2096;
        ASSERT_TRUE(ridePlay(app.ctx, RideKind::Trainer));
        support::FeedRide feeds(app);
        // The last notification comes before the minute is up, at 59.75 s for 4 Hz, yet the total
        // is expected to be the full 0.6 km by then.
        for (int i = 0; i < 60 * hz; ++i)
            ASSERT_EQ(feeds.notify("t", kBike, bikeData(3600), double(i) / hz), "");
        EXPECT_NEAR(app.state.totalDistance, 0.6, 1e-6);
    }
}

// A trainer that drops its link and comes back starts its made-up counters again; the app's
// go on: after 20 s of riding, no -43 km/h.
TEST(SensorSequence, AReconnectGoesOnWithTheCounters) {
    // One app and one ride span both halves of the test, so the counters the app already holds
    // meet whatever the feed sends after the new link.
    corefx::CoreHarness app;
    app.state.decoded["circum"] = 2096;
    ASSERT_TRUE(ridePlay(app.ctx, RideKind::Trainer));
    support::FeedRide feeds(app);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(feeds.notify("t", kBike, bikeData(3050), i), "");
    // Drops and restores the link between the notes at 19 s and 25 s; the ride itself is not
    // started again.
    feeds.relink("t");
    for (int i = 25; i < 30; ++i) {
        ASSERT_EQ(feeds.notify("t", kBike, bikeData(3050), i), "");
        // Checked from the first note after the gap, because a counter that jumped back would show
        // up there as a negative speed.
        EXPECT_EQ(app.state.liveSpeed, 30.5);
    }
}

}  // namespace
}  // namespace sw::ble
