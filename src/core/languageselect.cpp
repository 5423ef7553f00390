#include "core/languageselect.h"

namespace sw {

void _setLanguage(CoreContext& ctx, int number) {
    AppState& s = ctx.state;
    s.lang.initial(languageCode(number));
    ctx.commands.send_to_language(s.lang.hostTexts(s._myPlatform == "Android"));
}

}  // namespace sw
