/*
 * Records an owed notice purely by the existence of a file named after the kept copy plus a
 * suffix. Creating it notes the debt, a directory scan collects the debts, and removing it settles
 * one.
 */
#include "core/keptaside.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace sw {

namespace {

namespace fs = std::filesystem;

constexpr const char* kMarkSuffix = ".notice";

std::string markOf(const std::string& keptPath) {
    return keptPath + kMarkSuffix;
}

}  // namespace

void markNoticeOwed(const std::string& keptPath) {
    // The temporary stream creates the file empty and closes it at once.
    std::ofstream(markOf(keptPath), std::ios::binary);
}

std::vector<std::string> noticesOwed(const std::string& dir, const std::string& document,
                                     const std::string& justKept) {
    const std::string keptPrefix = document + ".unreadable-";
    const std::string suffix = kMarkSuffix;
    const std::string justKeptName = fs::path(justKept).filename().string();
    std::vector<std::string> owed;
    if (!justKept.empty()) owed.push_back(justKept);
    std::error_code error;
    // The error code overloads end the scan on a missing or unreadable directory, keeping what was
    // found so far.
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        const std::string mark = it->path().string();
        const std::string name = it->path().filename().string();
        // For the document "qwerty", "qwerty.unreadable-1.notice" passes and yields
        // "qwerty.unreadable-1". The copy just kept is already in the list, so its mark is skipped
        // to avoid a duplicate.
        if (name.size() <= suffix.size() || !name.starts_with(keptPrefix) ||
            !name.ends_with(suffix) || name == justKeptName + suffix)
            continue;
        const std::string keptPath = mark.substr(0, mark.size() - suffix.size());
        // A mark whose copy the rider has since removed owes nothing.
        std::error_code missing;
        if (fs::exists(fs::symlink_status(keptPath, missing))) owed.push_back(keptPath);
    }
    // Directory order is unspecified; this sorts by path text.
    std::sort(owed.begin(), owed.end());
    return owed;
}

void confirmNotice(const std::string& keptPath) {
    std::error_code ignored;
    fs::remove(markOf(keptPath), ignored);
}

}  // namespace sw
