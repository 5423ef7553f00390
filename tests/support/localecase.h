// A view test's case: a locale that selects one language pack and a screen size, shown in the
// test names as "fr_FR_450x800".
#pragma once

#include <gtest/gtest.h>
#include <QSize>
#include <QString>
#include <ostream>
#include <string>

namespace sw::support {

// One locale for each pack, in the packs' order.
inline constexpr const char* kPackLocales[] = {"zh_Hant_TW", "en_US", "nl_NL", "fr_FR",
                                               "de_DE",      "it_IT", "ja_JP", "ko_KR",
                                               "pl_PL",      "es_ES", "zh_CN"};

struct LocaleCase {
    const char* locale;
    QSize size;
    friend void PrintTo(const LocaleCase& c, std::ostream* os) {
        *os << c.locale << " " << c.size.width() << "x" << c.size.height();
    }
};

inline std::string localeCaseName(const ::testing::TestParamInfo<LocaleCase>& info) {
    return QString("%1_%2x%3")
        .arg(info.param.locale)
        .arg(info.param.size.width())
        .arg(info.param.size.height())
        .toStdString();
}

}  // namespace sw::support
