/*
 * Checks the conversions between numbers, times and text: shortest decimal form, flooring to a
 * step, strict parsing, splitting and clock texts. The tests share no state; most walk a table of
 * inputs, and SCOPED_TRACE names the failing row. Floored values are compared as formatted text,
 * which keeps binary rounding noise out of the expectations.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/localtime.h"

namespace sw {
namespace {

TEST(Numbers, ShortestFormWithFourteenDigits) {
    // The sum 0.1 + 0.2 is 0.30000000000000004 as a double and reads 0.3 at fourteen digits; 1e15
    // has sixteen digits, so it takes the exponent form.
    const struct {
        double value;
        const char* text;
    } cases[] = {{15, "15"},     {15.0, "15"},    {182.11, "182.11"},
                 {0, "0"},       {-0.0, "0"},     {0.1 + 0.2, "0.3"},
                 {-5.5, "-5.5"}, {1e15, "1e+15"}, {123456.789, "123456.789"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatNumber(c.value), c.text);
    }
}

TEST(Numbers, BroughtDownToAStepNeverRounded) {
    // Flooring goes towards minus infinity: -0.05 at step 0.1 gives -0.1, and 182.1165 gives
    // 182.11 where rounding would give 182.12.
    const struct {
        double value, step;
        const char* text;
    } cases[] = {{15.0912, 0.1, "15"},    {182.1165, 0.01, "182.11"}, {20.0019, 0.1, "20"},
                 {0.91055, 0.01, "0.91"}, {-0.05, 0.1, "-0.1"},       {540.2412, 0.01, "540.24"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatNumber(floorTo(c.value, c.step)), c.text);
    }
    // Applied every frame to a live value, it must not wear the value down.
    double speed = 32.19;
    for (int frame = 0; frame < 1000; ++frame) speed = floorTo(speed, 0.01);
    EXPECT_EQ(formatNumber(speed), "32.19");
}

TEST(Numbers, TextsThatAreNotFiniteNumbersAreRejected) {
    EXPECT_EQ(toNumber("12.5"), 12.5);
    EXPECT_EQ(toNumber(" -3 "), -3);
    EXPECT_EQ(toNumber("0x10"), 16);
    // One stray character voids the whole text, and 1e999 is refused because it overflows a
    // double.
    for (const char* bad : {"", " ", "abc", "1,2", "nan", "inf", "-infinity", "1e999", "12a"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(toNumber(bad), std::nullopt);
    }
}

TEST(Numbers, SplitKeepsEmptyPieces) {
    using V = std::vector<std::string>;
    EXPECT_EQ(split("1,2,,4", ','), (V{"1", "2", "", "4"}));
    EXPECT_EQ(split("abc", ','), V{"abc"});
    EXPECT_EQ(split("", ','), V{""});
    EXPECT_EQ(split("a,", ','), (V{"a", ""}));
    V into{"x"};
    EXPECT_EQ(split("1-2", '-', into), (V{"x", "1", "2"}));
}

TEST(Numbers, TimeTextAndStamps) {
    EXPECT_EQ(timeText(3725), "1:02:05");
    EXPECT_EQ(timeText(59), "0:00:59");
    EXPECT_EQ(timeText(36000), "10:00:00");
    EXPECT_EQ(timeText(0.9), "0:00:00");
    // The largest accepted whole second is 2^53 - 1; 2^53 itself already gives dashes.
    EXPECT_EQ(timeText(0x1p53 - 1), "2501999792983:36:31");
    // Damaged rides: no conversion out of range, no made-up time.
    for (const double damaged : {1e20, 0x1p53, -1.0, -0.5, std::nan(""), -HUGE_VAL, HUGE_VAL})
        EXPECT_EQ(timeText(damaged), "---") << damaged;
    EXPECT_EQ(returnTime({2016, 1, 5, 9, 3, 7}), "20160105090307");
    EXPECT_EQ(returnTime({2019, 12, 31, 23, 59, 59}), "20191231235959");
    EXPECT_EQ(returnTime({2020, 3, 1, 0, 0, 0}), "20200301000000");
}

}  // namespace
}  // namespace sw
