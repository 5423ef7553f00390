/*
 * Turns the comma-separated or JSON payloads of host events into records and back. Most decoders
 * split the text, check the field count before indexing, and pass numbers through sensorNumber,
 * which refuses both non-numbers and absurdly large ones. A bad required field drops the whole
 * record, while a bad optional one becomes nullopt. Encoders put the fields back in the same order
 * with joined. Scan lists are the exception, being JSON throughout.
 */
#include "core/hostevents.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/jsonvalues.h"
#include "core/numbers.h"
#include "core/outsidejson.h"

namespace sw {

namespace {

// Compared with the magnitude, so it bounds negative numbers too; the limit itself is still
// accepted.
constexpr double kSensorLimit = 1e12;

// A missing value becomes an empty field, so the fields after it keep their positions.
std::string optionalNumber(const std::optional<double>& value) {
    return value ? formatNumber(*value) : std::string();
}

// Empty fields still get their comma: "200", "50", "" and "1.5" give "200,50,,1.5".
std::string joined(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += ',';
        out += fields[i];
    }
    return out;
}

// The position texts go into the sample file as received, so a control character (a line
// feed above all) would split or garble its row.
bool plainText(const std::string& text) {
    // Taking the characters as unsigned matters where char is signed: bytes from 0x80 up would
    // otherwise be negative, count as below 0x20, and make any non-ASCII text fail.
    return std::none_of(text.begin(), text.end(),
                        [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

}  // namespace

std::optional<double> sensorNumber(const std::string& text) {
    const auto value = toNumber(text);
    if (!value || std::fabs(*value) > kSensorLimit) return std::nullopt;
    return value;
}

std::optional<PowerSample> PowerSample::decode(const std::string& kt) {
    const auto f = split(kt, ',');
    // Fields after the fourth are ignored rather than refused.
    if (f.size() < 4) return std::nullopt;
    const auto power = sensorNumber(f[0]);
    const auto balance = sensorNumber(f[1]);
    const auto position = sensorNumber(f[3]);
    if (!power || !balance || !position) return std::nullopt;
    // Cadence is the one field allowed to fail: "200,50,x,1.5" still gives a sample, with no
    // cadence.
    return PowerSample{*power, *balance, sensorNumber(f[2]), *position};
}

std::string PowerSample::encode() const {
    return joined({formatNumber(power), formatNumber(balance), optionalNumber(cadence),
                   formatNumber(timePosition)});
}

std::optional<TrainerSample> TrainerSample::decode(const std::string& kt) {
    const auto f = split(kt, ',');
    if (f.size() < 4) return std::nullopt;
    const auto power = sensorNumber(f[0]);
    const auto revolutions = sensorNumber(f[2]);
    const auto eventTime = sensorNumber(f[3]);
    if (!power || !revolutions || !eventTime) return std::nullopt;
    // The counters are stored twice, as checked numbers and as the texts they came from. Equality
    // compares both.
    return TrainerSample{*power, sensorNumber(f[1]), *revolutions, *eventTime, f[2], f[3]};
}

// Writes the counters from the numbers, not from the kept texts, so their spelling can differ from
// what was received.
std::string TrainerSample::encode() const {
    return joined({formatNumber(power), optionalNumber(torque), formatNumber(revolutions),
                   formatNumber(eventTime)});
}

// Nothing is dropped here: a text that is no number is kept, with `rpm` left empty.
TrainerCadence TrainerCadence::decode(const std::string& kt) {
    return {kt, sensorNumber(kt)};
}

std::optional<GpsFix> GpsFix::decode(const std::string& kt) {
    const auto f = split(kt, ',');
    if (f.size() < 4) return std::nullopt;
    const auto distance = sensorNumber(f[2]);
    const auto speed = sensorNumber(f[3]);
    // Latitude and longitude are parsed only as a check; the numbers are discarded and the
    // received texts are stored.
    if (!sensorNumber(f[0]) || !sensorNumber(f[1]) || !distance || !speed) return std::nullopt;
    if (!plainText(f[0]) || !plainText(f[1])) return std::nullopt;
    return GpsFix{f[0], f[1], *distance, *speed};
}

std::string GpsFix::encode() const {
    return joined({latitude, longitude, formatNumber(distance), formatNumber(speed)});
}

std::optional<HeartRate> HeartRate::decode(const std::string& kt) {
    const auto bpm = sensorNumber(kt);
    if (!bpm) return std::nullopt;
    return HeartRate{*bpm};
}

std::string HeartRate::encode() const {
    return formatNumber(bpm);
}

std::optional<PedalSectors> PedalSectors::decode(const std::string& kt) {
    const auto f = split(kt, ',');
    if (f.size() < 12) return std::nullopt;
    PedalSectors sectors;
    // The loop runs over the twelve sectors, so the size check above keeps `f[i]` in range and
    // later fields are ignored.
    for (std::size_t i = 0; i < sectors.powers.size(); ++i) sectors.powers[i] = sensorNumber(f[i]);
    return sectors;
}

std::string PedalSectors::encode() const {
    std::vector<std::string> fields;
    for (const auto& power : powers) fields.push_back(optionalNumber(power));
    return joined(fields);
}

std::optional<BatteryLevel> BatteryLevel::decode(const std::string& kt) {
    // The comparison is with the exact text "0", made before any parsing.
    if (kt == "0") return std::nullopt;
    const auto level = sensorNumber(kt);
    if (!level) return std::nullopt;
    return BatteryLevel{*level};
}

std::string BatteryLevel::encode() const {
    return formatNumber(level);
}

std::optional<SecondBatteryLevel> SecondBatteryLevel::decode(const std::string& kt) {
    if (kt == "0") return std::nullopt;
    // "80" is read as "-80" and negated back to 80, whereas "-80" becomes "--80" and is refused.
    const auto negative = sensorNumber("-" + kt);
    if (!negative) return std::nullopt;
    return SecondBatteryLevel{-*negative};
}

std::string SecondBatteryLevel::encode() const {
    return formatNumber(charge);
}

std::optional<ResistanceLevel> ResistanceLevel::decode(const std::string& kt) {
    const auto level = toNumber(kt);
    // The range is checked before the cast, so the conversion to int is exact. A NaN would fail
    // the floor comparison, since it is unequal to itself.
    if (!level || *level != std::floor(*level) || *level < 0 || *level > 100) return std::nullopt;
    return ResistanceLevel{static_cast<int>(*level)};
}

std::string ResistanceLevel::encode() const {
    return std::to_string(level);
}

std::optional<LinkChange> LinkChange::decode(const std::string& kt) {
    const auto f = split(kt, ',');
    // The match is case-sensitive. Name, uid and type are taken as they are, even when empty.
    if (f.size() < 4 || (f[0] != "ON" && f[0] != "OFF")) return std::nullopt;
    return LinkChange{f[0] == "ON", f[1], f[2], f[3]};
}

std::string LinkChange::encode() const {
    return joined({up ? "ON" : "OFF", name, uid, type});
}

std::optional<ScanEntry> ScanEntry::decode(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    return ScanEntry{memberText(entry, "name"), memberNumber(entry, "rssi"),
                     memberText(entry, "uid"), memberText(entry, "dType")};
}

// Below 9e15, which is just under 2^53, whole doubles are exact and fit the 64-bit cast. An
// infinity equals its own floor but fails the size test, so it is never cast.
nlohmann::ordered_json ScanEntry::encode() const {
    // Whole strengths as integers (-70, not -70.0), as a host reports them.
    const nlohmann::ordered_json strength =
        rssi == std::floor(rssi) && std::fabs(rssi) < 9e15
            ? nlohmann::ordered_json(static_cast<std::int64_t>(rssi))
            : nlohmann::ordered_json(rssi);
    return {{"name", name}, {"rssi", strength}, {"uid", uid}, {"dType", dType}};
}

std::optional<ScanList> ScanList::decode(const nlohmann::json& kt) {
    if (kt.is_boolean() && !kt.get<bool>()) return std::nullopt;
    // Text is parsed, while a payload that is already JSON is copied. Anything that is not a list,
    // `true` included, is dropped by the next check. The entries themselves are not checked here.
    nlohmann::json list = kt.is_string() ? parseOutsideJson(kt.get<std::string>()) : kt;
    if (!list.is_array()) return std::nullopt;
    return ScanList{std::move(list)};
}

std::string ScanList::encode(const std::vector<ScanEntry>& devices) {
    // The ordered type keeps each device's members in the order ScanEntry::encode wrote them;
    // plain json would sort them by name.
    nlohmann::ordered_json table = nlohmann::ordered_json::array();
    for (const ScanEntry& device : devices) table.push_back(device.encode());
    return table.dump();
}

std::optional<MailReport> MailReport::decode(const std::string& kt) {
    // Only the first comma separates, so "NO,a,b" gives the text "a,b".
    const std::size_t comma = kt.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const std::string head = kt.substr(0, comma);
    if (head != "OK" && head != "NO") return std::nullopt;
    return MailReport{head == "OK", kt.substr(comma + 1)};
}

std::string MailReport::encode() const {
    return (written ? "OK," : "NO,") + text;
}

// Has no failure result: whatever split returns is taken as the list of names.
FirmwarePackages FirmwarePackages::decode(const std::string& kt) {
    return {split(kt, ',')};
}

std::string FirmwarePackages::encode() const {
    return joined(names);
}

}  // namespace sw
