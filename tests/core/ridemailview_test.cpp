#include "core/ridemailview.h"

#include <gtest/gtest.h>

#include "corefixture.h"

namespace sw {
namespace {

// The view of a mailed file is a copy of the ride that has that file, from either history,
// with the unit switch and the language shown; a file of no stored ride has none.
TEST(RideMailView, FindsTheStoredRideOfTheFileInEitherList) {
    AppState s;
    s.decoded.set("myRecord", {{{"date", "20240301110000"}, {"time", 30}}});
    s.decoded.set("myTrainRecord", {{{"date", "20240302110000"}, {"time", 45}}, {{"time", 9}}});
    s.decoded["switchKmMi"] = 2;
    s.lang.initial("de");

    const auto power = rideMailView(s, "20240301110000.csv");
    ASSERT_TRUE(power);
    EXPECT_EQ(power->record.time, 30);
    EXPECT_TRUE(power->miles);
    EXPECT_EQ(power->lang.text("MAIL_DATE"), "Datum: ");
    const auto trainer = rideMailView(s, "20240302110000.csv");
    ASSERT_TRUE(trainer);
    EXPECT_EQ(trainer->record.time, 45);
    for (const char* file : {"20240303110000.csv", "", ".csv", "20240301110000.fit"}) {
        SCOPED_TRACE(file);
        EXPECT_FALSE(rideMailView(s, file));
    }
}

}  // namespace
}  // namespace sw
