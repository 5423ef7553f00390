/*
 * Loads the chosen pack first, because the host texts sent next come from that catalogue.
 */
#include "core/languageselect.h"

namespace sw {

void _setLanguage(LanguageParts parts, int number) {
    Catalogue& lang = parts.language.lang;
    lang.initial(languageCode(number));
    parts.commands.send_to_language(lang.hostTexts(parts.screen._myPlatform == "Android"));
}

}  // namespace sw
