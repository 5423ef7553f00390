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

struct SettingsLoadResult {
    bool created = false;
    // Where an existing but unreadable document was moved before the new one was saved.
    std::string setAsidePath;
};

// Loads `decoded` from "qwerty" in the documents directory, creating and completing it.
// `stamp` names a set-aside copy of an unreadable file.
SettingsLoadResult loadSettings(CoreContext& ctx, std::string_view localeId,
                                const std::string& stamp);

// Saves the whole document; false when it could not be written (the app goes on in memory
// and the next save tries again; the first failure of a run raises an alert), or when an
// unreadable document that could not be kept aside must not be replaced.
bool saveSettings(CoreContext& ctx);

// Tells the rider, once a run, that the data folder cannot be written: a failed save of the
// document and a failed line of the sample log are the same news.
void reportSaveFailure(CoreContext& ctx);

// A list field that is absent or not a list reads as empty.
const nlohmann::json& settingList(const nlohmann::json& doc, const char* field);
int settingInt(const nlohmann::json& doc, const char* field, int fallback);

}  // namespace sw
