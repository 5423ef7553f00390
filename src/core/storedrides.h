// A history list as the app holds it: each stored ride as the bytes the document encoder
// writes for it, which never change once stored, and the few values the four-week overview
// adds up and the history's rows show, read once when the ride is loaded or stored. Saves are built
// from the bytes, the overview from an index sorted by start, and the full record is decoded only
// for a screen that shows it. The list is shared, not copied, by a save in progress: a change makes
// a new list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/riderecord.h"

namespace sw {

struct StoredRide {
    // `bytes` lie in `owner`: the document text it was loaded from, or its own encoding.
    // The owner holds at least the parser's padding past the end of every ride in it.
    std::shared_ptr<const std::string> owner;
    std::string_view bytes;
    // The start as a point in time; none for a record that counts in no overview.
    std::optional<std::int64_t> start;
    double distance = 0, time = 0, avgPower = 0, avgSpeed = 0;
    // The fourteen-digit start stamp: the row's date, and its month in the first six digits.
    std::string date;

    // Any element of a list (a record or not), encoded as the document writes it.
    static StoredRide fromJson(const nlohmann::json& element);
    // `bytes` in `owner`, read as `record` (which the bytes encode).
    static StoredRide fromBytes(std::shared_ptr<const std::string> owner, std::string_view bytes,
                                const RideRecord& record);
    // The record the bytes hold (an empty one for an element that is no object).
    RideRecord record() const;
    nlohmann::json toJson() const;
    // The figure stored under `key` (`distance`, `time`, `avgPower`, `avgSpeed`); null for
    // other keys.
    double* numberMember(std::string_view key);
    static double StoredRide::*figureNamed(std::string_view key);
};

// mktime with the daylight-saving flag that the calendar gives the date, rather than one
// carried over from another date (tm_isdst = -1, which LocalTime cannot express).
std::int64_t instantWithCalendarDst(LocalTime t);
// The start of a record as a point in time: its own daylight-saving flag when it stored one,
// else the one the calendar gives the date.
std::optional<std::int64_t> rideStart(const RideRecord& record);
std::int64_t rideStart(const LocalTime& dateTable, bool dstStored);
// The same for the many rides of a list, most of them converted by `times` alone.
std::int64_t rideStart(const LocalTime& dateTable, bool dstStored, SteadyLocalTimes& times);

// A string with room for the JSON parser to read past its end.
std::string paddedString(std::string_view bytes);
inline constexpr std::size_t kParserPadding = 64;

class StoredRideList {
public:
    StoredRideList() : m_data(std::make_shared<const Data>()) {}
    explicit StoredRideList(std::vector<StoredRide> rides);

    std::size_t size() const { return m_data->rides.size(); }
    bool empty() const { return m_data->rides.empty(); }
    // Positions count from 0 here, the newest ride first.
    const StoredRide& operator[](std::size_t i) const { return m_data->rides[i]; }
    const std::vector<StoredRide>& rides() const { return m_data->rides; }

    void insertFirst(StoredRide ride);
    void erase(std::size_t i);

    // Positions of the rides that started strictly after `limit`, in list order.
    std::vector<std::size_t> startedAfter(std::int64_t limit) const;

    // The list as it stands, for a save that runs while the list changes.
    struct Data {
        std::vector<StoredRide> rides;
        // (start, position), by start.
        std::vector<std::pair<std::int64_t, std::size_t>> byStart;
    };
    std::shared_ptr<const Data> share() const { return m_data; }

private:
    static std::shared_ptr<const Data> indexed(std::vector<StoredRide> rides);
    std::shared_ptr<const Data> m_data;
};

}  // namespace sw
