// Work handed off the UI thread: computed on one worker thread from what the job holds (a
// copy, never the state), its result handed back between frames by the function the work
// returns, which runs on the UI thread unless its owner has gone. Headless runs deliver only
// when a script step waits for the work (awaitAll), so that when a result arrives does not
// depend on the machine's speed.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace sw {

class BackgroundWork {
public:
    using Delivery = std::function<void()>;
    using Job = std::function<Delivery()>;

    BackgroundWork() = default;
    // Waits for the job that runs; drops those queued.
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // Queues `job` for the worker thread; what it returns runs at a later deliver().
    void run(Job job, const std::shared_ptr<const void>& owner);
    // Between frames, on the UI thread: the deliveries of the jobs done so far.
    void deliver();
    // Until every queued job is done, then deliver() (a script's step, tests).
    void awaitAll();
    // Whether the frames deliver (a window) or only awaitAll (headless).
    void deliverBetweenFrames(bool on) { m_betweenFrames = on; }
    bool betweenFrames() const { return m_betweenFrames; }
    // Jobs queued or running whose deliveries have not run yet.
    std::size_t pending() const;

private:
    struct Done {
        Delivery delivery;
        std::weak_ptr<const void> owner;
    };
    struct Queued {
        Job job;
        std::weak_ptr<const void> owner;
    };
    void loop();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Queued> m_queue;
    std::vector<Done> m_done;
    bool m_busy = false;
    bool m_stop = false;
    bool m_betweenFrames = true;
    std::thread m_thread;
};

}  // namespace sw
