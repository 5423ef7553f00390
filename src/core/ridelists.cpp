#include "core/ridelists.h"

#include <algorithm>

#include "core/jsonvalues.h"
#include "core/settings.h"

namespace sw {

namespace {

const nlohmann::json* recordAt(const nlohmann::json& doc, RideKind kind, int position) {
    const nlohmann::json& list = settingList(doc, rideListField(kind));
    if (position < 1 || static_cast<std::size_t>(position) > list.size()) return nullptr;
    return &list[static_cast<std::size_t>(position - 1)];
}

}  // namespace

const char* rideListField(RideKind kind) {
    return kind == RideKind::Trainer ? "myTrainRecord" : "myRecord";
}

std::vector<RideRecord> rideRecords(const nlohmann::json& doc, RideKind kind) {
    const nlohmann::json& list = settingList(doc, rideListField(kind));
    std::vector<RideRecord> out;
    out.reserve(list.size());
    for (const nlohmann::json& record : list) out.push_back(RideRecord::fromJson(record));
    return out;
}

std::size_t rideCount(const nlohmann::json& doc, RideKind kind) {
    return settingList(doc, rideListField(kind)).size();
}

RideRecord rideRecordAt(const nlohmann::json& doc, RideKind kind, int position) {
    const nlohmann::json* record = recordAt(doc, kind, position);
    return record ? RideRecord::fromJson(*record) : RideRecord{};
}

bool removeRideRecord(nlohmann::json& doc, RideKind kind, int position) {
    if (!recordAt(doc, kind, position)) return false;
    nlohmann::json& list = doc[rideListField(kind)];
    list.erase(list.begin() + (position - 1));
    return true;
}

bool stampStored(const nlohmann::json& doc, const std::string& stamp) {
    for (const RideKind kind : {RideKind::PowerMeter, RideKind::Trainer}) {
        const nlohmann::json& list = settingList(doc, rideListField(kind));
        if (std::any_of(list.begin(), list.end(), [&](const nlohmann::json& record) {
                return record.is_object() && memberText(record, "date") == stamp;
            }))
            return true;
    }
    return false;
}

}  // namespace sw
