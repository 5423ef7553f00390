#include "core/ridedate.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

// Twelve-hour clock: midnight and noon both read 12, the half of the day gives a.m or p.m.
TEST(RideDate, DateTextsOnATwelveHourClock) {
    const struct {
        const char* stamp;
        const char* text;
        const char* shortText;
    } cases[] = {
        {"20190314162205", "2019/03/14   4:22  p.m", "19/03/14   4:22  p.m"},
        {"20190314001000", "2019/03/14   12:10  a.m", "19/03/14   12:10  a.m"},
        {"20190314090500", "2019/03/14   9:05  a.m", "19/03/14   9:05  a.m"},
        {"20190314120500", "2019/03/14   12:05  p.m", "19/03/14   12:05  p.m"},
        {"20190314123000", "2019/03/14   12:30  p.m", "19/03/14   12:30  p.m"},
        {"20191231235959", "2019/12/31   11:59  p.m", "19/12/31   11:59  p.m"},
        {"20190314115959", "2019/03/14   11:59  a.m", "19/03/14   11:59  a.m"},
        // Damaged records show their stamp as stored.
        {"", "", ""},
        {"2019031416220", "2019031416220", "2019031416220"},
        {"2019-03-14 16:22", "2019-03-14 16:22", "2019-03-14 16:22"},
        {"2019031416220x", "2019031416220x", "2019031416220x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stamp);
        EXPECT_EQ(rideDateText(c.stamp), c.text);
        EXPECT_EQ(shortRideDateText(c.stamp), c.shortText);
    }
}

}  // namespace
}  // namespace sw
