// Where the Bluetooth host's GPS fixes come from: start, stop, and fixes or the reason there
// are none. It speaks in degrees and seconds, so the host's mapping to GPS events never sees a
// Qt Positioning type and can be tested over a scripted source.
#pragma once

#include <optional>
#include <string>

namespace sw::gps {

struct Fix {
    double latitude = 0;             // degrees
    double longitude = 0;            // degrees
    std::optional<double> speedMps;  // when the receiver gives its ground speed
    double seconds = 0;              // the fix's time, epoch seconds
};

// What a source reports. Every call comes on the app's thread, one at a time.
class SourceListener {
public:
    virtual ~SourceListener() = default;
    virtual void positionFixed(const Fix& fix) = 0;
    // No fixes come, and why, in a line for the console: no source on this machine, access
    // refused, the source gone, or none yet long after the start.
    virtual void positionUnavailable(const std::string& why) = 0;
};

class Source {
public:
    virtual ~Source() = default;
    void setListener(SourceListener* listener) { m_listener = listener; }

    virtual void start() = 0;
    virtual void stop() = 0;

protected:
    SourceListener* listener() const { return m_listener; }

private:
    SourceListener* m_listener = nullptr;
};

}  // namespace sw::gps
