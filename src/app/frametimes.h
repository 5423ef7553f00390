// A histogram of how long each runtime frame takes (host events, timers, tweens, listeners
// and the bindings they move), for measuring frame cost over a long scripted ride. The app
// keeps one when SPOKEWISE_FRAME_TIMES names a file, and writes it there when it ends.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

namespace sw {

class FrameTimes {
public:
    // Buckets of one microsecond up to 20 ms; longer frames share the last one.
    static constexpr std::size_t kBuckets = 20000;

    void begin() { m_start = std::chrono::steady_clock::now(); }
    void end();
    // Milliseconds below which `share` (0..1) of the frames fall, to the bucket's upper edge.
    double percentileMs(double share) const;
    std::uint64_t frames() const { return m_frames; }
    double worstMs() const { return static_cast<double>(m_worstNs) / 1e6; }
    // "frames N", "p50_ms", "p99_ms", "p99.9_ms", "worst_ms", "over_0.2ms", then one
    // "<upper edge in us> <count>" line per non-empty bucket; false when it cannot be written.
    bool write(const std::string& path) const;

private:
    std::chrono::steady_clock::time_point m_start;
    std::array<std::uint64_t, kBuckets> m_counts{};
    std::uint64_t m_frames = 0;
    std::int64_t m_worstNs = 0;
};

}  // namespace sw
