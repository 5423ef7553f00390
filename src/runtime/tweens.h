// Tweens: a value moved from one number to another over a duration with an easing, optionally
// tagged (cancel by tag) and with a completion. A tween whose owner has gone ends quietly.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/easing.h"

namespace sw {

using TweenId = std::uint64_t;

struct TweenSpec {
    double from = 0;
    double to = 0;
    double durationMs = 0;
    Easing easing = Easing::Linear;
    std::string tag;
    std::function<void(double)> apply;  // receives the eased value every step
    std::function<void()> onComplete;   // after the final apply(to)
    std::weak_ptr<const void> owner;    // expired -> the tween is dropped without completion
    bool hasOwner = false;              // set by withOwner(); an unowned tween always runs
};

// Convenience to tie a tween or timer to an object's lifetime.
inline TweenSpec withOwner(TweenSpec spec, const std::shared_ptr<const void>& owner) {
    spec.owner = owner;
    spec.hasOwner = true;
    return spec;
}

class TweenManager {
public:
    // Starts at the current app time; the first apply happens on the next step.
    TweenId start(TweenSpec spec);
    void cancel(TweenId id);
    // An empty tag matches nothing: untagged tweens are cancelled only by id.
    void cancelTag(const std::string& tag);
    bool running(TweenId id) const;
    std::size_t count() const;  // tweens still running

    // Advances every tween to app time `nowMs`. Completions run after all applies of this
    // step; tweens started or cancelled from inside callbacks are handled safely.
    void step(double nowMs);
    void setNow(double nowMs) { m_now = nowMs; }

private:
    struct Tween {
        TweenId id;
        double startMs;
        TweenSpec spec;
        bool cancelled = false;  // cancelled, completed or owner gone: never called again
    };
    bool alive(const Tween& t) const;
    void sweep();

    // Boxed so a callback's own tween stays put while callbacks start new ones; dead tweens
    // are only erased outside a step.
    std::vector<std::unique_ptr<Tween>> m_tweens;
    TweenId m_next = 1;
    double m_now = 0;
    bool m_stepping = false;
};

}  // namespace sw
