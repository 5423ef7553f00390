/*
 * Reads the rider's workout files on a worker thread and hands the finished list to the UI thread.
 * The worker fills only `m_read`, under the lock; `deliver` joins it, moves the list into the
 * entries and runs the callback. The thread staying joinable is what marks a reading as not yet
 * delivered.
 */
#include "screens/workoutshelf.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/datafile.h"
#include "core/ergfile.h"
#include "core/shippedworkouts.h"
#include "screens/zwofile.h"

namespace sw {

namespace fs = std::filesystem;

namespace {

// Lowers A to Z only, so "Ride.ZWO" gives ".zwo" whatever the locale.
std::string lowerEnding(const fs::path& path) {
    std::string ending = path.extension().string();
    for (char& c : ending)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ending;
}

}  // namespace

PlanOrRefusal readWorkoutFile(const std::string& path) {
    const fs::path p(path);
    const std::string ending = lowerEnding(p);
    if (ending != ".zwo" && ending != ".erg" && ending != ".mrc") return PlanRefusal::Malformed;
    std::error_code ec;
    const auto size = fs::file_size(p, ec);
    // An oversized file is refused before its bytes are loaded. If the size cannot be had, the
    // reading below decides.
    if (!ec && size > static_cast<std::uintmax_t>(kMaxPlanFileBytes)) return PlanRefusal::TooLarge;
    const auto bytes = readDataFile(path, kMaxPlanFileBytes);
    if (!bytes) return PlanRefusal::Unreadable;
    const std::string name = p.stem().string();
    if (ending == ".zwo") return parseZwoFile(*bytes, name);
    return parseErgFile(*bytes, ending == ".erg" ? PointUnit::Watts : PointUnit::Percent, name);
}

std::vector<WorkoutEntry> readWorkoutFolder(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // A missing folder sets `ec` at once and gives no names; an error on the way keeps the names
    // found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_directory(typeError)) continue;
        names.push_back(it->path().filename().string());
    }
    // A directory lists its files in no fixed order. Names compare by bytes, so "Z.erg" comes
    // before "a.erg".
    std::sort(names.begin(), names.end());
    std::vector<WorkoutEntry> entries;
    for (const std::string& name : names)
        entries.push_back({name, readWorkoutFile((fs::path(folder) / name).string())});
    return entries;
}

WorkoutShelf::~WorkoutShelf() {
    if (m_thread.joinable()) m_thread.join();
}

void WorkoutShelf::read(const std::string& dataFolder, Delivered delivered) {
    if (m_thread.joinable()) m_thread.join();
    m_delivered = std::move(delivered);
    m_read.reset();
    const std::string folder = (fs::path(dataFolder) / kWorkoutFolder).string();
    m_thread = std::thread([this, folder] {
        std::vector<WorkoutEntry> entries = readWorkoutFolder(folder);
        // Locked only for the handover, so a frame polling `m_read` does not wait for the files.
        const std::lock_guard lock(m_mutex);
        m_read = std::move(entries);
    });
}

void WorkoutShelf::deliver(bool wait) {
    if (!m_thread.joinable()) return;
    if (!wait) {
        const std::lock_guard lock(m_mutex);
        if (!m_read) return;
    }
    // After the join no other thread touches `m_read`, and the worker has filled it, so it is used
    // without the lock.
    m_thread.join();
    m_entries = std::move(*m_read);
    m_read.reset();
    for (const WorkoutPlan& plan : shippedWorkouts()) m_entries.push_back({"", plan});
    // The callback is taken out before it runs, so it runs once and may itself start a new
    // reading.
    if (m_delivered) std::exchange(m_delivered, {})();
}

}  // namespace sw
