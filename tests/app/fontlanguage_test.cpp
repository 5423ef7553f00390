/*
 * Checks that a locale name becomes the language tag for fontconfig, with Chinese split by script
 * or region into zh-cn, zh-tw and zh-hk.
 */
#include "app/fontlanguage.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

TEST(FontconfigLanguage, TakesTheLanguageOfTheLocaleAndTheChineseScript) {
    // zh-MO shows that a dash separates as well as an underscore.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE", "de"},
        {"ja_JP", "ja"},
        {"ko", "ko"},
        {"fr_FR.UTF-8", "fr"},
        {"zh_CN", "zh-cn"},
        {"zh_Hans_CN", "zh-cn"},
        {"zh_Hant_TW", "zh-tw"},
        {"zh_TW", "zh-tw"},
        {"zh_Hant_HK", "zh-hk"},
        {"zh-MO", "zh-hk"},
        {"C", ""},
        {"UTF-8", ""},
        {"", ""},
        {"deutsch_DE", ""},
    };
    for (const auto& [locale, want] : cases)
        EXPECT_EQ(fontconfigLanguage(locale).toStdString(), want) << locale;
}

}  // namespace
}  // namespace sw
