// Writes the settings document off the frame: one writer thread encodes a snapshot, writes
// it, flushes it to disk and renames it over the old file. A save that has not begun yet is
// replaced by a newer one, so a burst of edits costs one write. Until the app asks for the
// thread (a window), each save is written before it returns, which keeps headless runs and
// tests deterministic. The result of a write in the background comes back to the UI thread
// through takeFailure(), which the app polls between frames.
// The same thread writes the activity files of a ride that ended, which are never replaced:
// each is written in its turn, from what it was handed.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/settingsdocument.h"

namespace sw {

class SettingsWriter {
public:
    SettingsWriter() = default;
    // Waits for the saves still queued.
    ~SettingsWriter();
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;

    // From now on saves are written by the writer thread.
    void runInBackground();
    bool inBackground() const { return m_thread.joinable(); }

    // Inline: writes at once and returns whether the file was written. In the background:
    // queues the save and returns true; a failure shows in takeFailure().
    bool save(std::string path, DocumentSnapshot snapshot);
    // Inline: runs `write` at once and returns what it returns (whether every file was
    // written). In the background: queues it and returns true; a failure shows in
    // takeRideFilesFailure().
    bool writeRideFiles(std::function<bool()> write);
    // Returns once every queued save and ride's files have been written (exit, going to the
    // background, a Share, each step of a script).
    void flush();
    // Whether a save in the background failed since the last call.
    bool takeFailure();
    // Whether a ride's files in the background failed since the last call.
    bool takeRideFilesFailure();

    // Encodes and writes one save where the caller runs.
    static bool write(const std::string& path, const DocumentSnapshot& snapshot);

private:
    struct Job {
        std::string path;
        DocumentSnapshot snapshot;
    };
    void run();
    // Nothing queued or being written; under the lock.
    bool idle() const;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<Job> m_pending;
    std::deque<std::function<bool()>> m_rideFiles;
    bool m_busy = false;
    bool m_stop = false;
    bool m_failed = false;
    bool m_rideFilesFailed = false;
    std::thread m_thread;
};

}  // namespace sw
