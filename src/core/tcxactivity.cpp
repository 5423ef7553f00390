#include "core/tcxactivity.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "core/activitycreator.h"
#include "core/numbers.h"

namespace sw {

namespace {

constexpr double kMetresPerSecondPerKmh = 1 / 3.6;

// UTC, as TCX wants its times: 2019-03-14T08:22:05Z.
std::string utcText(std::int64_t utc) {
    const std::time_t t = static_cast<std::time_t>(utc);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buffer;
}

// A whole number within the range the schema gives the element.
std::string whole(double x, double max) {
    return formatNumber(std::isfinite(x) ? std::clamp(std::round(x), 0.0, max) : 0.0);
}

// The document's text, handed to the sink a block at a time.
class Xml {
public:
    explicit Xml(const ByteSink& sink) : m_sink(sink) {}
    void open(std::string_view tag) { m_out.append("<").append(tag).append(">\n"); }
    void close(std::string_view tag) { m_out.append("</").append(tag).append(">\n"); }
    void element(std::string_view tag, std::string_view text) {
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
        m_ok = m_ok && m_sink(m_out);
        m_out.clear();
        return m_ok;
    }

private:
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
    if (s.hr >= 1) x.valued("HeartRateBpm", whole(s.hr, 255));
    x.element("Cadence", whole(s.cad, 254));
    x.open("Extensions");
    x.open("ns3:TPX");
    x.element("ns3:Speed", formatNumber(std::max(0.0, s.kmh * kMetresPerSecondPerKmh)));
    x.element("ns3:Watts", whole(s.power, 65535));
    x.close("ns3:TPX");
    x.close("Extensions");
    x.close("Trackpoint");
}

}  // namespace

std::string xmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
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
    const RideRecord& t = ride.totals;
    Xml x(sink);
    x.raw(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<TrainingCenterDatabase"
        " xmlns=\"http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2\""
        " xmlns:ns3=\"http://www.garmin.com/xmlschemas/ActivityExtension/v2\""
        " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n");
    x.open("Activities");
    x.raw("<Activity Sport=\"Biking\">\n");
    x.element("Id", utcText(line.start));
    x.raw("<Lap StartTime=\"" + utcText(line.start) + "\">\n");
    x.element("TotalTimeSeconds", formatNumber(std::max(0.0, t.time)));
    x.element("DistanceMeters", formatNumber(std::max(0.0, t.distance * 1000)));
    x.element("MaximumSpeed", formatNumber(std::max(0.0, t.maxSpeed * kMetresPerSecondPerKmh)));
    // Food energy spent, as many kcal as the work is kJ (the FIT file says why).
    x.element("Calories", whole(t.workKilojoules(), 65535));
    if (t.avgHR >= 1) x.valued("AverageHeartRateBpm", whole(t.avgHR, 255));
    if (t.maxHR >= 1) x.valued("MaximumHeartRateBpm", whole(t.maxHR, 255));
    x.element("Intensity", "Active");
    x.element("Cadence", whole(t.avgCadence, 254));
    x.element("TriggerMethod", "Manual");

    // Riding resumes after a pause on a new Track, as the devices write it.
    std::size_t nextPause = 0;
    bool inTrack = false;
    for (const TrackPoint& p : line.points) {
        bool paused = false;
        for (; nextPause < line.pauses.size() && line.pauses[nextPause].start < p.utc; ++nextPause)
            paused = true;
        if (inTrack && paused) x.close("Track");
        if (!inTrack || paused) x.open("Track");
        inTrack = true;
        trackpoint(x, ride.samples[p.sample], p);
        x.spill();
    }
    if (inTrack) x.close("Track");

    x.open("Extensions");
    x.open("ns3:LX");
    x.element("ns3:AvgSpeed",
              formatNumber(std::max(0.0, t.avgSpeedMoving * kMetresPerSecondPerKmh)));
    x.element("ns3:MaxBikeCadence", whole(t.maxCadence, 254));
    x.element("ns3:AvgWatts", whole(t.avgPower, 65535));
    x.element("ns3:MaxWatts", whole(t.maxPower, 65535));
    x.close("ns3:LX");
    x.close("Extensions");
    x.close("Lap");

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
    return x.finish();
}

}  // namespace sw
