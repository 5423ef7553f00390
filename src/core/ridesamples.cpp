/*
 * Reduces the logged lines, as they arrive, to one sample per whole second, with `m_samples` and
 * `m_readBefore` kept the same length.
 */
#include "core/ridesamples.h"

#include <utility>

#include "core/rideexport.h"
#include "core/samplelogreader.h"

namespace sw {

void RideSamples::clear() {
    *this = RideSamples{};
}

void RideSamples::add(std::string_view line) {
    if (line.ends_with('\n')) line.remove_suffix(1);
    const std::optional<ExportSample> sample = parseSampleLine(line);
    if (!sample) return;
    // Counted before the checks on the second, so a parsed line that is then dropped still
    // advances the index compared with `positionsFrom`.
    const std::size_t index = m_read++;
    const std::int64_t second = wholeSeconds(sample->secs);
    if (second < 0) return;
    const std::int64_t latest = m_samples.empty() ? -1 : wholeSeconds(m_samples.back().secs);
    if (second < latest) return;
    if (second == latest) {
        m_samples.back() = *sample;
        m_readBefore.back() = index;
        return;
    }
    m_samples.push_back(*sample);
    m_readBefore.push_back(index);
}

std::vector<ExportSample> RideSamples::take(std::size_t positionsFrom) {
    std::vector<ExportSample> samples = std::move(m_samples);
    // Indices in `m_readBefore` only rise, so the loop can stop at the first one not below
    // `positionsFrom`.
    for (std::size_t i = 0; i < samples.size() && m_readBefore[i] < positionsFrom; ++i)
        samples[i].hasPosition = false;
    clear();
    return samples;
}

}  // namespace sw
