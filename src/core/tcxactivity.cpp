/*
 * Encodes a ride as TCX text and streams it to a sink. writeTcxActivity derives the timeline once,
 * tcxLaps cuts it into laps, and lap and trackpoint append their elements to one shared Xml
 * buffer, which empties itself into the sink as it grows. Elements are written in the sequence the
 * TCX schema demands, so the order of the calls is part of the format. A refusal by the sink is
 * remembered and comes out as the final result.
 */
#include "core/tcxactivity.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "core/activitycreator.h"
#include "core/numbers.h"
#include "core/ridelaps.h"

namespace sw {

namespace {

// Ride speeds are in km/h and TCX wants m/s: 36 km/h becomes 10.
constexpr double kMetresPerSecondPerKmh = 1 / 3.6;

// UTC, as TCX wants its times: 2019-03-14T08:22:05Z.
std::string utcText(std::int64_t utc) {
    const std::time_t t = static_cast<std::time_t>(utc);
    std::tm tm{};
    // gmtime_r fills the local tm rather than a buffer shared by the process, so encoding on
    // another thread cannot disturb it.
    gmtime_r(&t, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buffer;
}

// A whole number within the range the schema gives the element.
std::string whole(double x, double max) {
    // NaN and infinity become 0 before the clamp, which would let a NaN through. With a max of
    // 254, 254.6 rounds to 255 and is cut to 254, and -3 gives 0.
    return formatNumber(std::isfinite(x) ? std::clamp(std::round(x), 0.0, max) : 0.0);
}

// The document's text, handed to the sink a block at a time.
class Xml {
public:
    // Only a reference to the sink is kept, so the sink must outlive this object.
    explicit Xml(const ByteSink& sink) : m_sink(sink) {}
    void open(std::string_view tag) { m_out.append("<").append(tag).append(">\n"); }
    void close(std::string_view tag) { m_out.append("</").append(tag).append(">\n"); }
    void element(std::string_view tag, std::string_view text) {
        // The text goes in as it is; a caller whose text may hold reserved characters passes it
        // through xmlEscaped first.
        m_out.append("<").append(tag).append(">").append(text);
        close(tag);
    }
    // <tag><Value>text</Value></tag>, the form of heart rates.
    void valued(std::string_view tag, std::string_view text) {
        open(tag);
        element("Value", text);
        close(tag);
    }
    void raw(std::string_view text) { m_out.append(text); }
    // Hands the text so far to the sink once a block of it is made.
    void spill() {
        if (m_out.size() >= kBlockBytes) finish();
    }
    // Hands the rest to the sink; false when the sink refused any of it.
    bool finish() {
        // After one refusal the sink is not called again, but the buffer is still cleared, so the
        // rest of the ride does not pile up in memory.
        m_ok = m_ok && m_sink(m_out);
        m_out.clear();
        return m_ok;
    }

private:
    // A threshold, not an exact size: spill runs between trackpoints, so a block ends after the
    // trackpoint that reached it.
    static constexpr std::size_t kBlockBytes = 64 * 1024;
    const ByteSink& m_sink;
    std::string m_out;
    bool m_ok = true;
};

void trackpoint(Xml& x, const ExportSample& s, const TrackPoint& p) {
    x.open("Trackpoint");
    x.element("Time", utcText(p.utc));
    if (s.hasPosition) {
        x.open("Position");
        x.element("LatitudeDegrees", formatNumber(s.lat));
        x.element("LongitudeDegrees", formatNumber(s.lon));
        x.close("Position");
    }
    x.element("DistanceMeters", formatNumber(p.km * 1000));
    // The schema allows no heart rate of 0, so a second without a reading gets no element. A
    // cadence of 0 is valid and is written.
    if (s.hr >= 1) x.valued("HeartRateBpm", whole(s.hr, 255));
    x.element("Cadence", whole(s.cad, 254));
    x.open("Extensions");
    x.open("ns3:TPX");
    // With 0.0 as the first argument, std::max also turns a NaN speed into 0.
    x.element("ns3:Speed", formatNumber(std::max(0.0, s.kmh * kMetresPerSecondPerKmh)));
    x.element("ns3:Watts", whole(s.power, 65535));
    x.close("ns3:TPX");
    x.close("Extensions");
    x.close("Trackpoint");
}

// What a Lap element gives: its start, figures and the timeline's points in it.
struct TcxLap {
    // tcxLaps fills this by position, so a field that is moved or added here must be matched in
    // both of its push_back calls. The points run from firstPoint up to but not including
    // endPoint.
    std::int64_t start = 0;
    double seconds = 0, km = 0, maxKmh = 0, kilojoules = 0;
    double avgHR = 0, maxHR = 0, avgCadence = 0, maxCadence = 0, avgKmh = 0;
    double avgPower = 0, maxPower = 0;
    std::size_t firstPoint = 0, endPoint = 0;
};

// The ride's one lap of its totals, or a workout ride's lap a step.
std::vector<TcxLap> tcxLaps(const RideExport& ride, const RideTimeline& line) {
    std::vector<TcxLap> out;
    // A lap's work is its average power over its riding time: 200 W for 1800 s gives 360 kJ.
    for (const RideLap& l : rideLaps(ride, line))
        out.push_back({l.start, l.ridingSeconds, l.km, l.maxKmh,
                       l.avgPower * l.ridingSeconds / 1000, l.avgHR, l.maxHR, l.avgCadence,
                       l.maxCadence, l.avgKmh, l.avgPower, l.maxPower, l.firstPoint, l.endPoint});
    // No laps from rideLaps means one lap from the record's totals, spanning all points of the
    // timeline.
    if (!out.empty()) return out;
    const RideRecord& t = ride.totals;
    out.push_back({line.start, t.time, t.distance, t.maxSpeed, t.workKilojoules(), t.avgHR, t.maxHR,
                   t.avgCadence, t.maxCadence, t.avgSpeedMoving, t.avgPower, t.maxPower, 0,
                   line.points.size()});
    return out;
}

void lap(Xml& x, const RideExport& ride, const RideTimeline& line, const TcxLap& l) {
    x.raw("<Lap StartTime=\"" + utcText(l.start) + "\">\n");
    x.element("TotalTimeSeconds", formatNumber(std::max(0.0, l.seconds)));
    x.element("DistanceMeters", formatNumber(std::max(0.0, l.km * 1000)));
    x.element("MaximumSpeed", formatNumber(std::max(0.0, l.maxKmh * kMetresPerSecondPerKmh)));
    // Food energy spent, as many kcal as the work is kJ (the FIT file says why).
    x.element("Calories", whole(l.kilojoules, 65535));
    if (l.avgHR >= 1) x.valued("AverageHeartRateBpm", whole(l.avgHR, 255));
    if (l.maxHR >= 1) x.valued("MaximumHeartRateBpm", whole(l.maxHR, 255));
    x.element("Intensity", "Active");
    x.element("Cadence", whole(l.avgCadence, 254));
    x.element("TriggerMethod", "Manual");

    // Riding resumes after a pause on a new Track, as the devices write it.
    std::size_t nextPause = 0;
    // Pauses begun before the lap's first point are passed over, as that point opens a Track of
    // its own anyway. The check on firstPoint covers a lap that starts past the last point.
    while (nextPause < line.pauses.size() && l.firstPoint < line.points.size() &&
           line.pauses[nextPause].start < line.points[l.firstPoint].utc)
        ++nextPause;
    bool inTrack = false;
    for (std::size_t i = l.firstPoint; i < l.endPoint; ++i) {
        const TrackPoint& p = line.points[i];
        bool paused = false;
        // With points at 100, 101 and 160 and a pause starting at 101, the point at 101 still ends
        // the old Track and the one at 160 opens a new one. Several pauses between two points make
        // a single break.
        for (; nextPause < line.pauses.size() && line.pauses[nextPause].start < p.utc; ++nextPause)
            paused = true;
        if (inTrack && paused) x.close("Track");
        if (!inTrack || paused) x.open("Track");
        inTrack = true;
        trackpoint(x, ride.samples[p.sample], p);
        x.spill();
    }
    // A lap without points gets no Track at all.
    if (inTrack) x.close("Track");

    x.open("Extensions");
    x.open("ns3:LX");
    x.element("ns3:AvgSpeed", formatNumber(std::max(0.0, l.avgKmh * kMetresPerSecondPerKmh)));
    x.element("ns3:MaxBikeCadence", whole(l.maxCadence, 254));
    x.element("ns3:AvgWatts", whole(l.avgPower, 65535));
    x.element("ns3:MaxWatts", whole(l.maxPower, 65535));
    x.close("ns3:LX");
    x.close("Extensions");
    x.close("Lap");
}

}  // namespace

std::string xmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // A single pass over the input, so the ampersand that an entity brings in is not escaped
    // again. Other bytes, UTF-8 sequences included, pass unchanged.
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string encodeTcxActivity(const RideExport& ride) {
    return bytesOf([&ride](const ByteSink& sink) { return writeTcxActivity(ride, sink); });
}

bool writeTcxActivity(const RideExport& ride, const ByteSink& sink) {
    const RideTimeline line = rideTimeline(ride);
    Xml x(sink);
    // The ns3 prefix used by the extension elements and the xsi prefix on Creator are declared
    // here; without them the document would not be well-formed to a namespace-aware parser.
    x.raw(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<TrainingCenterDatabase"
        " xmlns=\"http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2\""
        " xmlns:ns3=\"http://www.garmin.com/xmlschemas/ActivityExtension/v2\""
        " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n");
    x.open("Activities");
    x.raw("<Activity Sport=\"Biking\">\n");
    x.element("Id", utcText(line.start));
    for (const TcxLap& l : tcxLaps(ride, line)) lap(x, ride, line, l);

    const CreatorVersion v = creatorVersion();
    x.raw("<Creator xsi:type=\"Device_t\">\n");
    x.element("Name", xmlEscaped(kCreatorName));
    x.element("UnitId", std::to_string(kCreatorSerial));
    x.element("ProductID", std::to_string(kCreatorProduct));
    x.open("Version");
    x.element("VersionMajor", std::to_string(v.major));
    x.element("VersionMinor", std::to_string(v.minor));
    x.close("Version");
    x.close("Creator");
    x.close("Activity");
    x.close("Activities");
    x.close("TrainingCenterDatabase");
    // Hands over the last partial block, and is false too if an earlier block was refused.
    return x.finish();
}

}  // namespace sw
