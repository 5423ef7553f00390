// The language fontconfig orders its fallback fonts by. Qt asks fontconfig for the fallbacks of
// text its first font cannot draw; left to itself fontconfig takes the language from the
// environment's locale and complains on stderr about values it cannot parse (LC_ALL=UTF-8).
// The phone's locale, which picks the app's language, tells it better.
#pragma once

#include <QString>

namespace sw {

// The fontconfig language tag of a locale identifier: "de" for "de_DE"; for Chinese "zh-hk"
// in Hong Kong and Macau, "zh-tw" for "zh_TW" and the traditional script, else "zh-cn";
// empty for an identifier without a language of two or three letters.
QString fontconfigLanguage(const QString& localeId);

// Sets FC_LANG from the locale identifier unless the environment sets it already. Must run
// before fontconfig is first used.
void setFontconfigLanguage(const QString& localeId);

}  // namespace sw
