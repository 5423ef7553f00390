// The settings document "qwerty": its defaults, loading at start (create, complete missing
// fields one by one with a save after each) and the language taken from the phone's locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/context.h"

namespace sw {

// Language number for a locale identifier ("fr_FR" gives 4). Chinese: a Traditional script
// or a region of Taiwan, Hong Kong or Macau gives 1, every other Chinese locale 11.
int languageFromLocale(std::string_view localeId);

// A new document with the nine fields a first start writes.
nlohmann::json newSettingsDocument();
// The document a first start leaves: the new one completed, with language number `language`.
nlohmann::json completedSettingsDocument(int language);

// What loading and saving work on: the document and how saving it stands, the storage
// module, and the engine's alert for a failed save.
struct SettingsParts {
    SettingsParts(CoreContext& ctx)
        : settings(ctx.state), storage(ctx.storage), effects(ctx.effects), writer(ctx.writer) {}
    SettingsState& settings;
    const LoadSave& storage;
    CoreEffects& effects;
    SettingsWriter* writer;
};

struct SettingsLoadResult {
    bool created = false;
    // Where an existing but unreadable document was moved before the new one was saved.
    std::string setAsidePath;
};

// Loads `decoded` from "qwerty" in the documents directory, creating and completing it.
// `stamp` names a set-aside copy of an unreadable file.
SettingsLoadResult loadSettings(SettingsParts parts, std::string_view localeId,
                                const std::string& stamp);

// Saves the whole document; false when it could not be written (the app goes on in memory
// and the next save tries again; the first failure of a run raises an alert), or when an
// unreadable document that could not be kept aside must not be replaced. With the writer in
// the background the save is queued and true; a failed write is reported by
// reportWriterFailure between frames.
bool saveSettings(SettingsParts parts);
// Raises the failed-save alert when a write in the background failed since the last call.
void reportWriterFailure(SettingsParts parts);

// Tells the rider, once a run, that the data folder cannot be written: a failed save of the
// document and a failed line of the sample log are the same news.
void reportSaveFailure(SettingsState& settings, CoreEffects& effects);

// A list field that is absent or not a list reads as empty.
const nlohmann::json& settingList(const nlohmann::json& doc, const char* field);

}  // namespace sw
