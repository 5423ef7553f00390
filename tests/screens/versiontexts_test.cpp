/*
 * Checks the version texts shown for a crank pair, a single unit, a trainer and no device at all.
 * Shared context constants describe the device; a test passes one as it is or takes a copy with
 * another firmware for the other unit. No fixture is needed, since each expected text follows from
 * the arguments alone.
 */
#include "screens/versiontexts.h"

#include <gtest/gtest.h>

namespace sw::test {
namespace {

const VersionContext kOlderPair{"van", "0", false, false};
const VersionContext kNewerPair{"vantorin", "0", false, false};
const VersionContext kNewerSingle{"vantorin", "0", true, false};
const VersionContext kTrainer{"bre", "0", false, true};
const VersionContext kNothing{"", "0", false, false};

// Takes the context by value, so the shared constant stays as it was for the other cases.
VersionContext withOther(VersionContext c, const std::string& other) {
    c.otherFW = other;
    return c;
}

TEST(VersionTexts, FirmwareRowBySideAndPair) {
    struct Case {
        const char* label;
        std::string fw;
        VersionContext context;
        std::string want;
    };
    const Case cases[] = {
        {"older pair before extend: nothing after L", "0123", kOlderPair, "R123 / L"},
        {"older pair, left unit 1123 from extend", "0123", withOther(kOlderPair, "1123"),
         "R123 / L123"},
        {"newer pair before extend: R0 and two dots", "107", kNewerPair, "R0.. / L1.0.7"},
        {"newer pair, other unit 1.0.7", "107", withOther(kNewerPair, "1.0.7"), "R1.0.7 / L1.0.7"},
        {"newer single unit", "107", withOther(kNewerSingle, "1.0.7"), "1.0.7"},
        {"trainer: as normalised", "8001a20bcd", kTrainer, "8001a20bcd"},
        {"no device matched", "", kNothing, "R / L"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(firmwareText(c.fw, c.context), c.want);
    }
    // The trainer flag outweighs the kind: without it the same "107" would read "R0.. / L1.0.7".
    VersionContext trainerWithCrankKind = kNewerPair;
    trainerWithCrankKind.trainer = true;
    EXPECT_EQ(firmwareText("107", trainerWithCrankKind), "107");
    EXPECT_EQ(initialFirmwareText(false), "R0 / L0");
    EXPECT_EQ(initialFirmwareText(true), "0");
}

TEST(VersionTexts, HardwareRowAndPackagedLine) {
    EXPECT_EQ(hardwareText("H201", kOlderPair), "201");
    EXPECT_EQ(hardwareText("2.1.0", kNewerPair), "2.1.0");
    EXPECT_EQ(hardwareText("0200001120210", kTrainer), "0200001120210");
    // With no device matched the given text is dropped, not passed through.
    EXPECT_EQ(hardwareText("A", kNothing), "");

    EXPECT_EQ(packagedFirmwareText("0123", "8001a20bcd", kOlderPair), "Vantorin Firmware : 123");
    EXPECT_EQ(packagedFirmwareText("108", "8001a20bcd", kNewerPair), "Vantorin Firmware : 1.0.8");
    // Without a package for the side the line is empty, not a bare "Firmware :".
    EXPECT_EQ(packagedFirmwareText("", "8001a20bcd", kNewerPair), "");
    EXPECT_EQ(packagedFirmwareText("", "", kNothing), "");
    // A trainer takes the second argument and a pair the first, so a filled first one doesn't help
    // here.
    EXPECT_EQ(packagedFirmwareText("108", "", kTrainer), "");
    EXPECT_EQ(packagedFirmwareText("108", "8001a20bcd", kTrainer),
              "Brennaloft Firmware : 8001a20bcd");
}

TEST(VersionTexts, CharactersCountFromOne) {
    // Both ends are included: 2 to 4 gives the second, third and fourth characters. A shorter text
    // gives what it has, down to nothing.
    EXPECT_EQ(characters("abcdef", 2, 4), "bcd");
    EXPECT_EQ(characters("ab", 2, 4), "b");
    EXPECT_EQ(characters("a", 2, 4), "");
}

}  // namespace
}  // namespace sw::test
