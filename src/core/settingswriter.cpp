/*
 * Hands saves and ride-file jobs from the caller to one writer thread, or runs them on the spot
 * while that thread has not been started. One mutex guards the pending save, the job queue and the
 * flags; the disk work itself runs with it released.
 */
#include "core/settingswriter.h"

#include "core/atomicfile.h"

namespace sw {

// The flag is set under the lock so that the writer cannot miss it between testing its condition
// and going to sleep.
SettingsWriter::~SettingsWriter() {
    if (!m_thread.joinable()) return;
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void SettingsWriter::runInBackground() {
    if (!m_thread.joinable()) m_thread = std::thread([this] { run(); });
}

bool SettingsWriter::write(const std::string& path, const DocumentSnapshot& snapshot) {
    std::string glue;
    return writeFileAtomically(path, snapshot.pieces(glue));
}

// There is a single slot: if A is being written while B and then C arrive, C replaces B and B is
// never written.
bool SettingsWriter::save(std::string path, DocumentSnapshot snapshot) {
    if (!inBackground()) return write(path, snapshot);
    {
        std::lock_guard lock(m_mutex);
        m_pending = Job{std::move(path), std::move(snapshot)};
    }
    m_wake.notify_one();
    return true;
}

bool SettingsWriter::writeRideFiles(std::function<bool()> write) {
    if (!inBackground()) return write();
    {
        std::lock_guard lock(m_mutex);
        m_rideFiles.push_back(std::move(write));
    }
    m_wake.notify_one();
    return true;
}

// Must not be called from a queued ride-file job: m_busy stays true until that job returns, so the
// wait would never end.
void SettingsWriter::flush() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return idle(); });
}

bool SettingsWriter::takeFailure() {
    std::lock_guard lock(m_mutex);
    return std::exchange(m_failed, false);
}

bool SettingsWriter::takeRideFilesFailure() {
    std::lock_guard lock(m_mutex);
    return std::exchange(m_rideFilesFailed, false);
}

// m_busy covers the job that has left its queue but is not finished yet.
bool SettingsWriter::idle() const {
    return !m_pending && m_rideFiles.empty() && !m_busy;
}

void SettingsWriter::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || !m_rideFiles.empty() || m_stop; });
        // Stopping still writes what is queued: exit must not lose the last change.
        if (!m_pending && m_rideFiles.empty()) return;
        m_busy = true;
        if (m_pending) {
            Job job = std::move(*m_pending);
            // Moving from the optional's value leaves the optional engaged; without the reset the
            // loop would take the emptied job again.
            m_pending.reset();
            lock.unlock();
            const bool written = write(job.path, job.snapshot);
            // The snapshot's lists may be the last owners of rides: let go off the lock.
            job = Job{};
            lock.lock();
            if (!written) m_failed = true;
        } else {
            std::function<bool()> rideFiles = std::move(m_rideFiles.front());
            m_rideFiles.pop_front();
            lock.unlock();
            const bool written = rideFiles();
            // The ride's samples go with it, off the lock.
            rideFiles = nullptr;
            lock.lock();
            if (!written) m_rideFilesFailed = true;
        }
        // The lock is held again here, so a flush sees the cleared flag and the queues in one
        // consistent state.
        m_busy = false;
        if (idle()) m_idle.notify_all();
    }
}

}  // namespace sw
