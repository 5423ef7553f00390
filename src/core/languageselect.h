// `_setLanguage`: loads a language's pack and hands the native host its dialog texts.
#pragma once

#include "core/context.h"

namespace sw {

// What choosing a language works on: the catalogue (`lang`), the platform whose host texts
// are sent, and the command that sends them.
struct LanguageParts {
    LanguageParts(CoreContext& ctx)
        : language(ctx.state), screen(ctx.state), commands(ctx.commands) {}
    LanguageState& language;
    const ScreenMetrics& screen;
    Commands& commands;
};

// Numbers outside 1..11 load nothing; the host list is sent all the same.
void _setLanguage(LanguageParts parts, int number);

}  // namespace sw
