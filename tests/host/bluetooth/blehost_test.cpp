/*
 * Drives BleHost with the commands the app sends and checks what comes out: calls on the transport
 * and events to the sink. The host gets a ScriptedTransport, so a test plays the device side
 * itself with linkUp, valueChanged, valueRead and linkDown. Many tests begin with linkAll, which
 * leaves three linked devices and empty records. Trainer commands depend on order: the host first
 * asks for control, and the command goes out once the trainer has granted it. ScriptedSource plays
 * the same part for positions.
 */
#include "host/bluetooth/blehost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "core/hostevents.h"
#include "host/ble/blebytes.h"
#include "host/bluetooth/scriptedtransport.h"
#include "host/position/positionsource.h"
#include "runtime/runtime.h"

namespace sw {
namespace {

using ble::GattRef;
using ble::hex;
using ble::test::Call;
using ble::test::ScriptedTransport;

const std::string kMeter = "C0:FF:EE:00:04:12";
const std::string kStrap = "C0:FF:EE:00:00:77";
const std::string kTrainer = "C0:FF:EE:00:00:09";

// Each pair is a service and a characteristic. The service numbers are also what see() advertises,
// and they decide the type a device is listed under: 0x1818 gives "b" and 0x1826 gives "t".
const GattRef kCpMeasurement{0x1818, 0x2A63}, kCpControl{0x1818, 0x2A66};
const GattRef kHr{0x180D, 0x2A37};
const GattRef kBikeData{0x1826, 0x2AD2}, kControl{0x1826, 0x2AD9}, kStatus{0x1826, 0x2ADA},
    kFeature{0x1826, 0x2ACC};
const GattRef kFirmware{0x180A, 0x2A26}, kHardware{0x180A, 0x2A27}, kBattery{0x180F, 0x2A19};

// The payload is kept as text whatever its JSON type was, so a comparison can't tell the number 87
// from the string "87".
struct Event {
    std::string mode;
    std::string kt;
    bool operator==(const Event&) const = default;
};

class BleHostTest : public ::testing::Test {
protected:
    // The host takes ownership of the transport; the raw pointer kept here stays good only as long
    // as the host lives.
    BleHostTest() {
        auto t = std::make_unique<ScriptedTransport>();
        transport = t.get();
        host = std::make_unique<BleHost>(std::move(t), rt, std::filesystem::temp_directory_path(),
                                         [] { return 2096.0; });
        // Strings are stored as they are, because dump() would put quotes round them; other
        // payloads are stored as their JSON text.
        host->setEventSink([this](NativeEvent e) {
            events.push_back({e.mode, e.kt.is_string() ? e.kt.get<std::string>() : e.kt.dump()});
        });
    }

    void see(const std::string& uid, const std::string& name, int rssi,
             std::vector<std::uint16_t> services) {
        transport->device().deviceSeen({uid, name, rssi, std::move(services)});
    }
    // Scans, connects and brings up the three devices.
    void linkAll() {
        // The steps follow the order of a real session: a device is seen in a scan, then asked
        // for, then its link comes up. The trainer links last, which the version test relies on
        // when it shows that the last link does not decide.
        host->command("BLEScan", 5);
        see(kMeter, "PM Crank", -55, {0x1818});
        see(kStrap, "HR Strap", -62, {0x180D});
        see(kTrainer, "Trainer", -70, {0x1826});
        for (const auto& uid : {kMeter, kStrap, kTrainer}) host->command("BLE_newConnant", uid);
        transport->linkUp(kMeter, {kCpMeasurement, kCpControl, kFirmware, kHardware, kBattery});
        transport->linkUp(kStrap, {kHr, kFirmware, kBattery});
        transport->linkUp(kTrainer, {kBikeData, kControl, kStatus, kFeature, kFirmware});
        // The connect reports and subscriptions are dropped here, so a test can compare the whole
        // of events or calls with just what it caused itself.
        events.clear();
        transport->calls.clear();
    }
    std::vector<Event> eventsOf(const std::string& mode) const {
        std::vector<Event> out;
        for (const Event& e : events)
            if (e.mode == mode) out.push_back(e);
        return out;
    }

    Runtime rt;
    ScriptedTransport* transport;
    std::unique_ptr<BleHost> host;
    std::vector<Event> events;
};

// The headphones have the strongest signal but no known service, so they are left out. The trainer
// offers both 0x1826 and 0x1818 and is listed as a trainer. The last event is the table after all
// three sightings, with -55 ahead of -70.
TEST_F(BleHostTest, ScanListsKnownProfilesStrongestFirst) {
    host->command("BLEScan", 5);
    see(kTrainer, "Trainer", -70, {0x1826, 0x1818});
    see("AA:00:00:00:00:01", "Headphones", -40, {0x110B});
    see(kMeter, "PM Crank", -55, {0x1818});
    EXPECT_EQ(events.back(),
              (Event{"BLE_table",
                     R"([{"name":"PM Crank","rssi":-55,"uid":"C0:FF:EE:00:04:12","dType":"b"},)"
                     R"({"name":"Trainer","rssi":-70,"uid":"C0:FF:EE:00:00:09","dType":"t"}])"}));
}

TEST_F(BleHostTest, ALinkSubscribesByTypeAndIsReported) {
    host->command("BLEScan", 5);
    see(kMeter, "PM Crank", -55, {0x1818});
    host->command("BLE_newConnant", kMeter);
    EXPECT_TRUE(host->connecting(kMeter));
    transport->calls.clear();
    // The battery read is answered inside the read() call, while the host is still handling
    // linkUp. 0x57 is 87.
    transport->instantReads[kBattery] = hex("57");
    transport->linkUp(kMeter, {kCpMeasurement, kCpControl, kFirmware, kBattery, kHr});
    // The heart rate characteristic is subscribed although this is a power meter, so what a device
    // offers counts, not its listed type. The firmware string gets no call at link time.
    EXPECT_EQ(transport->calls, (std::vector<Call>{{"subscribe", kMeter, kCpMeasurement, {}},
                                                   {"subscribe", kMeter, kCpControl, {}},
                                                   {"subscribe", kMeter, kHr, {}},
                                                   {"subscribe", kMeter, kBattery, {}},
                                                   {"read", kMeter, kBattery, {}}}));
    // ON must come before the battery level, even though the level arrived during the link's own
    // setup.
    EXPECT_EQ(
        std::vector<Event>(events.end() - 2, events.end()),
        (std::vector<Event>{{"BELConnant", "ON,PM Crank,C0:FF:EE:00:04:12,b"}, {"battery", "87"}}));
    transport->device().linkDown(kMeter, true, "");
    EXPECT_EQ(events.back(), (Event{"BELConnant", "OFF,PM Crank,C0:FF:EE:00:04:12,b"}));
    // Values that straggle in after the link went are dropped.
    events.clear();
    // The value is well formed, with flags 0 and 200 W, so the silence comes from the missing link
    // and not from a decoding error.
    transport->device().valueChanged(kMeter, kCpMeasurement, hex("00 00 C8 00"), 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(BleHostTest, AConnectGivenUpIsNotKeptWhenItCompletesLate) {
    host->command("BLEScan", 5);
    see(kStrap, "HR Strap", -62, {0x180D});
    host->command("BLE_newConnant", kStrap);
    host->command("BLEClean", "");
    EXPECT_FALSE(host->connecting(kStrap));
    transport->calls.clear();
    transport->linkUp(kStrap, {kHr});
    // The scripted disconnect reports linkDown at once, with the flag that the link had been up.
    // Even so no OFF may follow, since ON was never reported.
    EXPECT_EQ(transport->calls, (std::vector<Call>{{"disconnect", kStrap, {}, {}}}));
    EXPECT_TRUE(eventsOf("BELConnant").empty());
    EXPECT_TRUE(host->linkedUids().empty());
    // A failed connect frees the device for the next try.
    host->command("BLE_newConnant", kStrap);
    // The false says that the link never came up, so this ends the attempt without an event.
    transport->device().linkDown(kStrap, false, "le-connection-abort-by-local");
    EXPECT_FALSE(host->connecting(kStrap));
    EXPECT_TRUE(eventsOf("BELConnant").empty());
}

TEST_F(BleHostTest, ErgAsksForControlThenWritesTheTextsBytes) {
    linkAll();
    host->command("ERG_SIM", "05FA00");
    // Only the request for control (00) is out; the command waits for the answer.
    EXPECT_EQ(transport->writes(), (std::vector<ble::Bytes>{hex("00")}));
    // An answer is 80, the op code it belongs to and a result, 01 for success. The grant sends the
    // waiting 05 FA 00, which is 250 W with the low byte first, and gives no event of its own.
    transport->device().valueChanged(kTrainer, kControl, hex("80 00 01"), 1);
    EXPECT_EQ(transport->writes(), (std::vector<ble::Bytes>{hex("00"), hex("05 FA 00")}));
    transport->device().valueChanged(kTrainer, kControl, hex("80 05 01"), 1);
    host->command("PWM", "35");
    transport->device().valueChanged(kTrainer, kControl, hex("80 04 01"), 1);
    // 35 is 0x23. Control is already held, so no second 00 goes before it.
    EXPECT_EQ(transport->writes().back(), hex("04 23"));
    // The two commands are answered differently: ERG_SIM carries the trainer's answer as
    // hexadecimal text, PWM the level that was asked for.
    EXPECT_EQ(events, (std::vector<Event>{{"ERG_SIM", "800501"}, {"PWM", "35"}}));
}

TEST_F(BleHostTest, ARefusedRequestGivesNoAnswerAndBadTextsAreNotWritten) {
    linkAll();
    host->command("ERG_SIM", "11000000000000");
    // The refusal drops the waiting command. A later valid command would ask for control again, so
    // the single 00 below also shows that none of the bad texts got as far as a request.
    transport->device().valueChanged(kTrainer, kControl, hex("80 00 05"), 1);
    host->command("ERG_SIM", "05FA");  // too short for its op code
    host->command("ERG_SIM", "zz");    // not hexadecimal
    host->command("PWM", "level");     // not a number
    EXPECT_EQ(transport->writes(), (std::vector<ble::Bytes>{hex("00")}));
    EXPECT_TRUE(events.empty());
}

TEST_F(BleHostTest, SpindownRunsOverTheStandardProcedure) {
    linkAll();
    // Spin-down support is bit 15 of the second 32-bit word, low byte first: 0C A0 00 00 is
    // 0xA00C, which has it. The 0C 20 00 00 further down is 0x200C, which does not.
    transport->device().valueRead(kTrainer, kFeature, hex("86 40 00 00 0C A0 00 00"));
    host->command("spindown", "AB0101C20064");
    host->command("spindown", "A800");
    transport->device().valueChanged(kTrainer, kControl, hex("80 00 01"), 1);
    // The success answer brings two more 16-bit numbers, 1000 and 4000. Neither it nor the answer
    // to 04 becomes a spindown event: the list checked below holds one entry, there once the
    // status 14 02 has come.
    transport->device().valueChanged(kTrainer, kControl, hex("80 13 01 E8 03 A0 0F"), 1);
    transport->device().valueChanged(kTrainer, kControl, hex("80 04 01"), 1);
    EXPECT_EQ(transport->writes(),
              (std::vector<ble::Bytes>{hex("00"), hex("13 01"), hex("04 00")}));
    host->command("spindown", "B2");
    transport->device().valueChanged(kTrainer, kStatus, hex("14 02"), 2);
    EXPECT_EQ(eventsOf("spindown"), (std::vector<Event>{{"spindown", "c2000000"}}));
    // A trainer without spin-down control gets the screen's failure text at once.
    transport->device().valueRead(kTrainer, kFeature, hex("86 40 00 00 0C 20 00 00"));
    host->command("spindown", "AB0101C20064");
    // No device answer is played here. The text has the form of one: 80, op code 13, result 02 for
    // not supported.
    EXPECT_EQ(eventsOf("spindown").back(), (Event{"spindown", "801302"}));
}

TEST_F(BleHostTest, CrankCalibrationAnswersAsTheScreenReads) {
    linkAll();
    host->command("crank", "");
    EXPECT_EQ(transport->calls.back(), (Call{"write", kMeter, kCpControl, hex("0C")}));
    // On success the event is 00AA followed by the offset bytes in the order received: F4 FF,
    // which is -12. A failure is passed on whole, as 200C04. The repeated answer gives nothing,
    // because each request accepts one.
    transport->device().valueChanged(kMeter, kCpControl, hex("20 0C 01 F4 FF"), 1);
    transport->device().valueChanged(kMeter, kCpControl, hex("20 0C 01 F4 FF"), 1);  // no ask
    host->command("crank", "");
    transport->device().valueChanged(kMeter, kCpControl, hex("20 0C 04"), 1);
    EXPECT_EQ(eventsOf("calibration"),
              (std::vector<Event>{{"calibration", "00AAF4FF"}, {"calibration", "200C04"}}));
}

// The side in use says which device is asked, whichever linked last; a strap never is.
TEST_F(BleHostTest, VersionsAreReadFromTheDeviceOfTheSideInUse) {
    linkAll();
    host->command("BLE_ver3", "");
    EXPECT_TRUE(transport->calls.empty()) << "no side chosen yet";
    host->command("modeSwitch", 2);
    host->command("BLE_ver3", "");
    host->command("BLE_ver1", "");
    // The name is known from the scan, so BLE_ver1 needs no read. That is also why its event comes
    // first below, although BLE_ver3 was asked earlier.
    EXPECT_EQ(transport->calls, (std::vector<Call>{{"read", kTrainer, kFirmware, {}}}));
    transport->device().valueRead(kTrainer, kFirmware, hex("33 2E 31 2E 30"));
    EXPECT_EQ(events, (std::vector<Event>{{"BLE_ver1", "Trainer"}, {"BLE_ver3", "3.1.0"}}));

    // The strap, linked last now, is not asked: the power meter of side 1 is.
    host->command("BLEclose", kStrap);
    host->command("BLE_newConnant", kStrap);
    transport->linkUp(kStrap, {kHr, kFirmware});
    host->command("modeSwitch", 1);
    transport->calls.clear();
    events.clear();
    host->command("BLE_ver1", "");
    host->command("BLE_ver3", "");
    host->command("BLE_ver4", "");
    // The firmware and hardware reads are left unanswered here, so only the name gives an event.
    EXPECT_EQ(events, (std::vector<Event>{{"BLE_ver1", "PM Crank"}}));
    EXPECT_EQ(transport->calls, (std::vector<Call>{{"read", kMeter, kFirmware, {}},
                                                   {"read", kMeter, kHardware, {}}}));

    // With no device of the side linked there is no answer.
    host->command("BLEclose", kMeter);
    // Closing the meter itself records a disconnect and an OFF event, which must not count in the
    // checks below.
    transport->calls.clear();
    events.clear();
    host->command("BLE_ver1", "");
    host->command("BLE_ver3", "");
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(transport->calls.empty());
}

TEST_F(BleHostTest, WhatStandardDevicesDoNotOffer) {
    linkAll();
    EXPECT_EQ(host->command("DFU", ""), nullptr);
    for (const char* mode : {"GPS_start", "GPS_end", "GPS_close", "calibration"})
        host->command(mode, "");
    // Only DFU gets a reply. No position source has been set, so the GPS commands pass without an
    // event.
    EXPECT_EQ(events, (std::vector<Event>{{"DFU", "0"}}));
    EXPECT_TRUE(transport->calls.empty());
}

TEST_F(BleHostTest, MeasurementsBecomeEventsAndMalformedOnesNone) {
    linkAll();
    transport->device().valueChanged(kStrap, kHr, hex("00 7D"), 1);
    transport->device().valueChanged(kStrap, kHr, hex("01 7D"), 1);  // 16-bit rate cut short
    transport->device().valueRead(kMeter, kBattery, hex("57"));
    // Speed 0x0BEF is 30.55 km/h, cadence 0xAC is 172 halves, so 86 rpm, and power is 180 W. This
    // one value gives two events, training and then otherRpm.
    transport->device().valueChanged(kTrainer, kBikeData, hex("44 00 EF 0B AC 00 B4 00"), 1);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0], (Event{"HR", "125"}));
    EXPECT_EQ(events[1], (Event{"battery", "87"}));
    EXPECT_EQ(events[2].mode, "training");
    EXPECT_EQ(events[3], (Event{"otherRpm", "86"}));
}

// The app keeps the trainer's counters of the last sample it saw, whichever link sent it.
TEST_F(BleHostTest, TheTrainersCountersGoOnOverAReconnect) {
    linkAll();
    const auto ride = [&](double from, double to) {
        // One sample a second, with the end left out: 20 before the break and 5 after it make the
        // 25 counted below.
        for (double at = from; at < to; ++at)
            transport->device().valueChanged(kTrainer, kBikeData, hex("44 00 EA 0B AC 00 B4 00"),
                                             at);
    };
    ride(0, 20);
    transport->device().linkDown(kTrainer, true, "");
    host->command("BLE_newConnant", kTrainer);
    transport->linkUp(kTrainer, {kBikeData, kControl, kStatus, kFeature});
    ride(25, 30);
    double revolutions = 0;
    for (const Event& e : eventsOf("training")) {
        const auto sample = TrainerSample::decode(e.kt);
        ASSERT_TRUE(sample);
        // Strictly greater, across the break as well: counters that began again at zero would fall
        // below the last sample of the first link.
        EXPECT_GT(sample->revolutions, revolutions) << e.kt;
        revolutions = sample->revolutions;
    }
    EXPECT_EQ(eventsOf("training").size(), 25u);
}

// Mail goes to the simulated outbox with this host too, and the app hears what came of it.
TEST_F(BleHostTest, MailReportsWhatCameOfIt) {
    ::testing::internal::CaptureStderr();
    // A path separator in the name is enough for a refusal; the event gives NO and the reason,
    // parted by a comma.
    host->command("mail", "../20240301110000.csv");
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(eventsOf("mailed"),
              (std::vector<Event>{{"mailed", "NO,the name has a path separator"}}));
}

// A position source the test drives: the host's starts and stops are counted.
class ScriptedSource : public gps::Source {
public:
    void start() override { ++starts; }
    void stop() override { ++stops; }
    // This doesn't look at whether the source was started, so a test can send a fix outside a
    // ride. It needs a listener, so the source must be handed to the host first.
    void fix(double lat, double lon, double seconds, std::optional<double> speedMps = {}) {
        listener()->positionFixed({lat, lon, speedMps, seconds});
    }
    int starts = 0;
    int stops = 0;
};

TEST_F(BleHostTest, GpsCommandsRunTheSourceAndEachTrackStartsAfresh) {
    auto owned = std::make_unique<ScriptedSource>();
    ScriptedSource* source = owned.get();
    host->setPositionSource(std::move(owned));
    source->fix(52.0, 5.0, 100);  // before any ride: nobody's
    host->command("GPS_start", "");
    EXPECT_EQ(source->starts, 1);
    source->fix(52.0, 5.0, 100, 7.5);
    source->fix(52.001, 5.0, 110);  // 111.19 m in 10 s, no speed from the receiver
    source->fix(52.001, 5.001, 115, 5.0);
    host->command("GPS_end", "");
    source->fix(52.002, 5.001, 120);
    host->command("GPS_start", "");
    source->fix(52.002, 5.001, 121);
    host->command("GPS_close", "");
    EXPECT_EQ(source->stops, 2);
    // Latitude, longitude, km from the fix before along the great circle, km/h.
    struct Expected {
        const char* lat;
        const char* lon;
        double km;
        double kmh;
    };
    // A speed from the receiver wins, times 3.6: 7.5 m/s is 27 km/h, and 5 m/s is 18, though 68 m
    // in 5 s would give about 49. Without one it is distance over time, and 0 when there is no
    // earlier fix in the track.
    const Expected expected[] = {
        {"52.000000", "5.000000", 0, 27},                // a track's first fix
        {"52.001000", "5.000000", 0.1111949, 40.03018},  // 111.19 m / 10 s
        {"52.001000", "5.001000", 0.0684563, 18},        // the receiver's 5 m/s
        {"52.002000", "5.001000", 0, 0},                 // the next track's first
    };
    const std::vector<Event> fixes = eventsOf("GPS");
    // Six fixes were sent; the one before the first ride and the one between the rides must be
    // missing.
    ASSERT_EQ(fixes.size(), std::size(expected));
    for (std::size_t i = 0; i < fixes.size(); ++i) {
        const auto fix = GpsFix::decode(fixes[i].kt);
        ASSERT_TRUE(fix) << fixes[i].kt;
        EXPECT_EQ(fix->latitude, expected[i].lat) << i;
        EXPECT_EQ(fix->longitude, expected[i].lon) << i;
        EXPECT_NEAR(fix->distance, expected[i].km, 1e-6) << i;
        EXPECT_NEAR(fix->speed, expected[i].kmh, 1e-4) << i;
    }
}

}  // namespace
}  // namespace sw
