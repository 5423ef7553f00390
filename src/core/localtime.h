// A local date-time record and its conversions in the process time zone (TZ).
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace sw {

struct LocalTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;
    int hour = 0;  // 0..23
    int min = 0;
    int sec = 0;
    int wday = 5;  // 1 = Sunday
    int yday = 1;  // 1..366
    bool isdst = false;
};

LocalTime toLocalTime(std::int64_t epochSeconds);
// mktime semantics: out-of-range fields (a day of -20) are normalised by the calendar.
std::int64_t fromLocalTime(const LocalTime& t);

// A point in time and whether daylight-saving time is in force at it.
struct ZonedInstant {
    std::int64_t at = 0;
    bool isdst = false;
    bool operator==(const ZonedInstant&) const = default;
};
// The one instant whose local time is `t` (its daylight-saving flag aside), when the zone's
// offset and flag are the same from a day before it to a day after, so that no other instant
// has that local time; found by calendar arithmetic and localtime_r, without mktime, which
// reads the zone's file again on every call. Nullopt near a change of offset, for a field
// out of its range or a time the system cannot convert.
std::optional<ZonedInstant> steadyLocalInstant(const LocalTime& t);

// steadyLocalInstant for many local times that lie near one another, as the rides of a list
// do, with the same results. It keeps the span of instants around those it found in which the
// offset and flag are the same, and finds a time whose day before and after lie in the span by
// arithmetic alone. That a span has one offset throughout rests on what steadyLocalInstant
// rests on: an offset does not change and change back within a day. For one zone (one tzset).
class SteadyLocalTimes {
public:
    std::optional<ZonedInstant> instant(const LocalTime& t);

private:
    // Empty while m_from > m_to.
    std::int64_t m_from = 0, m_to = -1;
    std::int64_t m_offset = 0;
    bool m_isdst = false;
};

// The fourteen-digit time stamp: year, then month, day, hour, minute, second as two digits.
std::string returnTime(const LocalTime& t);

nlohmann::json toJson(const LocalTime& t);
// Missing or non-numeric members take their defaults.
LocalTime localTimeFromJson(const nlohmann::json& j);
// The numeric member `key` of a stored date-time record (`year` .. `yday`); null for others.
int LocalTime::*localTimeMember(std::string_view key);
// A stored number as a member's value: nullopt past a billion, which no date has.
inline std::optional<int> localTimeNumber(double stored) {
    if (!(std::fabs(stored) <= 1e9)) return std::nullopt;
    return static_cast<int>(stored);
}

}  // namespace sw
