/*
 * Sorts a date table's key once, so the reader can store its value without comparing names again.
 */
#include "core/recordmembers.h"

namespace sw {

DateTableReader::Member DateTableReader::memberNamed(std::string_view key) {
    const auto field = localTimeMember(key);
    const bool datePart =
        field == &LocalTime::year || field == &LocalTime::month || field == &LocalTime::day;
    return {field, key == "isdst", datePart};
}

}  // namespace sw
