// The workouts a rider can choose: the files of the data folder's `workouts/` (by file name)
// and then the shipped ones. The folder is read on a thread of its own each time the list is
// opened, never on the UI thread, since a file may be large or slow to come; its entries come
// back between frames (deliver), and a script waits for them before its next step. The shelf
// also carries the plan a rider chose from the detail to the trainer screen.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/workoutplan.h"

namespace sw {

struct WorkoutEntry {
    std::string fileName;  // "" for a shipped workout
    PlanOrRefusal plan;
    const WorkoutPlan* ridable() const { return std::get_if<WorkoutPlan>(&plan); }
};

// The subfolder of the data folder that holds the rider's workout files.
inline constexpr char kWorkoutFolder[] = "workouts";

// Every file of `folder` read as a plan, by file name (none for a folder that is missing).
std::vector<WorkoutEntry> readWorkoutFolder(const std::string& folder);
// One file read as a plan, by its ending (.zwo, .erg, .mrc); other endings are no plan.
PlanOrRefusal readWorkoutFile(const std::string& path);

class WorkoutShelf {
public:
    using Delivered = std::function<void()>;

    WorkoutShelf() = default;
    ~WorkoutShelf();
    WorkoutShelf(const WorkoutShelf&) = delete;
    WorkoutShelf& operator=(const WorkoutShelf&) = delete;

    // Starts reading `dataFolder`'s workouts; `delivered` runs on the UI thread once the
    // entries are there. A reading still running is waited for first.
    void read(const std::string& dataFolder, Delivered delivered);
    // Between frames: hands over a finished reading. `wait`: waits for one still running.
    void deliver(bool wait);
    bool reading() const { return m_thread.joinable(); }

    // The rider's files, then the shipped workouts; empty until the first reading came.
    const std::vector<WorkoutEntry>& entries() const { return m_entries; }

    // The entry the detail shows, and the plan chosen for the trainer screen.
    std::optional<std::size_t> shown;
    std::optional<WorkoutPlan> chosen;

private:
    std::thread m_thread;
    std::mutex m_mutex;
    std::optional<std::vector<WorkoutEntry>> m_read;  // under the lock
    Delivered m_delivered;
    std::vector<WorkoutEntry> m_entries;
};

}  // namespace sw
