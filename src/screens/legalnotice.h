// The app's legal notice: its own copyright, the trademarks it names, the credits of its
// pictures and the notices of the third-party software and fonts it contains. Fixed English
// text, generated at build time from src/screens/legal/notice.json.
#pragma once

#include <string_view>

namespace sw {

std::string_view legalNoticeTitle();
std::string_view legalNotice();

}  // namespace sw
