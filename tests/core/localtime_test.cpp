#include "core/localtime.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/storedrides.h"
#include "ridefixture.h"

namespace sw {
namespace {

using ridefx::at;

// What the conversions always were: mktime with the record's own flag, and with the flag
// the calendar gives the instant it found when that differs.
std::int64_t mktimeWith(const LocalTime& t, bool isdst) {
    std::tm tm{.tm_sec = t.sec,
               .tm_min = t.min,
               .tm_hour = t.hour,
               .tm_mday = t.day,
               .tm_mon = t.month - 1,
               .tm_year = t.year - 1900,
               .tm_wday = 0,
               .tm_yday = 0,
               .tm_isdst = isdst ? 1 : 0,
               .tm_gmtoff = 0,
               .tm_zone = nullptr};
    return std::mktime(&tm);
}

// Whether both conversions of `t` give what mktime gives; a failure names the time.
bool asMktime(const LocalTime& t) {
    const std::int64_t withOwnFlag = mktimeWith(t, t.isdst);
    const bool calendarDst = toLocalTime(withOwnFlag).isdst;
    const std::int64_t withCalendarDst =
        calendarDst == t.isdst ? withOwnFlag : mktimeWith(t, calendarDst);
    const bool same =
        fromLocalTime(t) == withOwnFlag && instantWithCalendarDst(t) == withCalendarDst;
    if (!same) ADD_FAILURE() << returnTime(t) << (t.isdst ? " dst" : "");
    return same;
}

// Every hour (and the half hours, and the last second of each) of the years around a zone's
// odd changes, with both flags: the conversions give exactly what mktime gives, and mostly
// without it. SteadyLocalTimes finds what steadyLocalInstant finds, fed them in order (its span
// grows up to each change) and each with the one half the sweep later (its span keeps
// starting again across changes). Zones without daylight saving are
// sampled on fewer days, since mktime searches years for an instant with the flag set before it
// gives up.
TEST(LocalTime, ConversionsGiveWhatMktimeGives) {
    const struct {
        const char* zone;
        int firstYear, lastYear, dayStep;
    } zones[] = {
        {"Europe/Berlin", 2019, 2021, 1},
        {"Australia/Lord_Howe", 2019, 2020, 1},  // half an hour of daylight saving
        {"Pacific/Apia", 2011, 2012, 1},         // skipped the 30th of December 2011
        {"America/Sao_Paulo", 2018, 2019, 1},    // changed at midnight, and stopped in 2019
        {"Asia/Kolkata", 2019, 2020, 29},        // half an hour off UTC, no daylight saving
        {"UTC", 2019, 2020, 11},
    };
    for (const auto& z : zones) {
        SCOPED_TRACE(z.zone);
        ASSERT_TRUE(std::filesystem::exists(std::string("/usr/share/zoneinfo/") + z.zone))
            << "tzdata is installed";
        ridefx::ScopedTimeZone zone(z.zone);
        int steady = 0, all = 0;
        SteadyLocalTimes forward, across;
        std::vector<std::pair<LocalTime, std::optional<ZonedInstant>>> found;
        for (int year = z.firstYear; year <= z.lastYear; ++year)
            for (int month = 1; month <= 12; ++month)
                for (int day = 1; day <= 31; day += z.dayStep)
                    for (int hour = 0; hour < 24; ++hour)
                        for (const auto& [min, sec] : {std::pair{0, 0}, {30, 0}, {59, 59}})
                            for (const bool isdst : {false, true}) {
                                const LocalTime t = at(year, month, day, hour, min, sec, isdst);
                                if (!asMktime(t)) return;
                                found.emplace_back(t, steadyLocalInstant(t));
                                steady += found.back().second.has_value();
                                ++all;
                                ASSERT_EQ(forward.instant(t), found.back().second) << returnTime(t);
                            }
        EXPECT_GT(steady, all * 4 / 10) << "most local times are far from any change";
        for (std::size_t i = 0; i < found.size(); ++i) {
            const auto& [t, instant] = found[i / 2 + (i % 2) * (found.size() / 2)];
            ASSERT_EQ(across.instant(t), instant) << returnTime(t);
        }
    }
}

// Fields out of range are normalised as mktime normalises them; a local time in a gap has
// no instant of its own.
TEST(LocalTime, FieldsOutOfRangeAndGapsAreLeftToMktime) {
    ridefx::ScopedTimeZone zone("Europe/Berlin");
    const LocalTime cases[] = {
        at(2026, 3, -20, 9, 30, 0), at(2026, 3, 0, 9, 30, 0),  at(2026, 13, 1, 9, 30, 0),
        at(2026, 0, 1, 9, 30, 0),   at(2026, 3, 1, 24, 0, 0),  at(2026, 3, 1, -1, 0, 0),
        at(2026, 3, 1, 9, 60, 0),   at(2026, 3, 1, 9, 30, 60), at(2026, 3, 1, 9, 30, -5),
        at(2026, 2, 29, 12, 0, 0),  at(2024, 2, 30, 12, 0, 0), at(2026, 4, 31, 12, 0, 0),
        at(0, 6, 1, 12, 0, 0),      at(10000, 6, 1, 12, 0, 0), at(2026, 3, 29, 2, 30, 0),
    };
    for (LocalTime t : cases) {
        for (const bool isdst : {false, true}) {
            t.isdst = isdst;
            EXPECT_FALSE(steadyLocalInstant(t)) << returnTime(t);
            asMktime(t);
        }
    }
}

}  // namespace
}  // namespace sw
