// A histogram of how long each unit of UI-thread work takes, for measuring over a long
// scripted ride: each runtime frame (host events, timers, tweens, listeners and the bindings
// they move), each input event with all it sets off, each of Qt's events, each host event
// and resume of a headless script. Its worst figure is the worst stall a rider can feel. The
// app keeps one when SPOKEWISE_FRAME_TIMES names a file, and writes it there when it ends.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

namespace sw {

class FrameTimes {
public:
    // Buckets of one microsecond up to 20 ms; longer units share the last one.
    static constexpr std::size_t kBuckets = 20000;

    // A unit of work begins and ends; one begun inside another is part of it.
    void begin();
    void end();
    // Milliseconds below which `share` (0..1) of the units fall, to the bucket's upper edge.
    double percentileMs(double share) const;
    std::uint64_t units() const { return m_units; }
    double worstMs() const { return static_cast<double>(m_worstNs) / 1e6; }
    // "units N", "p50_ms", "p99_ms", "p99.9_ms", "worst_ms", "over_0.2ms", "over_16ms", then
    // one "<upper edge in us> <count>" line per non-empty bucket; false when it cannot be
    // written.
    bool write(const std::string& path) const;

    // One unit from construction to destruction; nothing without a histogram.
    class Unit {
    public:
        explicit Unit(FrameTimes* times) : m_times(times) {
            if (m_times) m_times->begin();
        }
        ~Unit() {
            if (m_times) m_times->end();
        }
        Unit(const Unit&) = delete;
        Unit& operator=(const Unit&) = delete;

    private:
        FrameTimes* m_times;
    };

private:
    std::chrono::steady_clock::time_point m_start;
    int m_depth = 0;
    std::array<std::uint64_t, kBuckets> m_counts{};
    std::uint64_t m_units = 0;
    std::int64_t m_worstNs = 0;
};

}  // namespace sw
