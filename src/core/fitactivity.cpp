#include "core/fitactivity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/activitycreator.h"
#include "core/fitencoder.h"
#include "core/numbers.h"
#include "core/ridelaps.h"

namespace sw {

namespace {

using fit::BaseType;
using fit::Field;
using fit::kInvalid;

// Global message numbers of the FIT profile.
constexpr std::uint16_t kFileIdMessage = 0;
constexpr std::uint16_t kSessionMessage = 18;
constexpr std::uint16_t kLapMessage = 19;
constexpr std::uint16_t kRecordMessage = 20;
constexpr std::uint16_t kEventMessage = 21;
constexpr std::uint16_t kDeviceInfoMessage = 23;
constexpr std::uint16_t kActivityMessage = 34;
constexpr std::uint16_t kWorkoutMessage = 26;
constexpr std::uint16_t kWorkoutStepMessage = 27;

constexpr std::uint8_t kTimestampField = 253;
constexpr std::uint8_t kMessageIndexField = 254;

// Events and records repeat, so each keeps a local type of its own; one-off messages use 0.
constexpr std::uint8_t kEventLocal = 1;
constexpr std::uint8_t kRecordLocal = 2;

constexpr std::int64_t kFileTypeActivity = 4;
constexpr std::int64_t kManufacturerDevelopment = 255;

constexpr std::int64_t kEventTimer = 0;
constexpr std::int64_t kEventSession = 8;
constexpr std::int64_t kEventLap = 9;
constexpr std::int64_t kEventActivity = 26;
constexpr std::int64_t kEventTypeStart = 0;
constexpr std::int64_t kEventTypeStop = 1;
constexpr std::int64_t kEventTypeStopAll = 4;
constexpr std::int64_t kTimerTriggerManual = 0;

constexpr std::int64_t kSportCycling = 2;
constexpr std::int64_t kSubSportGeneric = 0;
constexpr std::int64_t kSubSportIndoorCycling = 6;
constexpr std::int64_t kLapTriggerTime = 1;
constexpr std::int64_t kLapTriggerSessionEnd = 7;
constexpr std::int64_t kDurationTime = 0;
constexpr std::int64_t kTargetOpen = 2;
constexpr std::int64_t kTargetPower = 4;
// A step's power target: 0..1000 is % of FTP, above 1000 watts plus 1000.
constexpr std::int64_t kPowerWattsOffset = 1000;
constexpr std::int64_t kSessionTriggerActivityEnd = 0;
constexpr std::int64_t kActivityManual = 0;

constexpr double kMetresPerSecondPerKmh = 1 / 3.6;
constexpr double kSemicirclesPerDegree = 2147483648.0 / 180.0;
constexpr std::int64_t kRightBit = 0x80;

std::int64_t fitTime(std::int64_t utc) {
    return utc - fit::kFitEpoch;
}

// v × scale rounded to a whole number; kInvalid for a value no field can hold (NaN, huge).
std::int64_t scaled(double v, double scale) {
    const double x = std::round(v * scale);
    return std::isfinite(x) && std::fabs(x) < 1e15 ? static_cast<std::int64_t>(x) : kInvalid;
}

// Seconds east of UTC in the process time zone at `utc`.
std::int64_t utcOffset(std::int64_t utc) {
    const std::time_t t = static_cast<std::time_t>(utc);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm.tm_gmtoff;
}

// The app's version "1.2.3" as FIT's software version, in hundredths: 102.
std::int64_t softwareVersion() {
    const CreatorVersion v = creatorVersion();
    return v.major * 100 + v.minor;
}

// The log's balance is the left crank's share; FIT states the right crank's share and marks
// it so with its "right" bit (a value without that bit names no side).
std::int64_t rightBalance(double leftShare) {
    const std::int64_t right = scaled(100 - leftShare, 1);
    return right == kInvalid ? kInvalid : std::clamp<std::int64_t>(right, 0, 100) | kRightBit;
}

struct RecordLayout {
    bool position = false;  // rides with a GPS fix
    bool balance = false;   // power-meter rides: the trainer measures no balance
};

std::size_t recordFields(const ExportSample& s, const TrackPoint& p, RecordLayout layout,
                         std::array<Field, 9>& out) {
    std::size_t n = 0;
    out[n++] = {kTimestampField, BaseType::Uint32, fitTime(p.utc)};
    if (layout.position) {
        out[n++] = {0, BaseType::Sint32,
                    s.hasPosition ? scaled(s.lat, kSemicirclesPerDegree) : kInvalid};
        out[n++] = {1, BaseType::Sint32,
                    s.hasPosition ? scaled(s.lon, kSemicirclesPerDegree) : kInvalid};
    }
    // A heart rate of 0 is the log's word for no strap.
    out[n++] = {3, BaseType::Uint8, s.hr > 0 ? scaled(s.hr, 1) : kInvalid};
    out[n++] = {4, BaseType::Uint8, scaled(s.cad, 1)};
    out[n++] = {5, BaseType::Uint32, scaled(p.km, 100000)};                          // cm
    out[n++] = {6, BaseType::Uint16, scaled(s.kmh, 1000 * kMetresPerSecondPerKmh)};  // mm/s
    out[n++] = {7, BaseType::Uint16, scaled(s.power, 1)};
    if (layout.balance) out[n++] = {30, BaseType::Uint8, rightBalance(s.balance)};
    return n;
}

// A name as a FIT string: up to its first NUL, and short enough for a field's size byte,
// cut where a UTF-8 character begins.
std::string_view fitText(std::string_view text) {
    constexpr std::size_t kMaxBytes = 100;
    text = text.substr(0, text.find('\0'));
    if (text.size() <= kMaxBytes) return text;
    std::size_t cut = kMaxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

// One of the ride's sensors, under the development maker as the app itself. Its version
// goes in only when the device reported a number.
void sensorInfo(fit::Encoder& enc, const LinkedDevice& device, std::size_t index,
                std::int64_t start) {
    std::vector<Field> fields{
        {kTimestampField, BaseType::Uint32, fitTime(start)},
        {0, BaseType::Uint8, static_cast<std::int64_t>(std::min<std::size_t>(index, 254))},
        {2, BaseType::Uint16, kManufacturerDevelopment},
        {27, BaseType::String, 0, fitText(device.name)},
    };
    if (const std::optional<double> version = toNumber(device.version)) {
        const std::int64_t hundredths = scaled(*version, 100);
        if (hundredths != kInvalid && hundredths >= 0)
            fields.push_back({5, BaseType::Uint16, hundredths});
    }
    enc.message(kDeviceInfoMessage, fields);
}

void timerEvent(fit::Encoder& enc, std::int64_t utc, std::int64_t type) {
    const std::array<Field, 4> fields{{
        {kTimestampField, BaseType::Uint32, fitTime(utc)},
        {0, BaseType::Enum, kEventTimer},
        {1, BaseType::Enum, type},
        {3, BaseType::Uint32, kTimerTriggerManual},
    }};
    enc.data(kEventLocal, fields);
}

// A figure of the totals in the lap and the session, by its field number in each.
struct TotalsField {
    std::uint8_t lap;
    std::uint8_t session;
    BaseType type;
    double scale;
    double (*value)(const RideRecord&);
    bool needsNp = false;     // meaningless without FTP or Normalized Power: left out
    bool zeroIsNone = false;  // 0 stands for a missing sensor or an FTP not set: left out
};

template <double RideRecord::*member>
double stored(const RideRecord& r) {
    return r.*member;
}

// Sites take total_calories as food energy spent; at about a quarter efficiency that is as
// many kcal as the work is kJ (`cal` holds the kcal of the work itself, a quarter of it).
double spentCalories(const RideRecord& r) {
    return r.workKilojoules();
}
constexpr std::uint8_t kNoField = 0xFF;

const std::array<TotalsField, 15> kTotalsFields{{
    {8, 8, BaseType::Uint32, 1000, stored<&RideRecord::time>},
    {9, 9, BaseType::Uint32, 100000, stored<&RideRecord::distance>},
    {11, 11, BaseType::Uint16, 1, spentCalories},
    {13, 14, BaseType::Uint16, 1000 * kMetresPerSecondPerKmh, stored<&RideRecord::avgSpeedMoving>},
    {14, 15, BaseType::Uint16, 1000 * kMetresPerSecondPerKmh, stored<&RideRecord::maxSpeed>},
    {15, 16, BaseType::Uint8, 1, stored<&RideRecord::avgHR>, false, true},
    {16, 17, BaseType::Uint8, 1, stored<&RideRecord::maxHR>, false, true},
    {17, 18, BaseType::Uint8, 1, stored<&RideRecord::avgCadence>},
    {18, 19, BaseType::Uint8, 1, stored<&RideRecord::maxCadence>},
    {19, 20, BaseType::Uint16, 1, stored<&RideRecord::avgPower>},
    {20, 21, BaseType::Uint16, 1, stored<&RideRecord::maxPower>},
    {33, 34, BaseType::Uint16, 1, stored<&RideRecord::NormalizedPower>, true},
    {kNoField, 35, BaseType::Uint16, 10, stored<&RideRecord::TrainingStressScore>, true},
    {kNoField, 36, BaseType::Uint16, 1000, stored<&RideRecord::IntensityFactor>, true},
    {kNoField, 45, BaseType::Uint16, 1, stored<&RideRecord::FTP>, false, true},
}};

// The fields the lap and the session share: when, the ride's span and the totals.
std::vector<Field> summaryFields(const RideTimeline& line, const RideRecord& totals, bool lap) {
    std::vector<Field> fields{
        {kTimestampField, BaseType::Uint32, fitTime(line.end)},
        {0, BaseType::Enum, lap ? kEventLap : kEventSession},
        {1, BaseType::Enum, kEventTypeStop},
        {2, BaseType::Uint32, fitTime(line.start)},
        {7, BaseType::Uint32, (line.end - line.start) * 1000},  // elapsed, ms
    };
    // A ride too short for one 30-sample block has no Normalized Power, so neither IF nor TSS.
    const bool hasNp = totals.FTP > 0 && totals.NormalizedPower > 0;
    for (const TotalsField& t : kTotalsFields) {
        const std::uint8_t number = lap ? t.lap : t.session;
        const double value = t.value(totals);
        if (number == kNoField || (t.needsNp && !hasNp) || (t.zeroIsNone && !(value > 0))) continue;
        fields.push_back({number, t.type, scaled(value, t.scale)});
    }
    return fields;
}

// The plan a workout ride rode: its name and steps, each a time with its power range.
void workoutMessages(fit::Encoder& enc, const WorkoutPlan& plan) {
    const std::array<Field, 3> workout{{
        {4, BaseType::Enum, kSportCycling},
        {6, BaseType::Uint16, static_cast<std::int64_t>(plan.steps.size())},
        {8, BaseType::String, 0, fitText(plan.name)},
    }};
    enc.message(kWorkoutMessage, workout);
    for (std::size_t i = 0; i < plan.steps.size(); ++i) {
        const WorkoutStep& s = plan.steps[i];
        const bool watts = s.kind == TargetKind::Watts;
        const auto power = [&](double v) {
            const std::int64_t value = scaled(v, watts ? 1 : 100);
            return value == kInvalid ? kInvalid : value + (watts ? kPowerWattsOffset : 0);
        };
        std::vector<Field> fields{
            {kMessageIndexField, BaseType::Uint16, static_cast<std::int64_t>(i)},
            {1, BaseType::Enum, kDurationTime},
            {2, BaseType::Uint32, static_cast<std::int64_t>(s.seconds) * 1000},
            {3, BaseType::Enum, s.kind == TargetKind::Free ? kTargetOpen : kTargetPower},
        };
        if (s.kind != TargetKind::Free) {
            fields.push_back({4, BaseType::Uint32, 0});  // a custom range follows
            fields.push_back({5, BaseType::Uint32, power(std::min(s.from, s.to))});
            fields.push_back({6, BaseType::Uint32, power(std::max(s.from, s.to))});
        }
        enc.message(kWorkoutStepMessage, fields);
    }
}

// One lap of a workout ride: its step's span and its own figures.
std::vector<Field> stepLapFields(const RideLap& lap, std::size_t index, bool last,
                                 std::int64_t subSport) {
    std::vector<Field> fields{
        {kTimestampField, BaseType::Uint32, fitTime(lap.end)},
        {0, BaseType::Enum, kEventLap},
        {1, BaseType::Enum, kEventTypeStop},
        {2, BaseType::Uint32, fitTime(lap.start)},
        {7, BaseType::Uint32, (lap.end - lap.start) * 1000},
        {8, BaseType::Uint32, scaled(lap.ridingSeconds, 1000)},
        {9, BaseType::Uint32, scaled(lap.km, 100000)},
        {13, BaseType::Uint16, scaled(lap.avgKmh, 1000 * kMetresPerSecondPerKmh)},
        {14, BaseType::Uint16, scaled(lap.maxKmh, 1000 * kMetresPerSecondPerKmh)},
        {17, BaseType::Uint8, scaled(lap.avgCadence, 1)},
        {18, BaseType::Uint8, scaled(lap.maxCadence, 1)},
        {19, BaseType::Uint16, scaled(lap.avgPower, 1)},
        {20, BaseType::Uint16, scaled(lap.maxPower, 1)},
        {24, BaseType::Enum, last ? kLapTriggerSessionEnd : kLapTriggerTime},
        {25, BaseType::Enum, kSportCycling},
        {39, BaseType::Enum, subSport},
        {71, BaseType::Uint16, static_cast<std::int64_t>(lap.step)},  // the workout step
        {kMessageIndexField, BaseType::Uint16, static_cast<std::int64_t>(index)},
    };
    if (lap.avgHR > 0) {
        fields.push_back({15, BaseType::Uint8, scaled(lap.avgHR, 1)});
        fields.push_back({16, BaseType::Uint8, scaled(lap.maxHR, 1)});
    }
    return fields;
}

// The file's messages, in their order.
void activityMessages(fit::Encoder& enc, const RideExport& ride, const RideTimeline& line,
                      RecordLayout layout) {
    const bool trainer = ride.kind == RideKind::Trainer;
    const std::int64_t subSport = trainer ? kSubSportIndoorCycling : kSubSportGeneric;

    const std::array<Field, 6> fileId{{
        {0, BaseType::Enum, kFileTypeActivity},
        {1, BaseType::Uint16, kManufacturerDevelopment},
        {2, BaseType::Uint16, kCreatorProduct},
        {3, BaseType::Uint32z, kCreatorSerial},
        {4, BaseType::Uint32, fitTime(line.start)},
        {8, BaseType::String, 0, kCreatorName},
    }};
    enc.message(kFileIdMessage, fileId);

    const std::array<Field, 7> deviceInfo{{
        {kTimestampField, BaseType::Uint32, fitTime(line.start)},
        {0, BaseType::Uint8, 0},  // device index 0: the creator
        {2, BaseType::Uint16, kManufacturerDevelopment},
        {3, BaseType::Uint32z, kCreatorSerial},
        {4, BaseType::Uint16, kCreatorProduct},
        {5, BaseType::Uint16, softwareVersion()},
        {27, BaseType::String, 0, kCreatorName},
    }};
    enc.message(kDeviceInfoMessage, deviceInfo);
    for (std::size_t i = 0; i < ride.devices.size(); ++i)
        sensorInfo(enc, ride.devices[i], i + 1, line.start);
    if (ride.workout) workoutMessages(enc, ride.workout->plan);

    // Play starts the timer, each pause stops it and its resume starts it again; a pause
    // that lasted to the end of the ride has no resume.
    struct TimerMark {
        std::int64_t utc;
        std::int64_t type;
    };
    std::vector<TimerMark> marks{{line.start, kEventTypeStart}};
    for (const PauseInterval& p : line.pauses) {
        marks.push_back({p.start, kEventTypeStop});
        if (p.end < line.end) marks.push_back({p.end, kEventTypeStart});
    }
    std::array<Field, 4> eventLayout{{{kTimestampField, BaseType::Uint32},
                                      {0, BaseType::Enum},
                                      {1, BaseType::Enum},
                                      {3, BaseType::Uint32}}};
    enc.define(kEventLocal, kEventMessage, eventLayout);

    std::array<Field, 9> record{};
    const ExportSample none;
    const std::size_t recordCount = recordFields(none, TrackPoint{}, layout, record);
    enc.define(kRecordLocal, kRecordMessage, std::span(record.data(), recordCount));

    // A record in the second a pause begins comes before its stop; one in the second the
    // timer starts comes after the start.
    std::size_t next = 0;
    for (const TrackPoint& p : line.points) {
        while (next < marks.size() &&
               (marks[next].utc < p.utc ||
                (marks[next].utc == p.utc && marks[next].type == kEventTypeStart))) {
            timerEvent(enc, marks[next].utc, marks[next].type);
            ++next;
        }
        // Counted, a record's values need not be worked out: a second of riding each.
        const std::size_t n =
            enc.counting() ? recordCount : recordFields(ride.samples[p.sample], p, layout, record);
        enc.data(kRecordLocal, std::span(record.data(), n));
    }
    for (; next < marks.size(); ++next) timerEvent(enc, marks[next].utc, marks[next].type);
    timerEvent(enc, line.end, kEventTypeStopAll);

    // A workout ride has a lap a step; any other one lap of the ride's totals.
    const std::vector<RideLap> laps = rideLaps(ride, line);
    for (std::size_t i = 0; i < laps.size(); ++i)
        enc.message(kLapMessage, stepLapFields(laps[i], i, i + 1 == laps.size(), subSport));
    if (laps.empty()) {
        std::vector<Field> lap = summaryFields(line, ride.totals, true);
        lap.insert(lap.end(), {{24, BaseType::Enum, kLapTriggerSessionEnd},
                               {25, BaseType::Enum, kSportCycling},
                               {39, BaseType::Enum, subSport},
                               {kMessageIndexField, BaseType::Uint16, 0}});
        enc.message(kLapMessage, lap);
    }

    std::vector<Field> session = summaryFields(line, ride.totals, false);
    session.insert(session.end(),
                   {{5, BaseType::Enum, kSportCycling},
                    {6, BaseType::Enum, subSport},
                    {25, BaseType::Uint16, 0},  // first lap index
                    {26, BaseType::Uint16,      // number of laps
                     static_cast<std::int64_t>(std::max<std::size_t>(1, laps.size()))},
                    {28, BaseType::Enum, kSessionTriggerActivityEnd},
                    {kMessageIndexField, BaseType::Uint16, 0}});
    enc.message(kSessionMessage, session);

    const std::array<Field, 7> activity{{
        {kTimestampField, BaseType::Uint32, fitTime(line.end)},
        {0, BaseType::Uint32, scaled(ride.totals.time, 1000)},
        {1, BaseType::Uint16, 1},  // number of sessions
        {2, BaseType::Enum, kActivityManual},
        {3, BaseType::Enum, kEventActivity},
        {4, BaseType::Enum, kEventTypeStop},
        {5, BaseType::Uint32, fitTime(line.end) + utcOffset(line.end)},  // local timestamp
    }};
    enc.message(kActivityMessage, activity);
}

}  // namespace

std::string encodeFitActivity(const RideExport& ride) {
    return bytesOf([&ride](const ByteSink& sink) { return writeFitActivity(ride, sink); });
}

bool writeFitActivity(const RideExport& ride, const ByteSink& sink) {
    const RideTimeline line = rideTimeline(ride);
    RecordLayout layout;
    layout.balance = ride.kind != RideKind::Trainer;
    for (const TrackPoint& p : line.points) layout.position |= ride.samples[p.sample].hasPosition;
    return fit::writeFile(sink,
                          [&](fit::Encoder& enc) { activityMessages(enc, ride, line, layout); });
}

}  // namespace sw
