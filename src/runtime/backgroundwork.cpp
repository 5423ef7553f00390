/*
 * Passes jobs to one worker thread and their deliveries back. run() queues a job and wakes loop(),
 * which computes it and stores the function it returns; deliver() later calls that function on its
 * own caller's thread. One mutex guards both lists and the busy and stop flags.
 */
#include "runtime/backgroundwork.h"

namespace sw {

BackgroundWork::~BackgroundWork() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void BackgroundWork::run(Job job, const std::shared_ptr<const void>& owner) {
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back({std::move(job), owner});
        // Started with the first job: most runs never chart a ride.
        if (!m_thread.joinable()) m_thread = std::thread([this] { loop(); });
    }
    m_wake.notify_one();
}

void BackgroundWork::loop() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_stop) return;
        Queued next = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        Delivery delivery;
        // A job whose owner has gone is not worth its time.
        if (!next.owner.expired()) {
            // Unlocked while the job runs, so run() and pending() need not wait for it; m_busy
            // keeps awaitAll() waiting even when the queue is empty.
            lock.unlock();
            delivery = next.job();
            lock.lock();
        }
        if (delivery) m_done.push_back({std::move(delivery), std::move(next.owner)});
        m_busy = false;
        if (m_queue.empty()) m_idle.notify_all();
    }
}

void BackgroundWork::deliver() {
    std::vector<Done> done;
    {
        std::lock_guard lock(m_mutex);
        // Swapped out so that deliveries run without the lock: one that calls run() would
        // otherwise deadlock.
        done.swap(m_done);
    }
    for (Done& d : done) {
        if (!d.owner.expired()) d.delivery();
    }
}

void BackgroundWork::awaitAll() {
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
    }
    deliver();
}

std::size_t BackgroundWork::pending() const {
    std::lock_guard lock(m_mutex);
    return m_queue.size() + (m_busy ? 1 : 0) + m_done.size();
}

}  // namespace sw
