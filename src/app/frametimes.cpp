/*
 * Counts units of work in one-microsecond buckets, from which percentiles and the written report
 * are summed on demand. Only the outermost begin and end are timed, and the worst time is kept
 * exactly, beside the buckets.
 */
#include "app/frametimes.h"

#include <algorithm>
#include <fstream>

namespace sw {

void FrameTimes::begin() {
    if (m_depth++ == 0) m_start = std::chrono::steady_clock::now();
}

void FrameTimes::end() {
    // An end without a begin is ignored; an inner end only lowers the depth.
    if (m_depth == 0 || --m_depth > 0) return;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now() - m_start)
                        .count();
    // 1500 ns lands in bucket 1, reported by its upper edge, 2 us.
    const auto bucket = std::min<std::size_t>(static_cast<std::size_t>(ns / 1000), kBuckets - 1);
    ++m_counts[bucket];
    ++m_units;
    m_worstNs = std::max<std::int64_t>(m_worstNs, ns);
}

double FrameTimes::percentileMs(double share) const {
    if (m_units == 0) return 0;
    const auto wanted = static_cast<std::uint64_t>(share * static_cast<double>(m_units));
    std::uint64_t seen = 0;
    for (std::size_t i = 0; i < kBuckets; ++i) {
        seen += m_counts[i];
        // With 4 units and a share of 0.5, the third shortest decides; a share of 1 needs the
        // equality test.
        if (seen > wanted || seen == m_units) return static_cast<double>(i + 1) / 1000;
    }
    return worstMs();
}

bool FrameTimes::write(const std::string& path) const {
    std::ofstream out(path);
    const auto over = [&](std::size_t us) {
        std::uint64_t n = 0;
        // Bucket 200 starts at 200 us, so exactly 0.2 ms counts as over.
        for (std::size_t i = us; i < kBuckets; ++i) n += m_counts[i];
        return n;
    };
    out << "units " << m_units << "\np50_ms " << percentileMs(0.5) << "\np99_ms "
        << percentileMs(0.99) << "\np99.9_ms " << percentileMs(0.999) << "\nworst_ms " << worstMs()
        << "\nover_0.2ms " << over(200) << "\nover_16ms " << over(16000) << "\n";
    for (std::size_t i = 0; i < kBuckets; ++i)
        if (m_counts[i] != 0) out << i + 1 << ' ' << m_counts[i] << '\n';
    return static_cast<bool>(out);
}

}  // namespace sw
