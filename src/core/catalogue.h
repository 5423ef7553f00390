// The text catalogue: 126 keys, each with its text in the language last selected. Selecting
// a language replaces every text from that language's pack as a whole, and the catalogue also
// gives the list of texts that the native host shows in its own dialogs. Beside the packs'
// keys it holds the app's own few texts (Language/_OwnTexts.json, keys without the leading
// underscore), which follow the same selection.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sw {

// Language numbers 1..11 to codes: 1 "cn", 2 "en", 3 "nl", 4 "fr", 5 "de", 6 "it", 7 "jp",
// 8 "kr", 9 "pl", 10 "es", 11 "sc"; "" outside 1..11.
std::string_view languageCode(int number);

class Catalogue {
public:
    // No pack loaded yet: every text is "".
    Catalogue();

    // `_language.initial`: loads the pack of `code` as a whole. An unknown code (or a pack
    // that is not a JSON object) loads nothing, leaves the texts as they were and gives false.
    // A key that the pack lacks, or gives as something other than a text, becomes "".
    bool initial(std::string_view code);

    // "" for a key outside the catalogue and the own texts.
    const std::string& text(std::string_view key) const;

    // Code of the pack loaded last, "" before the first.
    const std::string& code() const { return m_code; }

    // The texts of the `language` command: 21 on Android, 12 elsewhere, "Uploading" last.
    std::vector<std::string> hostTexts(bool android) const;

    // The 126 keys in pack order.
    static const std::vector<std::string>& keys();
    // The keys of the own texts: the disconnect question, the dialogs' answers, the
    // circumference window's Save, the paused row's title, the mail's facts, the Share
    // notice and the failed activity files' alert.
    static const std::vector<std::string>& ownKeys();

private:
    std::vector<std::string> m_texts;  // indexed like keys(), then like ownKeys()
    std::string m_code;
};

}  // namespace sw
