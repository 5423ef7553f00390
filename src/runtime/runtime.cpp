#include "runtime/runtime.h"

#include <algorithm>
#include <cmath>

namespace sw {

namespace {

// In frames: 1000 ms hold 60 frames of 1000/60 ms, though binary division says 59.999...
constexpr double kFrameTolerance = 1e-6;

}  // namespace

void Runtime::advance(double ms) {
    if (!(ms > 0)) return;  // also NaN
    m_carryMs += ms;
    const double whole = std::floor(m_carryMs / kFrameMs + kFrameTolerance);
    if (whole < 1) return;
    const auto frames = static_cast<std::uint64_t>(whole);
    m_carryMs = std::max(0.0, m_carryMs - whole * kFrameMs);
    for (std::uint64_t i = 0; i < frames; ++i) frame();
}

void Runtime::frame() {
    if (m_work.betweenFrames()) m_work.deliver();
    if (m_betweenFrames) m_betweenFrames();
    // From the frame count, not by summing: a sum of 1000/60 drifts off whole milliseconds.
    m_nowMs = static_cast<double>(m_frames + 1) * kFrameMs;
    m_wall.advance(kFrameMs);
    m_timers.setNow(m_nowMs);
    m_tweens.setNow(m_nowMs);
    m_timers.step(m_nowMs);
    m_tweens.step(m_nowMs);
    m_frameListeners.run();
    ++m_frames;
    if (m_afterFrame) m_afterFrame();
}

void Runtime::suspend(double ms) {
    m_wall.advance(ms);
    // Listeners added by a listener wait for the next resume.
    const std::size_t n = m_resume.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (m_resume[i]) m_resume[i]();
    }
}

void Runtime::openUrl(const std::string& url) {
    m_openedUrls.push_back(url);
    if (m_urlOpener) m_urlOpener(url);
}

}  // namespace sw
