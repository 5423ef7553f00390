// Helpers of the ride summary, overview and ride control tests: a process time zone set for
// one test and put back afterwards, and local date-time records written in one line.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "core/localtime.h"

namespace sw::ridefx {

// Sets TZ (a zone name or a POSIX rule) for the life of the object.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const std::string& zone) {
        if (const char* old = std::getenv("TZ")) m_old = old;
        ::setenv("TZ", zone.c_str(), 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (m_old)
            ::setenv("TZ", m_old->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> m_old;
};

inline LocalTime at(int year, int month, int day, int hour, int min, int sec, bool isdst = false) {
    LocalTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.min = min;
    t.sec = sec;
    t.isdst = isdst;
    return t;
}

}  // namespace sw::ridefx
