#include "core/remembereddevices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "corefixture.h"

namespace sw {
namespace {

using corefx::CoreHarness;

const RememberedDevice kCrank{"VanPM_0001", "u1", "b"};
const RememberedDevice kStrap{"HRBand_3A91", "u2", "h"};
const RememberedDevice kTrainer{"Brennaloft", "u3", "t"};

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> connects(const CoreHarness& h) {
    std::vector<std::string> uids;
    for (const auto& c : h.host.sent)
        if (c.mode == "BLE_newConnant") uids.push_back(c.text->get<std::string>());
    return uids;
}

std::string scanOf(const std::vector<RememberedDevice>& devices) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& d : devices)
        list.push_back({{"name", d.name}, {"rssi", -60}, {"uid", d.uid}, {"dType", d.type}});
    return list.dump();
}

// Each side keeps the last device of each of its types, linked on that side; the file is
// saved only when that changes.
TEST(RememberedDevices, LinksOnASideAreRememberedForIt) {
    CoreHarness h;
    h.state.nowMenu = 1;
    h.event("BELConnant", "ON,VanPM_0001,u1,b");
    h.event("BELConnant", "ON,HRBand_3A91,u2,h");
    h.event("BELConnant", "ON,Brennaloft,u3,t");  // no device of this side
    h.state.nowMenu = 2;
    h.event("BELConnant", "ON,Brennaloft,u3,t");
    h.event("BELConnant", "ON,HRBand_9,u9,h");
    h.event("BELConnant", "ON,HRBand_3A91,u2,h");  // the last strap of the side wins
    const RememberedDevices want{{1, {kCrank, kStrap}}, {2, {kTrainer, kStrap}}};
    EXPECT_EQ(loadRememberedDevices(h.storage), want);
    EXPECT_EQ(decodeRememberedDevices(encodeRememberedDevices(want)), want);
}

// What is not a device of a side's type is left out; a file that cannot be read is none.
TEST(RememberedDevices, BadContentIsIgnored) {
    struct Case {
        const char* bytes;
        RememberedDevices devices;
    };
    const Case cases[] = {
        {"", {}},
        {"not json", {}},
        {"[1, 2]", {}},
        {"{\"powerMeter\": 5, \"trainer\": {\"t\": 1}}", {}},
        {"{\"powerMeter\": [7, null, {\"uid\": 3}, {\"name\": \"x\", \"uid\": \"u5\", \"type\": "
         "\"t\"},"
         " {\"name\": \"VanPM_0001\", \"uid\": \"u1\", \"type\": \"b\"},"
         " {\"name\": \"other\", \"uid\": \"u7\", \"type\": \"b\"}, {\"uid\": \"\", \"type\": "
         "\"h\"}]}",
         {{1, {kCrank}}}},
        {"{\"trainer\": [{\"name\": \"Brennaloft\", \"uid\": \"u3\", \"type\": \"t\", \"x\": []}]}",
         {{2, {kTrainer}}}},
        {"{\"powerMeter\": [{\"name\": \"VanPM_0001\", \"uid\": \"u1\", \"type\": \"b\"}", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        CoreHarness h;
        writeFile(h.storage.pathOf(kRememberedDevicesFile), c.bytes);
        EXPECT_EQ(loadRememberedDevices(h.storage), c.devices);
        // Linking them again asks for no more than what was read.
        linkRememberedDevices(h.ctx, 1);
        h.event("BLE_table", scanOf({kCrank, kStrap, kTrainer}));
        const bool crank = c.devices.count(1) > 0;
        EXPECT_EQ(connects(h), crank ? std::vector<std::string>{"u1"} : std::vector<std::string>{});
    }
    // A folder where the file would be.
    CoreHarness h;
    std::filesystem::create_directory(h.storage.pathOf(kRememberedDevicesFile));
    EXPECT_TRUE(loadRememberedDevices(h.storage).empty());
    h.state.nowMenu = 1;
    h.event("BELConnant", "ON,VanPM_0001,u1,b");
    EXPECT_EQ(h.state.blueUid, "u1");
}

// The side's devices are looked for in a scan and linked as it finds them, on whatever page;
// one already linked, or whose type is linked by then, is not.
TEST(RememberedDevices, TheSidesDevicesAreLinkedAgainWhenInRange) {
    CoreHarness h;
    writeFile(h.storage.pathOf(kRememberedDevicesFile),
              encodeRememberedDevices({{1, {kCrank, kStrap}}, {2, {kTrainer, kStrap}}}).dump());
    h.state.nowPage = "mainMenu";
    linkRememberedDevices(h.ctx, 1);
    EXPECT_EQ(h.host.modes(), std::vector<std::string>{"BLEScan"});
    h.event("BLE_table", scanOf({kTrainer, kStrap}));
    EXPECT_EQ(connects(h), std::vector<std::string>{"u2"});
    h.event("BLE_table", scanOf({kTrainer, kStrap}));
    EXPECT_EQ(connects(h), std::vector<std::string>{"u2"}) << "asked once";
    h.event("BELConnant", "ON,OtherPM_1,u8,b");  // the rider linked another crank meanwhile
    h.event("BLE_table", scanOf({kCrank}));
    EXPECT_EQ(connects(h), std::vector<std::string>{"u2"});

    // Nothing remembered for a side: no scan.
    h.host.sent.clear();
    linkRememberedDevices(h.ctx, 0);
    EXPECT_TRUE(h.host.sent.empty());
}

}  // namespace
}  // namespace sw
