#include "runtime/tweens.h"

#include <algorithm>
#include <utility>

#include "runtime/boxedentries.h"

namespace sw {

namespace {

// App time advances in steps of 1000/60 ms, which binary cannot hold exactly; a tween due to
// end on a frame must not slip to the next one by a rounding error.
constexpr double kToleranceMs = 1e-6;

}  // namespace

TweenId TweenManager::start(TweenSpec spec) {
    const TweenId id = m_next++;
    m_tweens.push_back(std::make_unique<Tween>(Tween{id, m_now, std::move(spec)}));
    return id;
}

bool TweenManager::alive(const Tween& t) const {
    return !t.cancelled && !(t.spec.hasOwner && t.spec.owner.expired());
}

void TweenManager::cancel(TweenId id) {
    for (auto& t : m_tweens) {
        if (t->id == id) t->cancelled = true;
    }
    sweep();
}

void TweenManager::cancelTag(const std::string& tag) {
    if (tag.empty()) return;
    for (auto& t : m_tweens) {
        if (t->spec.tag == tag) t->cancelled = true;
    }
    sweep();
}

bool TweenManager::running(TweenId id) const {
    return aliveEntry(m_tweens, id, [&](const Tween& t) { return alive(t); });
}

std::size_t TweenManager::count() const {
    return countAlive(m_tweens, [&](const Tween& t) { return alive(t); });
}

void TweenManager::step(double nowMs) {
    if (m_stepping) return;  // a callback driving time forward would step half-applied tweens
    m_now = nowMs;
    m_stepping = true;

    // Tweens started by callbacks during this step sit beyond `n` and wait for the next one.
    const std::size_t n = m_tweens.size();
    std::vector<Tween*> finished;
    for (std::size_t i = 0; i < n; ++i) {
        Tween& t = *m_tweens[i];
        if (!alive(t)) {
            t.cancelled = true;
            continue;
        }
        const double elapsed = nowMs - t.startMs;
        const double duration = t.spec.durationMs;
        const bool done = duration <= 0 || elapsed >= duration - kToleranceMs;
        const double value =
            done ? t.spec.to
                 : t.spec.from + (t.spec.to - t.spec.from) *
                                     ease(t.spec.easing, std::max(0.0, elapsed / duration));
        if (done) finished.push_back(&t);
        if (t.spec.apply) t.spec.apply(value);
    }
    // In start order; an earlier completion may cancel a later tween, which then stays silent.
    for (Tween* t : finished) {
        if (!alive(*t)) {
            t->cancelled = true;
            continue;
        }
        t->cancelled = true;
        if (t->spec.onComplete) t->spec.onComplete();
    }

    m_stepping = false;
    sweep();
}

void TweenManager::sweep() {
    if (!m_stepping) sweepDead(m_tweens, [&](const Tween& t) { return alive(t); });
}

}  // namespace sw
