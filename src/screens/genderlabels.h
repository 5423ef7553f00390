// The stored gender is the picker's English label ("Male", "Female"), which the stored
// document keeps; the screens show it in the language shown.
#pragma once

#include <array>
#include <string>

#include "core/catalogue.h"

namespace sw {

struct GenderLabel {
    const char* stored;
    const char* key;  // its text in the catalogue
};

// In the picker's order, row 1 first.
inline constexpr std::array<GenderLabel, 2> kGenderLabels{
    {{"Male", "_MALE"}, {"Female", "_FEMALE"}}};

// `stored` in `lang`; an empty or unknown text as it is.
inline std::string shownGender(const Catalogue& lang, const std::string& stored) {
    for (const GenderLabel& g : kGenderLabels)
        if (stored == g.stored) return lang.text(g.key);
    return stored;
}

}  // namespace sw
