/*
 * Drives the simulated host through a harness as the app would: a test sends text commands, runs
 * simulated time forward and reads the recorded events by mode and time. Scanning, linking,
 * streams, trainer load, calibration and firmware updates are checked by the events they cause and
 * by the host's own state. Most checks depend on a link, so a test first connects a device or
 * sends the connect command and runs past the 2 s a link may take. Helpers here read versions and
 * wheel data the way the app does, so the strings are judged by what the app would make of them.
 */
#include "host/simulatedhost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "hosttest.h"

namespace sw::test {
namespace {

using nlohmann::json;

// A minute of riding with everything the host does on its own.
std::vector<StampedEvent> rideAMinute(std::uint32_t seed, const std::string& dirName) {
    // The callers pass a different directory name for each ride, so a ride with the same seed
    // doesn't start from files another one left.
    HostHarness h(seed, freshDirectory(dirName));
    h.host.start();
    h.send("BLEScan", json(5));
    h.run(1000);
    h.send("BLE_newConnant", deviceNamed("R_V").uid);
    h.send("BLE_newConnant", deviceNamed("Bre").uid);
    h.send("BLE_newConnant", deviceNamed("HR").uid);
    // A link takes up to 2 s, so all three devices have had time to come up before the streams and
    // the version are asked for.
    h.run(2000);
    h.send("GPS_start");
    h.send("BLE_ver3");
    h.run(7000);
    h.send("PWM", "40");
    h.send("ERG_SIM", "05C800");
    // With this the four runs add up to 60 s: 1 + 2 + 7 + 50.
    h.run(50000);
    return h.events;
}

TEST(SimulatedHost, SameSeedRidesTheSameMinute) {
    const auto first = rideAMinute(7, "seed7a");
    const auto again = rideAMinute(7, "seed7b");
    const auto other = rideAMinute(8, "seed8");
    // Two nearly empty recordings would compare equal too, so the ride must first prove that it
    // produced plenty of events.
    ASSERT_GT(first.size(), 400u);  // 4 msg a second alone give 228
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST(SimulatedHost, StartReportsOnePackagePerDeviceKind) {
    HostHarness h;
    h.host.start();
    const auto zip = h.of("zipName");
    ASSERT_EQ(zip.size(), 1u);
    std::set<std::string> prefixes;
    for (const std::string& name : split(zip[0].kt, ',')) {
        EXPECT_TRUE(name.ends_with(".zip")) << name;
        // Lower-casing the first three letters lets the check ignore how a package name is
        // capitalised.
        std::string p = name.substr(0, 3);
        std::transform(p.begin(), p.end(), p.begin(), ::tolower);
        prefixes.insert(p);
    }
    EXPECT_EQ(prefixes, (std::set<std::string>{"van", "lef", "bre"}));
}

// The firmware windows the app reads from a package name and from a device's report.
std::string packageVersion(const std::string& zips, const std::string& prefix) {
    // Takes the first package whose lower-cased name starts with the prefix and cuts the version
    // from the end of its stem, the name without the four characters of ".zip". The prefix must be
    // given in lower case.
    for (const std::string& name : split(zips, ',')) {
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
        const std::string stem = lower.substr(0, lower.size() - 4);
        if (lower.rfind(prefix, 0) != 0) continue;
        if (prefix == "van") {
            // Digits and separators alternate in the last five characters, so a stem ending in
            // 1.0.8 gives "108".
            const std::string five = stem.substr(stem.size() - 5);
            return {five[0], five[2], five[4]};
        }
        if (prefix == "lef") return stem.substr(stem.size() - 4);
        return stem.substr(stem.size() - 10);
    }
    // No package matched. The empty string sorts below every version, so it can't pass for a newer
    // package.
    return "";
}

// Brings a device's report into the form packageVersion returns, so that the two compare as plain
// text. For "van" the characters at 0, 2 and 4 are kept, so "1.0.8" becomes "108", and the report
// must have at least five characters; "lef" reports are used whole; others lose their dashes and
// are lower-cased.
std::string reportedVersion(const std::string& reported, const std::string& prefix) {
    if (prefix == "van") return {reported[0], reported[2], reported[4]};
    if (prefix == "lef") return reported;
    std::string digits;
    for (char c : reported) {
        if (c != '-') digits += static_cast<char>(::tolower(c));
    }
    // A shorter report is kept whole: size() - 10 would wrap round to a huge unsigned start and
    // substr would throw.
    return digits.size() > 10 ? digits.substr(digits.size() - 10) : digits;
}

// The side in use (`modeSwitch`) says which device is asked: the power meter or the trainer,
// linked before or after a strap, never the strap itself.
TEST(SimulatedHost, VersionRepliesNameTheDeviceOfTheSideInUse) {
    struct Case {
        int side;
        std::vector<std::string> linked;  // in this order
        std::string device;               // the one that answers; empty: no answer
        std::string package;              // catalogue kind prefix
        bool newerPackage;                // the update alert shows
        bool extend;
    };
    const Case cases[] = {
        {1, {"R_V", "HR"}, "R_V", "lef", false, true},
        {1, {"HR", "Vantorin_P"}, "Vantorin_P", "van", true, true},
        {1, {"Vantorin_s", "Bre"}, "Vantorin_s", "van", true, false},
        {2, {"Vantorin_P", "Bre", "HR"}, "Bre", "bre", false, false},
        {2, {"HR", "Vantorin_P"}, "", "", false, false},
        {1, {"HR"}, "", "", false, false},
        {0, {"Vantorin_P"}, "", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " " << c.linked.back());
        HostHarness h;
        h.host.start();
        // The side is set before anything is linked, so the cases differ in the order of the links
        // and not in when the side was chosen.
        h.send("modeSwitch", json(c.side));
        for (const std::string& name : c.linked) h.connect(deviceNamed(name).uid);
        for (const char* mode : {"BLE_ver1", "BLE_ver2", "BLE_ver3", "BLE_ver4"}) h.send(mode);
        h.run(500);
        // Without a suitable device all five modes must stay silent, a strap's link
        // notwithstanding. The rest of the loop is skipped because there is no device or package
        // to compare with.
        if (c.device.empty()) {
            for (const char* mode : {"BLE_ver1", "BLE_ver2", "BLE_ver3", "BLE_ver4", "extend"})
                EXPECT_TRUE(h.of(mode).empty()) << mode;
            continue;
        }
        const SimDevice& d = deviceNamed(c.device);
        // The count is asserted, not just expected, because the next line indexes the first event
        // and an empty list would be read out of bounds.
        ASSERT_EQ(h.of("BLE_ver1").size(), 1u);
        EXPECT_EQ(h.of("BLE_ver1")[0].kt, d.name);
        EXPECT_EQ(h.of("BLE_ver2")[0].kt, "Orvane");
        ASSERT_EQ(h.of("BLE_ver3").size(), 1u);
        const std::string firmware = h.of("BLE_ver3")[0].kt;
        EXPECT_EQ(firmware, d.firmware);
        EXPECT_EQ(h.of("BLE_ver4")[0].kt, d.hardware);
        EXPECT_EQ(h.of("extend").size(), c.extend ? 1u : 0u);
        const std::string have = packageVersion(h.of("zipName")[0].kt, c.package);
        const std::string own = reportedVersion(firmware, c.package);
        // Versions of one kind have the same length here, so text order is number order: "108" is
        // greater than "107". The check after this one also rejects a package older than the unit,
        // since a package that isn't newer must be equal.
        EXPECT_EQ(have > own, c.newerPackage) << have << " vs " << own;
        EXPECT_TRUE(c.newerPackage || have == own) << have << " vs " << own;
    }
}

TEST(SimulatedHost, OlderPairExtendGivesTheLeftUnitsVersion) {
    HostHarness h;
    h.send("modeSwitch", json(1));
    h.connect(deviceNamed("R_V").uid);
    h.send("BLE_ver3");
    h.run(300);
    ASSERT_EQ(h.of("extend").size(), 1u);
    const std::string kt = h.of("extend")[0].kt;
    // Characters 3 to 6 read as hexadecimal, shown from the second digit on like the right's.
    const std::string left = std::to_string(std::stoi(kt.substr(2, 4), nullptr, 16));
    EXPECT_EQ(left.substr(1), h.of("BLE_ver3")[0].kt.substr(1));
}

TEST(SimulatedHost, NoVersionRepliesWithoutALink) {
    HostHarness h;
    for (const char* mode : {"BLE_ver1", "BLE_ver2", "BLE_ver3", "BLE_ver4"}) h.send(mode);
    h.run(2000);
    // Checks every event, not just the version modes, so an error message or a stray stream would
    // fail here too.
    EXPECT_TRUE(h.events.empty());
}

TEST(SimulatedHost, ScanFindsTheDevicesWithTheirTypeCodes) {
    HostHarness h;
    h.send("BLEScan", json(5));
    EXPECT_TRUE(h.host.scanning());
    h.run(1000);
    ASSERT_EQ(h.of("BLE_table").size(), 1u) << "first result within a second";
    // Runs two seconds past the end of the five-second scan, so a sixth table would be noticed.
    h.run(6000);
    const auto tables = h.of("BLE_table");
    ASSERT_EQ(tables.size(), 5u) << "one a second for five seconds";
    EXPECT_FALSE(h.host.scanning());
    for (std::size_t i = 1; i < tables.size(); ++i)
        EXPECT_NEAR(tables[i].atMs - tables[i - 1].atMs, 1000, 20);

    // Collected by name across all tables, while the uids and type codes below start afresh for
    // each table.
    std::map<std::string, std::vector<int>> strengths;
    for (const auto& t : tables) {
        const json table = json::parse(t.kt);
        ASSERT_TRUE(table.is_array());
        std::set<std::string> uids;
        std::map<std::string, std::string> types;  // name -> code
        for (const json& d : table) {
            ASSERT_TRUE(d["name"].is_string() && d["uid"].is_string() && d["dType"].is_string());
            ASSERT_TRUE(d["rssi"].is_number());
            const int rssi = d["rssi"].get<int>();
            EXPECT_GE(rssi, -95);
            EXPECT_LE(rssi, -40);
            strengths[d["name"]].push_back(rssi);
            uids.insert(d["uid"].get<std::string>());
            types[d["name"]] = d["dType"];
        }
        EXPECT_EQ(uids.size(), table.size()) << "uids distinct";

        // Returns the names that start with the prefix. A match further in doesn't count, so
        // "Vantorin" finds the newer units but not "R_Vantorin" or "L_Vantorin".
        auto named = [&](const std::string& prefix) {
            std::vector<std::string> out;
            for (const auto& [name, code] : types) {
                if (name.rfind(prefix, 0) == 0) out.push_back(name);
            }
            return out;
        };
        for (const char* prefix : {"R_Vantorin", "L_Vantorin", "Brennaloft", "non", "VTS"})
            EXPECT_EQ(named(prefix).size(), 1u) << prefix;
        const auto newer = named("Vantorin");
        ASSERT_EQ(newer.size(), 2u);
        // In "Vantorin_s" the letter at index 9 follows the underscore and tells a single unit
        // from the pair kind.
        const auto singles = std::count_if(newer.begin(), newer.end(),
                                           [](const std::string& n) { return n[9] == 's'; });
        EXPECT_EQ(singles, 1) << "one single unit, one of the pair kind";
        for (const auto& n : {named("R_V")[0], named("L_V")[0], newer[0], newer[1]})
            EXPECT_EQ(types[n], "b") << n;
        // Everything that is no power-meter unit has a code of its own.
        std::set<std::string> others;
        // Counts the devices while the set collects their codes; if two shared a code, the set
        // would end up smaller than the count.
        std::size_t otherCount = 0;
        for (const auto& [name, code] : types) {
            if (code == "b") continue;
            EXPECT_FALSE(code.empty()) << name;
            others.insert(code);
            ++otherCount;
        }
        EXPECT_EQ(others.size(), otherCount);
        EXPECT_GE(otherCount, 5u);  // trainer, heart rate, silent, two hidden
    }
    // adjacent_find with not_equal_to looks for two neighbouring readings that differ. One device
    // whose strength changed during the scan is enough.
    const bool drifted = std::any_of(strengths.begin(), strengths.end(), [](const auto& s) {
        return std::adjacent_find(s.second.begin(), s.second.end(), std::not_equal_to<>()) !=
               s.second.end();
    });
    EXPECT_TRUE(drifted);
}

TEST(SimulatedHost, StopEndsTheScanAndListAnswersAtOnce) {
    HostHarness h;
    h.send("BLEScan", json(5));
    // Stops in the middle of the five seconds, when about two tables have come and three are still
    // due.
    h.run(2100);
    h.host.command("BLEStop", std::nullopt);
    const std::size_t seen = h.of("BLE_table").size();
    h.run(5000);
    EXPECT_EQ(h.of("BLE_table").size(), seen);
    EXPECT_FALSE(h.host.scanning());

    // The list comes back as the command's return value, not as an event, and is JSON text inside
    // a JSON string, so it is parsed once more. It maps device names to numbers and covers the
    // whole catalogue although the scan has ended.
    const json list = h.host.command("BLEList", std::nullopt);
    ASSERT_TRUE(list.is_string());
    const json decoded = json::parse(list.get<std::string>());
    ASSERT_TRUE(decoded.is_object());
    EXPECT_EQ(decoded.size(), simDevices().size());
    EXPECT_TRUE(decoded[deviceNamed("Bre").name].is_number());
}

TEST(SimulatedHost, LinkComesUpAfterARealisticDelay) {
    for (const SimDevice& d : simDevices()) {
        SCOPED_TRACE(d.name);
        HostHarness h;
        h.send("BLE_newConnant", d.uid);
        // The two runs, 790 ms and 1220 ms, check just before the earliest link at 0.8 s and just
        // after the latest at 2 s.
        h.run(790);
        EXPECT_TRUE(h.of("BELConnant").empty()) << "not before 0.8 s";
        h.run(1220);
        // A silent device accepts the request but doesn't come up, so it gets another 20 s to
        // prove that the link isn't merely late.
        if (d.kind == DeviceKind::Silent) {
            h.run(20000);
            EXPECT_TRUE(h.of("BELConnant").empty());
            EXPECT_FALSE(h.host.linked(d.uid));
            continue;
        }
        const auto on = h.of("BELConnant");
        ASSERT_EQ(on.size(), 1u) << "by 2 s";
        EXPECT_EQ(on[0].kt, "ON," + d.name + "," + d.uid + "," + d.dType);
        EXPECT_EQ(h.host.linkedUids(), std::vector<std::string>{d.uid});
    }
}

TEST(SimulatedHost, CloseAndCleanDropLinks) {
    HostHarness h;
    h.send("modeSwitch", json(1));
    const SimDevice& pm = deviceNamed("Vantorin_P");
    const SimDevice& trainer = deviceNamed("Bre");
    const SimDevice& hr = deviceNamed("HR");
    for (const auto* d : {&pm, &trainer, &hr}) h.send("BLE_newConnant", d->uid);
    // All three connect at the same time, so one wait past the 2 s limit serves them all.
    h.run(2100);
    ASSERT_EQ(h.host.linkedUids().size(), 3u);

    h.send("BLEclose", trainer.uid);
    auto links = h.of("BELConnant");
    ASSERT_EQ(links.back().kt, "OFF," + trainer.name + "," + trainer.uid + "," + trainer.dType);
    // Taken after the close, so the queries below see the time after it and not the samples the
    // trainer sent while it was linked.
    const double closedAt = h.runtime.nowMs();
    h.run(3000);
    EXPECT_TRUE(h.of("training", closedAt).empty());
    EXPECT_FALSE(h.of("msg", closedAt).empty()) << "the others go on";

    // Starts the track and a scan as well, so that BLEClean has more to stop than links.
    h.send("GPS_start");
    h.send("BLEScan", json(5));
    h.run(1500);
    h.send("BLEClean");
    links = h.of("BELConnant");
    // Three ON, the trainer's OFF from the close, and the two OFF that BLEClean adds for the power
    // meter and the strap. Those last two are compared as a set, because their order doesn't
    // matter.
    ASSERT_EQ(links.size(), 6u);
    std::set<std::string> off{links[4].kt, links[5].kt};
    EXPECT_EQ(off, (std::set<std::string>{"OFF," + pm.name + "," + pm.uid + ",b",
                                          "OFF," + hr.name + "," + hr.uid + "," + hr.dType}));
    EXPECT_TRUE(h.host.linkedUids().empty());
    EXPECT_FALSE(h.host.scanning());
    EXPECT_FALSE(h.host.gpsRunning());
    // Counts events of every mode; ten seconds would reveal a timer that outlived its device.
    const std::size_t before = h.events.size();
    h.run(10000);
    EXPECT_EQ(h.events.size(), before) << "everything stopped";
}

// With dropouts a device drops every few minutes, is away 15 s and is linked again by the host
// (the tries after 1, 2, 4, 8 s find it back after 15 s); the same seed drops it alike, and
// without dropouts nothing drops.
TEST(SimulatedHost, DropoutsDropADeviceEveryFewMinutesAndLinkItAgain) {
    // Links the strap, rides 20 minutes and returns the link events alone, so two runs can be
    // compared as lists.
    const auto linksOf = [](bool dropouts, std::uint32_t seed, const std::string& name) {
        HostHarness h(seed, freshDirectory(name));
        h.host.setDropouts(dropouts);
        h.send("BLE_newConnant", deviceNamed("HR").uid);
        h.run(20 * 60 * 1000);
        std::vector<StampedEvent> links = h.of("BELConnant");
        return links;
    };
    const std::vector<StampedEvent> links = linksOf(true, 7, "dropouts");
    // Seven events are the first ON and three pairs of OFF and ON. A cycle takes at most 300 s
    // linked and 17 s away, so three need 951 s at most and fit into the 1200 s.
    ASSERT_GE(links.size(), 7u) << "at least three dropouts in 20 minutes";
    for (std::size_t i = 0; i < links.size(); ++i) {
        SCOPED_TRACE(i);
        // ON and OFF must alternate, starting with ON at index 0. Three characters are compared,
        // hence the comma after "ON".
        EXPECT_EQ(links[i].kt.substr(0, 3), i % 2 == 0 ? "ON," : "OFF");
        if (i == 0) continue;
        const double gap = links[i].atMs - links[i - 1].atMs;
        // At an odd index the gap is the time the device stayed linked, two to five minutes; at an
        // even one it is the time away, where 1 + 2 + 4 + 8 s of tries make the 15 s and the rest
        // leaves room for the link to come up.
        if (i % 2 == 1) {
            EXPECT_GE(gap, 120000);
            EXPECT_LE(gap, 300000);
        } else {
            EXPECT_GE(gap, 15000);
            EXPECT_LE(gap, 17000);
        }
    }
    EXPECT_EQ(linksOf(true, 7, "again"), links);
    EXPECT_EQ(linksOf(false, 7, "off").size(), 1u);
}

// The app lets a device go while it is away, or links another of its kind: no more tries.
TEST(SimulatedHost, DropoutsEndWhenTheAppLetsTheDeviceGo) {
    // The first round closes the absent unit itself, the second links another power meter in its
    // place.
    for (const bool other : {false, true}) {
        SCOPED_TRACE(other);
        HostHarness h(7, freshDirectory("letgo"));
        h.host.setDropouts(true);
        const SimDevice& pm = deviceNamed("Vantorin_P");
        h.send("BLE_newConnant", pm.uid);
        while (h.of("BELConnant").size() < 2 && h.runtime.nowMs() < 400000) h.run(1000);
        // The loop above also ends at 400 s of simulated time, so that a dropout that fails to
        // come can't hang the test; this assertion tells the two ends apart. A drop is due within
        // 300 s of the link.
        ASSERT_EQ(h.of("BELConnant").size(), 2u) << "linked, then dropped";
        const double away = h.runtime.nowMs();
        if (other)
            h.send("BLE_newConnant", deviceNamed("R_V").uid);
        else
            h.send("BLEclose", pm.uid);
        // Twice the 15 s after which the host would have found the unit again.
        h.run(30000);
        // Events of the newly linked unit are allowed, but none may name the old one, not even an
        // OFF for closing a device that is already away.
        for (const StampedEvent& e : h.of("BELConnant", away))
            EXPECT_EQ(e.kt.find(pm.uid), std::string::npos) << e.kt;
    }
}

TEST(SimulatedHost, CloseDuringConnectCancelsIt) {
    HostHarness h;
    const SimDevice& hr = deviceNamed("HR");
    h.send("BLE_newConnant", hr.uid);
    // 300 ms lies well inside the 0.8 s before the earliest link, so the close meets a connection
    // that is still pending. The 3 s after it pass the latest moment for a link.
    h.run(300);
    EXPECT_TRUE(h.host.connecting(hr.uid));
    h.send("BLEclose", hr.uid);
    h.run(3000);
    EXPECT_TRUE(h.of("BELConnant").empty());
}

TEST(SimulatedHost, PowerMeterStreamsParse) {
    HostHarness h;
    h.connect(deviceNamed("R_V").uid);
    const double from = h.runtime.nowMs();
    h.run(40000);

    const auto msgs = h.of("msg", from);
    EXPECT_NEAR(static_cast<double>(msgs.size()), 160, 2) << "four a second";
    // A negative time marks that there is no sample to compare with yet.
    double lastTime = -1;
    for (const auto& m : msgs) {
        const auto v = numbers(m.kt);
        ASSERT_EQ(v.size(), 4u) << m.kt;
        EXPECT_GE(v[0], 0);
        // The fields are power, left balance in percent, cadence and a time in seconds that moves
        // on by a quarter with every message.
        EXPECT_GE(v[1], 48);
        EXPECT_LE(v[1], 52);
        EXPECT_GE(v[2], 80);
        EXPECT_LE(v[2], 95);
        if (lastTime >= 0) {
            EXPECT_DOUBLE_EQ(v[3] - lastTime, 0.25);
        }
        lastTime = v[3];
    }

    const auto pies = h.of("pie", from);
    EXPECT_NEAR(static_cast<double>(pies.size()), 40, 1) << "one a second";
    std::array<double, 12> mean{};
    for (const auto& p : pies) {
        const auto v = numbers(p.kt);
        ASSERT_EQ(v.size(), 12u) << p.kt;
        // The shape is checked on the mean of about forty pies, so the scatter of a single one
        // doesn't decide the result.
        for (int i = 0; i < 12; ++i) mean[i] += v[i] / static_cast<double>(pies.size());
    }
    // Clockwise from the top the right crank's sectors are numbers 5,1,6,2,3,4 and the left's
    // 7,9,8,10,11,12: each pushes hardest in its second sector and drags on the up-stroke.
    const int right[6] = {5, 1, 6, 2, 3, 4};
    const int left[6] = {7, 9, 8, 10, 11, 12};
    for (const int* crank : {right, left}) {
        // Turns a place on the crank, counted clockwise from 0, into an index of the sample. For
        // the right crank place 1 is sector number 1 and so mean[0]; for the left it is number 9
        // and mean[8].
        auto at = [&](int k) { return mean[crank[k] - 1]; };
        EXPECT_GT(at(1), at(0));
        EXPECT_GT(at(1), at(2));
        EXPECT_GT(at(0), at(3));
        EXPECT_GT(at(2), at(3));
        EXPECT_LT(at(4), 0) << "up-stroke";
        EXPECT_GT(at(5), at(4)) << "rising again towards the top";
    }

    // In this older pair each unit has a mode of its own for its charge, unlike the newer pair,
    // which sends both under "battery".
    const auto right1 = h.of("battery", from);
    const auto left1 = h.of("battery2", from);
    ASSERT_FALSE(right1.empty());
    ASSERT_FALSE(left1.empty());
    for (const auto& b : {right1[0], left1[0]}) {
        const double level = numbers(b.kt).at(0);
        EXPECT_GT(level, 0);
        EXPECT_LT(level, 128) << "a plain charge";
    }
}

TEST(SimulatedHost, NewerPairReportsItsOtherBatteryAbove128AndSingleSendsNoPie) {
    HostHarness h;
    h.connect(deviceNamed("Vantorin_P").uid);
    h.run(3000);
    const auto levels = h.of("battery");
    ASSERT_EQ(levels.size(), 2u);
    // Both charges share one mode, and the side of 128 a value falls on says which unit it belongs
    // to.
    EXPECT_LT(numbers(levels[0].kt)[0], 128);
    EXPECT_GT(numbers(levels[1].kt)[0], 128);

    // A second harness keeps the pair's pies and messages out of the single unit's checks.
    HostHarness s;
    s.connect(deviceNamed("Vantorin_s").uid);
    s.run(5000);
    EXPECT_TRUE(s.of("pie").empty());
    ASSERT_FALSE(s.of("msg").empty());
    EXPECT_EQ(numbers(s.of("msg")[0].kt)[1], 50) << "no balance from one crank";
}

// Speed as the app works it out from two trainer samples with a 2096 mm wheel.
double appSpeed(const std::vector<double>& prev, const std::vector<double>& now) {
    // Wheel time counts 2048 ticks a second and starts again at 65536, every 32 s. From 65000 to
    // 1512 the difference is -63488, and adding 65536 gives the true 2048 ticks, one second.
    double dt = now[3] - prev[3];
    if (dt < 0) dt += 65536;
    // Two samples with the same time would divide by zero.
    if (dt == 0) return 0;
    // Revolutions times millimetres over ticks, scaled to km/h: 4 turns in 2048 ticks are 8384 mm
    // a second, about 30.2 km/h.
    return 2048 * 2096 * (now[2] - prev[2]) / dt / 1000000 * 3600;
}

TEST(SimulatedHost, TrainerAndHeartRateStreamsParse) {
    HostHarness h;
    h.connect(deviceNamed("Bre").uid);
    h.connect(deviceNamed("HR").uid);
    const double from = h.runtime.nowMs();
    h.run(60000);

    const auto samples = h.of("training", from);
    EXPECT_NEAR(static_cast<double>(samples.size()), 60, 1);
    EXPECT_EQ(h.of("otherRpm", from).size(), samples.size());
    std::vector<double> prev;
    bool wrapped = false;
    for (const auto& s : samples) {
        const auto v = numbers(s.kt);
        ASSERT_EQ(v.size(), 4u) << s.kt;
        EXPECT_GE(v[1], 0);
        EXPECT_GE(v[3], 0);
        EXPECT_LT(v[3], 65536);
        // Revolutions are sent as whole numbers, although the wheel may be partway through a turn.
        EXPECT_EQ(v[2], std::floor(v[2]));
        if (!prev.empty()) {
            EXPECT_GE(v[2], prev[2]);
            wrapped |= v[3] < prev[3];
            // The speed bounds also hold for the pair of samples on either side of a wrap, where a
            // missing correction would give a negative speed.
            const double speed = appSpeed(prev, v);
            EXPECT_GT(speed, 15) << s.kt;
            EXPECT_LT(speed, 50) << s.kt;
        }
        prev = v;
    }
    // The time wraps every 32 s, so a minute must contain a wrap; without one the correction would
    // go untested.
    EXPECT_TRUE(wrapped) << "a minute of wheel time passes 65536/2048 s";

    const auto hr = h.of("HR", from);
    EXPECT_NEAR(static_cast<double>(hr.size()), 60, 1);
    for (const auto& e : hr) {
        const auto v = numbers(e.kt);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_GT(v[0], 60);
        EXPECT_LT(v[0], 200);
    }
}

TEST(SimulatedHost, GpsFixesStopAtTheEndOfTheTrack) {
    for (const char* stop : {"GPS_end", "GPS_close"}) {
        SCOPED_TRACE(stop);
        HostHarness h;
        h.send("GPS_start");
        // Ten positions at one a second, with 100 ms to spare for the last.
        h.run(10100);
        const auto fixes = h.of("GPS");
        ASSERT_EQ(fixes.size(), 10u);
        for (const auto& f : fixes) {
            const auto fields = split(f.kt, ',');
            ASSERT_EQ(fields.size(), 4u);
            for (int i : {0, 1}) {
                const auto dot = fields[i].find('.');
                ASSERT_NE(dot, std::string::npos);
                EXPECT_EQ(fields[i].size() - dot - 1, 6u) << fields[i];
            }
            // Latitude, longitude, distance since the last position in km and speed in km/h. At 30
            // km/h a second covers 30 / 3600 = 0.0083 km, and the distance may differ from that by
            // a fifth.
            const auto v = numbers(f.kt);
            EXPECT_NEAR(v[0], 52.09, 0.02);
            EXPECT_NEAR(v[1], 5.12, 0.02);
            EXPECT_GT(v[3], 15);
            // About a second's worth of the reported speed.
            EXPECT_NEAR(v[2], v[3] / 3600, v[3] / 3600 * 0.2);
        }
        h.send(stop);
        // Five more positions would arrive in this time if the track went on.
        h.run(5000);
        EXPECT_EQ(h.of("GPS").size(), 10u);
        EXPECT_FALSE(h.host.gpsRunning());
    }
}

TEST(SimulatedHost, TrainerAnswersLoadCommandsOnlyWhenLinked) {
    HostHarness h;
    h.send("PWM", "35");
    h.send("ERG_SIM", "05C800");
    h.send("spindown", "B2");
    h.run(2000);
    EXPECT_TRUE(h.events.empty());
    // The level is kept although no trainer was there to answer.
    EXPECT_EQ(h.host.pwmLevel(), 35);

    h.connect(deviceNamed("Bre").uid);
    h.send("PWM", "35");
    h.run(300);
    ASSERT_EQ(h.of("PWM").size(), 1u);
    EXPECT_EQ(h.of("PWM")[0].kt, "35");
    EXPECT_EQ(h.host.trainerLoad().resistance, 35);

    // The two bytes after 05 are the watts, low byte first: C8 00 is 0x00C8, or 200. The answer
    // repeats the request's first byte between 80 and 01.
    h.send("ERG_SIM", "05C800");  // 200 W
    h.run(300);
    ASSERT_EQ(h.of("ERG_SIM").size(), 1u);
    EXPECT_EQ(h.of("ERG_SIM")[0].kt, "800501");
    h.run(15000);
    // The first 10 s let the rider's power settle on the target; the last 5 s are judged, within
    // 25 W.
    const double from = h.runtime.nowMs() - 5000;
    for (const auto& s : h.of("training", from)) EXPECT_NEAR(numbers(s.kt)[0], 200, 25);

    h.send("ERG_SIM", "11000000000000");
    h.run(300);
    EXPECT_EQ(h.of("ERG_SIM").back().kt, "801101");
    // A simulation request replaces the power target, so the trainer must no longer hold the 200
    // W.
    EXPECT_FALSE(h.host.trainerLoad().ergWatts.has_value());
}

// Drives the spin-down as the app's screen does, from the trainer speed it computes.
TEST(SimulatedHost, SpindownRunsToItsEnd) {
    HostHarness h;
    h.connect(deviceNamed("Bre").uid);
    // Status 1 and 4 wait for more than 45 km/h, 2 and 5 for less than 10, and 3 and 6 for the
    // trainer's answer. The second half starts on the answer to the first.
    int status = 1;
    std::vector<std::string> sent{"AB0101C20064", "A800"};
    for (const auto& c : sent) h.send("spindown", c);
    std::vector<double> prev;
    // Samples and answers are read from growing lists, and these counters mark how far the loop
    // has got, so each one is handled once.
    std::size_t seenTraining = h.of("training").size();
    std::size_t seenReplies = 0;
    bool done = false;
    // 60 frames a second for at most 180 s of simulated time, so a spin-down that stalls ends the
    // loop and fails on done.
    for (int frame = 0; frame < 60 * 180 && !done; ++frame) {
        h.run(1000.0 / 60);
        const auto samples = h.of("training");
        // Samples come once a second, so most frames bring none; -1 keeps those from moving the
        // status on. The previous sample is kept across frames.
        double speed = -1;
        for (; seenTraining < samples.size(); ++seenTraining) {
            const auto v = numbers(samples[seenTraining].kt);
            if (!prev.empty()) speed = appSpeed(prev, v);
            prev = v;
        }
        auto sendStep = [&](const std::string& c) {
            sent.push_back(c);
            h.send("spindown", c);
        };
        // The screen's per-frame steps and its answer handler.
        if (speed >= 0) {
            if (status == 1 && speed > 45) {
                status = 2;
            } else if (status == 2 && speed < 10) {
                sendStep("B2");
                status = 3;
            } else if (status == 4 && speed > 45) {
                sendStep("A81E");
                status = 5;
            } else if (status == 5 && speed < 10) {
                sendStep("B2");
                status = 6;
            }
        }
        const auto replies = h.of("spindown");
        for (; seenReplies < replies.size(); ++seenReplies) {
            const std::string r = replies[seenReplies].kt.substr(0, 4);
            // Status 6 has to be tested first: c200 is also the answer that starts the second
            // half, and at the end it would start that half again.
            if (status == 6 && (r == "c21e" || r == "c200")) {
                done = true;
            } else if (r == "c200") {
                sendStep("AB0401C20064");
                status = 4;
            } else {
                ADD_FAILURE() << "unexpected answer " << replies[seenReplies].kt;
            }
        }
    }
    EXPECT_TRUE(done) << "status " << status;
    // The log holds the two opening commands and the four the loop sent, so a step left out,
    // repeated or out of order shows here.
    EXPECT_EQ(sent, (std::vector<std::string>{"AB0101C20064", "A800", "B2", "AB0401C20064", "A81E",
                                              "B2"}));
    // The loop also accepts c200 as an end, but this trainer has to finish with c21e.
    EXPECT_EQ(h.of("spindown").back().kt.substr(0, 4), "c21e");
}

TEST(SimulatedHost, CrankCalibrationAnswersOnlyAPowerMeter) {
    HostHarness h;
    h.connect(deviceNamed("Bre").uid);
    h.send("crank");
    h.run(12000);
    EXPECT_TRUE(h.of("calibration").empty()) << "the screen times out";

    // A sound unit takes its offset; the faulty one rejects it.
    const std::pair<const char*, const char*> cases[] = {{"R_V", "00AA"}, {"Vantorin_s", "00EE"}};
    for (const auto& [device, prefix] : cases) {
        SCOPED_TRACE(device);
        // A new harness for each unit, so the replies counted below are its own.
        HostHarness unit;
        unit.connect(deviceNamed(device).uid);
        const double asked = unit.runtime.nowMs();
        unit.send("crank");
        unit.run(3000);
        const auto replies = unit.of("calibration");
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].kt.substr(0, 4), prefix);
        EXPECT_EQ(replies[0].kt.size(), 8u) << "the offset, two bytes";
        EXPECT_LT(replies[0].atMs - asked, 10000);
    }
}

TEST(SimulatedHost, FirmwareUpdateInstallsThePackage) {
    struct Case {
        std::string device;  // empty: nothing ever linked
        std::string result;
    };
    // The target is the side's device linked last, so a strap linked after it changes nothing.
    const Case cases[] = {
        {"Vantorin_P", "1"}, {"Bre", "1"}, {"HR", "0"}, {"Vantorin_s", "0"}, {"", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        HostHarness h;
        const bool trainer = c.device == "Bre";
        // The side chooses between trainer and power meter as the target; the strap belongs to
        // neither.
        h.send("modeSwitch", json(trainer ? 2 : 1));
        if (!c.device.empty()) h.connect(deviceNamed(c.device).uid);
        h.connect(deviceNamed("HR").uid);
        // Drops the links before the update starts, so the host has to remember which device was
        // in use.
        h.send("BLEClean");
        h.send("DFU");
        // The result is due between 7 and 9 s after the command, and the two runs check both ends.
        h.run(7000);
        EXPECT_TRUE(h.of("DFU").empty()) << "an update takes a while";
        h.run(2000);
        ASSERT_EQ(h.of("DFU").size(), 1u);
        EXPECT_EQ(h.of("DFU")[0].kt, c.result);
    }

    HostHarness h;
    h.send("modeSwitch", json(1));
    const SimDevice& pm = deviceNamed("Vantorin_P");
    h.connect(pm.uid);
    h.send("BLEClean");
    h.send("DFU");
    h.run(9000);
    // BLEClean dropped the link and versions are answered over a link, so the unit is linked again
    // before it is asked.
    h.connect(pm.uid);
    h.send("BLE_ver3");
    h.run(300);
    EXPECT_EQ(h.of("BLE_ver3").back().kt, "1.0.8");

    // A failed update leaves the version the unit had.
    const SimDevice& faulty = deviceNamed("Vantorin_s");
    // Goes on with the same host, where the pair was updated before; the unit linked last becomes
    // the target.
    h.connect(faulty.uid);
    h.send("BLEClean");
    h.send("DFU");
    h.run(9000);
    // Read from the host directly, which needs no link.
    EXPECT_EQ(h.host.firmwareOf(faulty.uid), faulty.firmware);
}

TEST(SimulatedHost, SmallCommands) {
    HostHarness h;
    h.send("app_ver");
    ASSERT_EQ(h.of("app_ver").size(), 1u);
    EXPECT_EQ(h.of("app_ver")[0].kt, std::string("v") + SPOKEWISE_VERSION);

    h.send("language", json::array({"Message", "Uploading"}));
    EXPECT_EQ(h.host.languageTexts(), (std::vector<std::string>{"Message", "Uploading"}));
    // A shorter list replaces the earlier one completely; the second text must not survive.
    h.send("language", json::array({"Nachricht"}));
    EXPECT_EQ(h.host.languageTexts(), std::vector<std::string>{"Nachricht"});

    h.send("modeSwitch", json(2));
    EXPECT_EQ(h.host.modeSwitch(), 2);

    // allback returns its argument as the command's result and sends no event.
    EXPECT_EQ(h.host.command("allback", json("ping")), json("ping"));
    EXPECT_TRUE(h.host.command("noSuchMode", json("x")).is_null());
    h.run(2000);
    EXPECT_EQ(h.events.size(), 1u) << "only app_ver answered";
    // Every command sent here is logged in order, the unknown one included: app_ver, language
    // twice, modeSwitch, allback and noSuchMode.
    ASSERT_EQ(h.host.commands().size(), 6u);
    EXPECT_EQ(h.host.commands().back().mode, "noSuchMode");
}

}  // namespace
}  // namespace sw::test
