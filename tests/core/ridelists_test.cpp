/*
 * Checks the lists of stored rides in a settings document: counting them, reading or removing one
 * by its position, and asking whether a date is already stored. The two kinds of ride live in
 * separate members, `myRecord` and `myTrainRecord`, and removing from one must leave the other
 * alone. Positions start at 1, and damaged data reads as no ride rather than as an error.
 */
#include "core/ridelists.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

nlohmann::json ride(const char* date) {
    return {{"date", date}, {"time", 60}};
}

TEST(RideLists, ReadAndRemoveByPositionFromOneList) {
    SettingsDocument doc = nlohmann::json{{"myRecord", {ride("3"), ride("2"), ride("1")}},
                                          {"myTrainRecord", {ride("t1")}}};
    EXPECT_EQ(rideCount(doc, RideKind::PowerMeter), 3u);
    EXPECT_EQ(rideRecordAt(doc, RideKind::PowerMeter, 1).date, "3");
    EXPECT_EQ(rideRecordAt(doc, RideKind::Trainer, 1).date, "t1");
    // The list holds three rides, so 1 to 3 are valid and 0 and 4 are the nearest misses. A miss
    // reads as an empty record and removes nothing.
    for (const int outside : {0, 4, -1}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(rideRecordAt(doc, RideKind::PowerMeter, outside).date, "");
        EXPECT_FALSE(removeRideRecord(doc, RideKind::PowerMeter, outside));
    }

    ASSERT_TRUE(removeRideRecord(doc, RideKind::PowerMeter, 1));
    const auto left = rideRecords(doc, RideKind::PowerMeter);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].date, "2");
    EXPECT_EQ(left[1].date, "1");
    EXPECT_EQ(doc.member("myTrainRecord").size(), 1u) << "the other list is untouched";
    EXPECT_EQ(doc.member("myRecord")[0], ride("2")) << "the others are kept as stored";
}

TEST(RideLists, DamagedListsHoldNoRidesAndStayAsTheyAre) {
    SettingsDocument doc =
        nlohmann::json{{"myRecord", "not a list"}, {"myTrainRecord", {42, ride("t")}}};
    EXPECT_TRUE(rideRecords(doc, RideKind::PowerMeter).empty());
    EXPECT_FALSE(removeRideRecord(doc, RideKind::PowerMeter, 1));
    EXPECT_EQ(doc.member("myRecord"), "not a list");
    EXPECT_EQ(rideRecordAt(doc, RideKind::Trainer, 1).date, "") << "a number is no record";
    // The number still takes up position 1, so the ride behind it is at 2: positions count stored
    // entries, not readable rides.
    EXPECT_EQ(rideRecordAt(doc, RideKind::Trainer, 2).date, "t");
    EXPECT_TRUE(rideRecords(nlohmann::json("no document"), RideKind::Trainer).empty());
}

TEST(RideLists, StampStoredLooksAtBothLists) {
    const SettingsDocument doc =
        nlohmann::json{{"myRecord", {ride("20240601100000")}},
                       {"myTrainRecord", {42, {{"date", 20240601100500}}}}};
    EXPECT_TRUE(stampStored(doc, "20240601100000"));
    EXPECT_TRUE(stampStored(doc, "20240601100500")) << "a number date reads as its digits";
    EXPECT_FALSE(stampStored(doc, "20240601100001"));
    EXPECT_FALSE(stampStored(SettingsDocument(), "20240601100000"));
}

}  // namespace
}  // namespace sw
