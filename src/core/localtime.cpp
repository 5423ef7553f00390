#include "core/localtime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>

namespace sw {

namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;

// The seconds from the epoch to `t` read as UTC; nullopt for a field out of its range, which
// only mktime normalises.
std::optional<std::int64_t> civilSeconds(const LocalTime& t) {
    using namespace std::chrono;
    // Years well inside what both the calendar types and time_t hold.
    if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 ||
        t.hour < 0 || t.hour > 23 || t.min < 0 || t.min > 59 || t.sec < 0 || t.sec > 59)
        return std::nullopt;
    const year_month_day date{year{t.year}, month{static_cast<unsigned>(t.month)},
                              day{static_cast<unsigned>(t.day)}};
    if (!date.ok()) return std::nullopt;
    return std::int64_t{sys_days(date).time_since_epoch().count()} * kDay + t.hour * 3600 +
           t.min * 60 + t.sec;
}

bool localAt(std::int64_t at, std::tm& tm) {
    const std::time_t t = static_cast<std::time_t>(at);
    return localtime_r(&t, &tm) != nullptr;
}

bool sameZoneState(const std::tm& a, const std::tm& b) {
    return a.tm_gmtoff == b.tm_gmtoff && (a.tm_isdst > 0) == (b.tm_isdst > 0);
}

}  // namespace

LocalTime toLocalTime(std::int64_t epochSeconds) {
    const std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1,  tm.tm_mday,     tm.tm_hour,     tm.tm_min,
                     tm.tm_sec,         tm.tm_wday + 1, tm.tm_yday + 1, tm.tm_isdst > 0};
}

std::optional<ZonedInstant> steadyLocalInstant(const LocalTime& t) {
    const auto civil = civilSeconds(t);
    if (!civil) return std::nullopt;
    // The offset at the civil time read as UTC is a first guess, corrected once.
    std::tm local{};
    if (!localAt(*civil, local)) return std::nullopt;
    std::int64_t at = *civil - local.tm_gmtoff;
    if (!localAt(at, local)) return std::nullopt;
    if (*civil - local.tm_gmtoff != at) {
        at = *civil - local.tm_gmtoff;
        if (!localAt(at, local)) return std::nullopt;
    }
    if (local.tm_year != t.year - 1900 || local.tm_mon != t.month - 1 || local.tm_mday != t.day ||
        local.tm_hour != t.hour || local.tm_min != t.min || local.tm_sec != t.sec)
        return std::nullopt;
    std::tm before{}, after{};
    if (!localAt(at - kDay, before) || !localAt(at + kDay, after) ||
        !sameZoneState(before, local) || !sameZoneState(after, local))
        return std::nullopt;
    return ZonedInstant{at, local.tm_isdst > 0};
}

std::optional<ZonedInstant> SteadyLocalTimes::instant(const LocalTime& t) {
    const auto civil = civilSeconds(t);
    if (!civil) return std::nullopt;
    if (const std::int64_t at = *civil - m_offset; m_from <= at - kDay && at + kDay <= m_to)
        return ZonedInstant{at, m_isdst};
    const auto found = steadyLocalInstant(t);
    if (!found) return found;
    // Its offset and flag hold from a day before it to a day after: the span grows by that
    // when they share an instant, which gives them the same offset and flag, else starts
    // again there.
    const std::int64_t from = found->at - kDay, to = found->at + kDay;
    const bool joins = m_from <= m_to && from <= m_to && m_from <= to;
    m_from = joins ? std::min(m_from, from) : from;
    m_to = joins ? std::max(m_to, to) : to;
    m_offset = *civil - found->at;
    m_isdst = found->isdst;
    return found;
}

std::int64_t fromLocalTime(const LocalTime& t) {
    // Away from a change of offset mktime finds the same one instant.
    if (const auto steady = steadyLocalInstant(t); steady && steady->isdst == t.isdst)
        return steady->at;
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.min;
    tm.tm_sec = t.sec;
    tm.tm_isdst = t.isdst ? 1 : 0;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

std::string returnTime(const LocalTime& t) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour,
                  t.min, t.sec);
    return buffer;
}

nlohmann::json toJson(const LocalTime& t) {
    return {{"year", t.year}, {"month", t.month}, {"day", t.day},
            {"hour", t.hour}, {"min", t.min},     {"sec", t.sec},
            {"wday", t.wday}, {"yday", t.yday},   {"isdst", t.isdst}};
}

namespace {

constexpr std::pair<std::string_view, int LocalTime::*> kFields[] = {
    {"year", &LocalTime::year}, {"month", &LocalTime::month}, {"day", &LocalTime::day},
    {"hour", &LocalTime::hour}, {"min", &LocalTime::min},     {"sec", &LocalTime::sec},
    {"wday", &LocalTime::wday}, {"yday", &LocalTime::yday},
};

}  // namespace

int LocalTime::*localTimeMember(std::string_view key) {
    // The first byte first: this runs for every member of every date table read by key.
    for (const auto& [name, field] : kFields)
        if (!key.empty() && key[0] == name[0] && key == name) return field;
    return nullptr;
}

LocalTime localTimeFromJson(const nlohmann::json& j) {
    LocalTime t;
    if (!j.is_object()) return t;
    for (const auto& [key, field] : kFields) {
        const auto it = j.find(key);
        if (it == j.end() || !it->is_number()) continue;
        if (const auto number = localTimeNumber(it->get<double>())) t.*field = *number;
    }
    const auto dst = j.find("isdst");
    t.isdst = dst != j.end() && dst->is_boolean() && dst->get<bool>();
    return t;
}

}  // namespace sw
