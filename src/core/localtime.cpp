#include "core/localtime.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <utility>

namespace sw {

LocalTime toLocalTime(std::int64_t epochSeconds) {
    const std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1,  tm.tm_mday,     tm.tm_hour,     tm.tm_min,
                     tm.tm_sec,         tm.tm_wday + 1, tm.tm_yday + 1, tm.tm_isdst > 0};
}

std::int64_t fromLocalTime(const LocalTime& t) {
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

int* localTimeField(LocalTime& t, std::string_view key) {
    for (const auto& [name, field] : kFields)
        if (key == name) return &(t.*field);
    return nullptr;
}

std::optional<int> localTimeNumber(double stored) {
    if (!(std::fabs(stored) <= 1e9)) return std::nullopt;
    return static_cast<int>(stored);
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
