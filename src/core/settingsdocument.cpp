/*
 * Holds the settings document in two parts: ride lists as stored rides in m_lists, everything else
 * as JSON in m_fields. The key of a ride list is in one part or the other, not in both; set, erase
 * and makeRides keep it so, and size and the encoder count on it. A whole document comes in
 * through set, member by member. It goes out as JSON through toJson, or as text through snapshot,
 * whose pieces encode joins.
 */
#include "core/settingsdocument.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "core/jsonencoder.h"

namespace sw {

namespace {

// rideKindOf, toJson, snapshot and pieces all walk this table. A kind left out of it would have
// its key treated as a plain field, and a list put in by makeRides would be missing from the
// output.
constexpr RideKind kKinds[] = {RideKind::PowerMeter, RideKind::Trainer};

std::size_t slot(RideKind kind) {
    return static_cast<std::size_t>(kind);
}

}  // namespace

const char* rideListField(RideKind kind) {
    return kind == RideKind::Trainer ? "myTrainRecord" : "myRecord";
}

std::optional<RideKind> rideKindOf(std::string_view field) {
    for (const RideKind kind : kKinds)
        if (field == rideListField(kind)) return kind;
    return std::nullopt;
}

SettingsDocument::SettingsDocument(const nlohmann::json& whole) {
    if (!whole.is_object()) return;
    for (const auto& [key, value] : whole.items()) set(key, value);
}

nlohmann::json& SettingsDocument::operator[](const std::string& key) {
    // Handing out a reference here would create a plain member beside the list of the same key.
    if (rideKindOf(key)) throw std::logic_error("ride lists are changed through ridelists.h");
    return m_fields[key];
}

const nlohmann::json& SettingsDocument::at(const std::string& key) const {
    if (rideKindOf(key)) throw std::logic_error("ride lists are read through ridelists.h");
    return m_fields.at(key);
}

bool SettingsDocument::contains(const std::string& key) const {
    const auto kind = rideKindOf(key);
    return (kind && rides(*kind)) || m_fields.contains(key);
}

void SettingsDocument::set(const std::string& key, const nlohmann::json& value) {
    const auto kind = rideKindOf(key);
    if (!kind || !value.is_array()) {
        // A value that is no array, such as null, is kept as it is under the ride list's key. The
        // list is dropped first, so that the key is not held twice.
        if (kind) m_lists[slot(*kind)].reset();
        m_fields[key] = value;
        return;
    }
    // The new list is complete before makeRides puts it in place of the old one.
    std::vector<StoredRide> rides;
    rides.reserve(value.size());
    for (const nlohmann::json& element : value) rides.push_back(StoredRide::fromJson(element));
    makeRides(*kind, StoredRideList(std::move(rides)));
}

void SettingsDocument::erase(const std::string& key) {
    if (const auto kind = rideKindOf(key)) m_lists[slot(*kind)].reset();
    m_fields.erase(key);
}

// A missing key gives null, and so does a stored null; contains tells the two apart. A ride list
// is built anew from its rides at each call.
nlohmann::json SettingsDocument::member(const std::string& key) const {
    const auto kind = rideKindOf(key);
    if (kind && rides(*kind)) {
        nlohmann::json out = nlohmann::json::array();
        for (const StoredRide& ride : rides(*kind)->rides()) out.push_back(ride.toJson());
        return out;
    }
    const auto it = m_fields.find(key);
    return it == m_fields.end() ? nlohmann::json() : *it;
}

std::size_t SettingsDocument::size() const {
    return m_fields.size() +
           static_cast<std::size_t>(std::count_if(
               m_lists.begin(), m_lists.end(), [](const auto& list) { return list.has_value(); }));
}

// Null means that the document holds no list of this kind, which is not the same as an empty list.
const StoredRideList* SettingsDocument::rides(RideKind kind) const {
    const auto& list = m_lists[slot(kind)];
    return list ? &*list : nullptr;
}

StoredRideList* SettingsDocument::rides(RideKind kind) {
    auto& list = m_lists[slot(kind)];
    return list ? &*list : nullptr;
}

StoredRideList& SettingsDocument::makeRides(RideKind kind, StoredRideList list) {
    // A value that set left here because it was no array has to go, or the key would be written
    // twice.
    m_fields.erase(rideListField(kind));
    return m_lists[slot(kind)].emplace(std::move(list));
}

nlohmann::json SettingsDocument::toJson() const {
    nlohmann::json whole = m_fields;
    for (const RideKind kind : kKinds)
        if (rides(kind)) whole[rideListField(kind)] = member(rideListField(kind));
    return whole;
}

DocumentSnapshot SettingsDocument::snapshot() const {
    DocumentSnapshot snap{m_fields, {}};
    // A kind without a list leaves its slot empty, and pieces passes over it.
    for (const RideKind kind : kKinds)
        if (const StoredRideList* list = rides(kind)) snap.lists[slot(kind)] = list->share();
    return snap;
}

// The views point into glue and into the rides' own bytes, so both must outlive them unchanged.
// With FTP 200, a myRecord of two rides that lie together and weight 60, the pieces are
// {"FTP":200,"myRecord":[ then both rides with their comma, then ] and last ,"weight":60} as the
// fourth.
std::vector<std::string_view> DocumentSnapshot::pieces(std::string& glue) const {
    // The members in the order of their keys, the lists among them; the small ones are
    // encoded into `glue` first, so that views into it stay valid.
    struct Member {
        std::string_view key;
        const StoredRideList::Data* list;
        std::size_t from, to;  // in glue: the key (and a field's value)
    };
    std::vector<Member> members;
    for (const auto& [key, value] : fields.items()) members.push_back({key, nullptr, 0, 0});
    for (const RideKind kind : kKinds)
        if (lists[slot(kind)])
            members.push_back({rideListField(kind), lists[slot(kind)].get(), 0, 0});
    std::sort(members.begin(), members.end(),
              [](const Member& a, const Member& b) { return a.key < b.key; });
    glue.clear();
    for (Member& m : members) {
        m.from = glue.size();
        glue += glue.size() == 0 ? '{' : ',';
        appendJsonString(glue, m.key);
        glue += ':';
        if (m.list)
            glue += '[';
        else
            appendJson(glue, fields.at(std::string(m.key)));
        m.to = glue.size();
    }
    const std::size_t close = glue.size();
    glue += members.empty() ? "{}" : "}";
    // These two characters are not part of the text at this place. They lie at the end of glue so
    // that the views for a list's closing bracket and for the comma between rides have bytes to
    // point at.
    glue += "],";

    const std::string_view all = glue;
    std::vector<std::string_view> out;
    // A ride that lies in its owner right after the one before, past a comma, extends that
    // piece: a list as it was loaded is one piece.
    const auto add = [&](std::string_view piece) {
        if (!out.empty() && out.back().data() + out.back().size() == piece.data())
            out.back() = std::string_view(out.back().data(), out.back().size() + piece.size());
        else
            out.push_back(piece);
    };
    const std::string_view comma = all.substr(all.size() - 1);
    const std::string_view closeList = all.substr(all.size() - 2, 1);
    for (const Member& m : members) {
        add(all.substr(m.from, m.to - m.from));
        if (!m.list) continue;
        bool first = true;
        for (const StoredRide& ride : m.list->rides) {
            if (!first) {
                const char* after = out.back().data() + out.back().size();
                // The addresses are compared first, so the byte in between is read only when the
                // next ride starts right behind it. Rides that lie apart get the comma from glue,
                // which starts a new piece.
                if (ride.bytes.data() == after + 1 && *after == ',')
                    add(std::string_view(after, 1));
                else
                    add(comma);
            }
            first = false;
            add(ride.bytes);
        }
        add(closeList);
    }
    // Without members the two characters {} are the whole text; otherwise a single brace closes
    // the object.
    add(all.substr(close, members.empty() ? 2 : 1));
    return out;
}

std::string DocumentSnapshot::encode() const {
    // Declared outside the loop because the pieces point into it until the last one is appended.
    std::string glue;
    std::string out;
    for (const std::string_view piece : pieces(glue)) out += piece;
    return out;
}

// Both sides are compared as JSON values, so a list held as stored rides equals a plain array with
// the same elements.
bool operator==(const SettingsDocument& a, const nlohmann::json& b) {
    return a.toJson() == b;
}

bool operator==(const SettingsDocument& a, const SettingsDocument& b) {
    return a.toJson() == b.toJson();
}

void PrintTo(const SettingsDocument& doc, std::ostream* out) {
    *out << doc.toJson().dump();
}

}  // namespace sw
