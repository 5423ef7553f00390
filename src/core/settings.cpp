#include "core/settings.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/atomicfile.h"
#include "core/keptaside.h"
#include "core/numbers.h"
#include "core/ridefiles.h"
#include "core/ridestatefile.h"
#include "core/samplelog.h"
#include "core/state.h"

namespace sw {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Two-letter codes other than Chinese and English.
constexpr std::pair<std::string_view, int> kLocaleLanguages[] = {
    {"nl", 3}, {"fr", 4}, {"de", 5}, {"it", 6}, {"ja", 7}, {"ko", 8}, {"pl", 9}, {"es", 10},
};

bool traditionalChinese(std::string_view localeId) {
    std::string rest = lower(localeId);
    // "zh_Hant_TW", "zh-TW", "zh_HK.UTF-8", "zh_TW@calendar"
    for (char& c : rest)
        if (c == '-' || c == '.' || c == '@') c = '_';
    for (const std::string& part : split(rest, '_'))
        if (part == "hant" || part == "tw" || part == "hk" || part == "mo") return true;
    return false;
}

// The fields a start adds one by one when the document lacks them, in that order.
std::vector<std::pair<const char*, nlohmann::json>> completions(int language) {
    return {{"circum", 2096},       {"cirIndex", 1}, {"myTrainRecord", nlohmann::json::array()},
            {"switchKmMi", 1},      {"switchCM", 1}, {"switchKG", 1},
            {"_language", language}};
}

}  // namespace

int languageFromLocale(std::string_view localeId) {
    const std::string code = lower(localeId.substr(0, 2));
    if (code == "zh") return traditionalChinese(localeId) ? 1 : 11;
    for (const auto& [prefix, number] : kLocaleLanguages)
        if (code == prefix) return number;
    return 2;
}

nlohmann::json newSettingsDocument() {
    return {{"name", ""},
            {"height", 175},
            {"weight", 60},
            {"gender", ""},
            {"birth", ""},
            {"FTP", 0},
            {"firstOpen", 1},
            {"myRecord", nlohmann::json::array()},
            {"myTrainRecord", nlohmann::json::array()}};
}

nlohmann::json completedSettingsDocument(int language) {
    nlohmann::json doc = newSettingsDocument();
    for (const auto& [field, value] : completions(language)) doc.emplace(field, value);
    return doc;
}

bool saveSettings(SettingsParts parts) {
    SettingsState& state = parts.settings;
    if (state.settingsLocked) return false;
    const std::string path = parts.storage.pathOf(state.mySave, Location::Documents);
    const bool saved = parts.writer ? parts.writer->save(path, state.decoded.snapshot())
                                    : SettingsWriter::write(path, state.decoded.snapshot());
    if (saved) return true;
    reportSaveFailure(state, parts.effects);
    return false;
}

void reportWriterFailure(SettingsParts parts) {
    if (parts.writer && parts.writer->takeFailure())
        reportSaveFailure(parts.settings, parts.effects);
}

void reportSaveFailure(SettingsState& settings, CoreEffects& effects) {
    if (settings.saveFailureShown) return;
    settings.saveFailureShown = true;
    effects.showAlert("Message", "Rides can't be saved: the data folder can't be written.", {"OK"});
}

SettingsLoadResult loadSettings(SettingsParts parts, std::string_view localeId,
                                const std::string& stamp) {
    SettingsState& state = parts.settings;
    const LoadSave& storage = parts.storage;
    // What saves of earlier runs left when they were stopped, before this run saves anything.
    removeStaleTemporaries(storage.directories().documents, [&](std::string_view name) {
        return name == state.mySave || name == kStartupFile || isRideFileName(name) ||
               isSampleLogName(name) || isRideStateName(name);
    });
    SettingsLoadResult result;
    auto loaded = storage.loadDocument(state.mySave, Location::Documents);
    if (loaded) {
        state.decoded = std::move(*loaded);
    } else {
        const std::string path = storage.pathOf(state.mySave);
        std::error_code error;
        // The name itself: a link that leads nowhere (or round in a loop) is kept aside too.
        if (std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
            // Keep the rides of a file we cannot read: move it aside, never overwrite it.
            std::string aside = path + ".unreadable-" + stamp;
            for (int n = 2; std::filesystem::exists(aside, error); ++n)
                aside = path + ".unreadable-" + stamp + "-" + std::to_string(n);
            std::filesystem::rename(path, aside, error);
            if (error) {
                error.clear();
                std::filesystem::copy_file(path, aside, error);
            }
            if (error)
                // Neither moved nor copied: the file stays the only copy, so this run must
                // not write over it.
                state.settingsLocked = true;
            else {
                result.setAsidePath = aside;
                markNoticeOwed(aside);
            }
        }
        state.decoded = newSettingsDocument();
        result.created = true;
    }

    // The fields an older document lacks, in their order; one save for all of them.
    bool changed = result.created;
    for (const auto& [field, fallback] : completions(languageFromLocale(localeId))) {
        if (state.decoded.contains(field)) continue;
        state.decoded.set(field, fallback);
        changed = true;
    }
    if (changed) saveSettings(parts);
    return result;
}

const nlohmann::json& settingList(const nlohmann::json& doc, const char* field) {
    static const nlohmann::json empty = nlohmann::json::array();
    const auto it = doc.find(field);
    return it != doc.end() && it->is_array() ? *it : empty;
}

}  // namespace sw
