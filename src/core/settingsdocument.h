// The settings document in memory: the two ride histories as stored-ride lists (when the
// document holds them as lists) and every other member as decoded JSON. A save is built
// from a snapshot, which shares the lists rather than copying them, so that it can be
// encoded and written away from the frame; its bytes are those the document encoder writes
// for the whole document (sorted keys, compact, shortest numbers).
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/riderecord.h"
#include "core/storedrides.h"

namespace sw {

class SettingsEditor;

const char* rideListField(RideKind kind);
// The kind whose list is stored under `field`; nullopt for every other member.
std::optional<RideKind> rideKindOf(std::string_view field);

// What a save writes: taken on the UI thread in microseconds, encoded on the writer's.
struct DocumentSnapshot {
    nlohmann::json fields;
    // By RideKind.
    std::array<std::shared_ptr<const StoredRideList::Data>, 2> lists;
    // The document's bytes as pieces, in order; they point into the snapshot.
    std::vector<std::string_view> pieces(std::string& glue) const;
    std::string encode() const;
};

class SettingsDocument {
public:
    SettingsDocument() = default;
    // Any JSON object (anything else reads as an empty document).
    SettingsDocument(const nlohmann::json& whole);
    SettingsDocument(std::initializer_list<nlohmann::detail::json_ref<nlohmann::json>> whole)
        : SettingsDocument(nlohmann::json(whole)) {}

    // The members other than the ride lists. A ride list's name is a programming error here:
    // the lists are read and changed through ridelists.h.
    nlohmann::json& operator[](const std::string& key);
    const nlohmann::json& at(const std::string& key) const;
    const nlohmann::json& fields() const { return m_fields; }
    bool contains(const std::string& key) const;
    // Sets any member, a ride list included (a list value becomes stored rides).
    void set(const std::string& key, const nlohmann::json& value);
    // A braced list as the library reads one: `{record}` is a list of one record.
    void set(const std::string& key,
             std::initializer_list<nlohmann::detail::json_ref<nlohmann::json>> value) {
        set(key, nlohmann::json(value));
    }
    void erase(const std::string& key);
    // Any member as JSON, a ride list included; null when the document lacks it.
    nlohmann::json member(const std::string& key) const;
    std::size_t size() const;

    // The list of `kind`; null when the document holds no list under its name.
    const StoredRideList* rides(RideKind kind) const;
    StoredRideList* rides(RideKind kind);
    // Makes the member a list of rides (replacing whatever it held).
    StoredRideList& makeRides(RideKind kind, StoredRideList list = {});

    nlohmann::json toJson() const;
    DocumentSnapshot snapshot() const;
    std::string encode() const { return snapshot().encode(); }

private:
    // The editor writes the profile and unit fields, none of them a list.
    friend class SettingsEditor;
    nlohmann::json m_fields = nlohmann::json::object();
    std::array<std::optional<StoredRideList>, 2> m_lists;
};

bool operator==(const SettingsDocument& a, const nlohmann::json& b);
inline bool operator==(const nlohmann::json& a, const SettingsDocument& b) {
    return b == a;
}
bool operator==(const SettingsDocument& a, const SettingsDocument& b);
// For test failures: the whole document as JSON.
void PrintTo(const SettingsDocument& doc, std::ostream* out);

}  // namespace sw
