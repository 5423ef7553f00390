// The app engine: a 60 fps frame clock that moves only when told, and everything timed that
// hangs off it. One thread; every callback runs to its end before the next.
//
// One frame, in this order: the deliveries of background work (in a window), the
// between-frames hook (queued host events), app time and the
// wall clock move by 1/60 s, due timers, tweens (with completions), per-frame listeners,
// the after-frame hook.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "runtime/alerts.h"
#include "runtime/backgroundwork.h"
#include "runtime/focus.h"
#include "runtime/framelisteners.h"
#include "runtime/locations.h"
#include "runtime/scenes.h"
#include "runtime/timers.h"
#include "runtime/tweens.h"
#include "runtime/wallclock.h"

namespace sw {

class Runtime {
public:
    static constexpr double kFps = 60.0;
    static constexpr double kFrameMs = 1000.0 / kFps;

    // Runs as many whole frames as fit in `ms` (fractions carry over to the next call):
    // advance(1000) runs 60 frames.
    void advance(double ms);
    void frame();
    // The app goes to the background: no frames, the wall clock moves on by `ms`, then the
    // resume listeners run.
    void suspend(double ms);

    double nowMs() const { return m_nowMs; }
    std::uint64_t frameCount() const { return m_frames; }

    void setBetweenFrames(std::function<void()> fn) { m_betweenFrames = std::move(fn); }
    void setAfterFrame(std::function<void()> fn) { m_afterFrame = std::move(fn); }
    void addResumeListener(std::function<void()> fn) { m_resume.push_back(std::move(fn)); }
    // Opening a web address in the system browser; the app sets the real opener.
    void setUrlOpener(std::function<void(const std::string&)> fn) { m_urlOpener = std::move(fn); }
    void openUrl(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return m_openedUrls; }

    // Random whole numbers from lo to hi inclusive; seeded so runs repeat.
    int random(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    void seed(std::uint32_t s) { m_rng.seed(s); }

    WallClock& wallClock() { return m_wall; }
    TweenManager& tweens() { return m_tweens; }
    TimerManager& timers() { return m_timers; }
    FrameListeners& frames() { return m_frameListeners; }
    SceneManager& scenes() { return m_scenes; }
    AlertQueue& alerts() { return m_alerts; }
    Focus& focus() { return m_focus; }
    Locations& locations() { return m_locations; }
    BackgroundWork& work() { return m_work; }

private:
    double m_nowMs = 0;
    double m_carryMs = 0;
    std::uint64_t m_frames = 0;
    std::function<void()> m_betweenFrames;
    std::function<void()> m_afterFrame;
    std::deque<std::function<void()>> m_resume;  // a deque keeps a running listener in place
    std::function<void(const std::string&)> m_urlOpener;
    std::vector<std::string> m_openedUrls;
    std::mt19937 m_rng{1};
    WallClock m_wall;
    TweenManager m_tweens;
    TimerManager m_timers;
    FrameListeners m_frameListeners;
    SceneManager m_scenes;
    AlertQueue m_alerts;
    Focus m_focus;
    Locations m_locations;
    // Last: destroyed first, so that no delivery outlives what it reaches.
    BackgroundWork m_work;
};

}  // namespace sw
