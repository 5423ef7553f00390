// `_setLanguage`: loads a language's pack and hands the native host its dialog texts.
#pragma once

#include "core/context.h"

namespace sw {

// Numbers outside 1..11 load nothing; the host list is sent all the same.
void _setLanguage(CoreContext& ctx, int number);

}  // namespace sw
