/*
 * Checks language loading against the embedded JSON packs by comparing two routes to the same
 * text. One route parses a pack directly, the other asks a `Catalogue` for its code and then reads
 * the text by key. The language table ties number, code and pack name together and drives the
 * loops that cover every language. A catalogue has no texts until `initial` succeeds, and a later
 * success replaces them all, while a failure changes nothing. The host texts are also checked by
 * position, against a key list read from the test data directory.
 */
#include "core/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/languagepacks.h"

namespace sw {
namespace {

struct LanguageRow {
    int number;
    std::string_view code;
    std::string_view pack;
};

// The codes are the program's own and must match exactly: "cn" and "sc" are two different packs,
// and Japanese and Korean are "jp" and "kr". A misspelt pack name here would give an empty text,
// which fails the `is_object` check in the key test.
const LanguageRow kLanguages[] = {
    {1, "cn", "_Chinese"}, {2, "en", "_English"},  {3, "nl", "_NewZealand"}, {4, "fr", "_Franch"},
    {5, "de", "_Germany"}, {6, "it", "_Italy"},    {7, "jp", "_Japanese"},   {8, "kr", "_Korean"},
    {9, "pl", "_Poland"},  {10, "es", "_Spanish"}, {11, "sc", "_China"},
};

// The ordered JSON type keeps keys as they stand in the text; the plain type sorts them, which
// would make the order check meaningless. With exceptions turned off, bad or empty text gives a
// discarded value, so callers check `is_object` first.
nlohmann::ordered_json parsePack(std::string_view pack) {
    const std::string_view json = embeddedPack(pack);
    return nlohmann::ordered_json::parse(json.begin(), json.end(), nullptr, false);
}

// Uses EXPECT because ASSERT returns without a value and cannot stand in a function that returns
// one. After a failed load the caller still gets a catalogue, an empty one.
Catalogue loaded(std::string_view code) {
    Catalogue catalogue;
    EXPECT_TRUE(catalogue.initial(code)) << code;
    return catalogue;
}

TEST(CatalogueTest, LanguageNumbersMapToCodes) {
    for (const LanguageRow& row : kLanguages) {
        SCOPED_TRACE(row.number);
        EXPECT_EQ(languageCode(row.number), row.code);
    }
    // The valid numbers are 1 to 11, so 0 and 12 test both edges.
    for (int outside : {-1, 0, 12, 100}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(languageCode(outside), "");
    }
}

TEST(CatalogueTest, EveryPackDefinesExactlyTheCatalogueKeysInOrder) {
    const auto& keys = Catalogue::keys();
    ASSERT_EQ(keys.size(), 126u);
    // A set drops duplicates, so equal sizes prove that no key is listed twice.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());

    for (const LanguageRow& row : kLanguages) {
        SCOPED_TRACE(row.pack);
        const auto pack = parsePack(row.pack);
        ASSERT_TRUE(pack.is_object());
        std::vector<std::string> packKeys;
        for (const auto& [key, value] : pack.items()) {
            packKeys.push_back(key);
            // The type is asserted before `get<std::string>`, which throws on any other JSON type.
            ASSERT_TRUE(value.is_string()) << key;
            EXPECT_FALSE(value.get<std::string>().empty()) << key;
        }
        // Comparing whole vectors catches a missing, extra or repeated key as well as two that
        // changed places.
        EXPECT_EQ(packKeys, keys);
    }
    EXPECT_TRUE(embeddedPack("_Klingon").empty());
}

TEST(CatalogueTest, LoadingAPackSetsEveryTextFromIt) {
    for (const LanguageRow& row : kLanguages) {
        SCOPED_TRACE(row.pack);
        const Catalogue catalogue = loaded(row.code);
        EXPECT_EQ(catalogue.code(), row.code);
        const auto pack = parsePack(row.pack);
        for (const std::string& key : Catalogue::keys()) {
            // The pack is const, so `[]` cannot add a missing key and needs it to be there; the
            // key test above establishes that.
            EXPECT_EQ(catalogue.text(key), pack[key].get<std::string>()) << key;
        }
    }
}

// The own texts stand beside the packs' keys: every language has all of them, each its own
// (the answers may coincide, "No" in English, Italian and Spanish), and English reads as the
// dialogs always did.
TEST(CatalogueTest, OwnTextsFollowTheLanguageInEveryPack) {
    const Catalogue english = loaded("en");
    EXPECT_EQ(english.text("DISCONNECT_THIS_DEVICE"), "Disconnect this device?");
    EXPECT_EQ(english.text("YES"), "Yes");
    EXPECT_EQ(english.text("NO"), "No");
    EXPECT_EQ(english.text("SAVE"), "Save");
    std::set<std::string> questions;
    // One catalogue is reused for all languages, so a text left from the previous one would show
    // up as a repeated question below.
    Catalogue catalogue;
    for (const LanguageRow& row : kLanguages) {
        SCOPED_TRACE(row.code);
        ASSERT_TRUE(catalogue.initial(row.code));
        for (const std::string& key : Catalogue::ownKeys()) {
            EXPECT_FALSE(catalogue.text(key).empty()) << key;
            // An own key must not also be a pack key, or the exact key comparison with the packs
            // would no longer hold.
            EXPECT_EQ(Catalogue::keys().end(),
                      std::find(Catalogue::keys().begin(), Catalogue::keys().end(), key));
        }
        questions.insert(catalogue.text("DISCONNECT_THIS_DEVICE"));
    }
    // Eleven languages must give eleven different questions; one borrowed from another language
    // would make the set smaller.
    EXPECT_EQ(questions.size(), std::size(kLanguages));
    EXPECT_EQ(Catalogue().text("YES"), "");
}

TEST(CatalogueTest, BeforeAnyPackEveryTextIsEmpty) {
    const Catalogue catalogue;
    EXPECT_EQ(catalogue.code(), "");
    for (const std::string& key : Catalogue::keys()) EXPECT_EQ(catalogue.text(key), "") << key;
    // The last host text is fixed and does not come from a pack, so it is there even when the
    // others are empty.
    EXPECT_EQ(catalogue.hostTexts(true).back(), "Uploading");
}

TEST(CatalogueTest, EnglishAfterKoreanMakesEveryKeyEnglish) {
    const Catalogue english = loaded("en");
    Catalogue catalogue = loaded("kr");
    // Guards the test itself: if the two languages agreed on this key, the switch below could pass
    // without changing anything.
    ASSERT_NE(catalogue.text("_AVG_POWER"), english.text("_AVG_POWER"));
    ASSERT_TRUE(catalogue.initial("en"));
    EXPECT_EQ(catalogue.code(), "en");
    for (const std::string& key : Catalogue::keys()) {
        EXPECT_EQ(catalogue.text(key), english.text(key)) << key;
    }
}

TEST(CatalogueTest, UnknownCodeLoadsNothing) {
    Catalogue fresh;
    EXPECT_FALSE(fresh.initial("xx"));
    EXPECT_EQ(fresh.code(), "");
    EXPECT_EQ(fresh.text("_BACK"), "");

    Catalogue catalogue = loaded("fr");
    const Catalogue french = loaded("fr");
    // Near misses as well as unknown codes: wrong case, a trailing space and a pack name in place
    // of its code. Each must fail and leave the French texts as they were.
    for (std::string_view code : {"", "xx", "EN", "zh", "en ", "_English"}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(catalogue.initial(code));
        EXPECT_EQ(catalogue.code(), "fr");
        for (const std::string& key : Catalogue::keys()) {
            EXPECT_EQ(catalogue.text(key), french.text(key)) << key;
        }
    }
}

TEST(CatalogueTest, UnknownKeyReadsEmpty) {
    const Catalogue catalogue = loaded("en");
    // Lookup is exact: "_Weight" exists but "_WEIGHT" does not, and a missing underscore or
    // different case is not forgiven.
    for (std::string_view key : {"", "_IOS_message_10", "_WEIGHT", "AVG_POWER", "_avg_power"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(catalogue.text(key), "");
    }
}

TEST(CatalogueTest, HostTextsFollowThePlatformOrderInEveryLanguage) {
    // The keys of the texts handed to the host, in the order the host reads them.
    std::ifstream in(std::string(SW_TEST_DATA) + "/host-text-keys.json");
    // A missing or broken file gives a discarded value instead of an exception, so the next
    // assertion reports it.
    const auto order = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(order.is_object());
    const auto androidKeys = order.at("android").get<std::vector<std::string>>();
    const auto otherKeys = order.at("other").get<std::vector<std::string>>();
    // `size` is the full length of the host list, which can exceed the number of keys because the
    // fixed last text has none.
    struct Platform {
        bool android;
        const std::vector<std::string>& keys;
        std::size_t size;
        std::size_t fullyRotateAt;
    };
    const Platform platforms[] = {{true, androidKeys, 21, 19}, {false, otherKeys, 12, 9}};

    for (const LanguageRow& row : kLanguages) {
        const Catalogue catalogue = loaded(row.code);
        for (const Platform& platform : platforms) {
            SCOPED_TRACE(std::string(row.pack) + (platform.android ? " Android" : " other"));
            const auto texts = catalogue.hostTexts(platform.android);
            ASSERT_EQ(texts.size(), platform.size);
            for (std::size_t i = 0; i < platform.keys.size(); ++i) {
                EXPECT_EQ(texts[i], catalogue.text(platform.keys[i])) << platform.keys[i];
            }
            // Pins this text by number as well, so reordering the key file and the code together
            // still fails.
            EXPECT_EQ(texts[platform.fullyRotateAt], catalogue.text("_FULLY_ROTATE"));
            EXPECT_EQ(texts.back(), "Uploading");
        }
    }
}

// The rotation hint opens the crank's firmware update on the device screen: every pack has
// it in its own language (the Japanese pack once kept it in English).
TEST(CatalogueTest, EveryPackTranslatesTheFirmwareRotationHint) {
    const Catalogue english = loaded("en");
    for (const LanguageRow& row : kLanguages) {
        // English is the reference here and would equal itself.
        if (row.code == "en") continue;
        SCOPED_TRACE(row.pack);
        const Catalogue catalogue = loaded(row.code);
        EXPECT_NE(catalogue.text("_FULLY_ROTATE"), english.text("_FULLY_ROTATE"));
    }
}

TEST(CatalogueTest, NamesAndPlaceholdersSurviveTranslation) {
    struct Kept {
        std::string_view key;
        std::string_view part;
    };
    // Only a part of each text is searched for, so a translation may move the name or placeholder
    // within the sentence. "%1$d" is a numbered format argument and must survive character for
    // character.
    const Kept kept[] = {
        {"_BY_SAVE_YOU_AGREE", "Orvane"},
        {"_SPIN_INFO_1", "Orvane"},
        {"_ANRDROID_connect_again", "LH_Vantorin"},
        {"_IOS_message_5", "LH_Vantorin"},
        {"_ANRDROID_select_r_power", "R_Vantorin%1$d"},
        {"_ANRDROID_select_l_power", "L_Vantorin%1$d"},
        {"_IOS_message_2", "Spokewise"},
    };
    for (const LanguageRow& row : kLanguages) {
        SCOPED_TRACE(row.pack);
        const Catalogue catalogue = loaded(row.code);
        EXPECT_EQ(catalogue.text("_ANRDROID_app_name"), "Spokewise");
        for (const Kept& k : kept) {
            EXPECT_NE(catalogue.text(k.key).find(k.part), std::string::npos) << k.key;
        }
    }
}

TEST(CatalogueTest, EnglishKeepsItsOwnSpellings) {
    // Exact English wording and case. The dots after "Starting" are the single character U+2026,
    // not three full stops.
    const std::pair<std::string_view, std::string_view> texts[] = {
        {"_NORMALIZED_POWER", "Normalized Power"},
        {"_HOME", "HOME"},
        {"_PLEASE_FILL_FTP", "Please fill FTP in User Information."},
        {"_PLEASE_SPEED_UP", "Please speed up over than 45Kph"},
        {"_BIKE_TIRE_SIZE_CHOOSE", "Choose bike tyre size"},
        {"_Weight", "Weight"},
        {"_LEFT", "L"},
        {"_ANRDROID_dfu_starting", "Starting\u2026"},
        {"_IOS_message_11", "Message"},
    };
    const Catalogue catalogue = loaded("en");
    for (const auto& [key, text] : texts) EXPECT_EQ(catalogue.text(key), text) << key;
}

}  // namespace
}  // namespace sw
