// The contrast of the texts that must read against their backdrop, from the colours the views
// draw them with: the picker labels (the wheels' own colours) on the light panel and the dark
// selection band, the Back label on its band, the trainer's mode tab labels on their tabs, the
// dialogs' texts on their panel.
#include <gtest/gtest.h>

#include "screenfixture.h"
#include "screens/palette.h"
#include "screens/valuepicker.h"
#include "support/contrast.h"

namespace sw::test {
namespace {

using support::contrastRatio;
using support::rgbOf;

TEST(Contrast, FollowsTheWcagFormula) {
    EXPECT_DOUBLE_EQ(contrastRatio({255, 255, 255}, {0, 0, 0}), 21);
    EXPECT_DOUBLE_EQ(contrastRatio({0, 0, 0}, {255, 255, 255}), 21);
    EXPECT_DOUBLE_EQ(contrastRatio({18, 44, 87}, {18, 44, 87}), 1);
    // #777 on white, the well-known grey just short of 4.5.
    EXPECT_NEAR(contrastRatio({119, 119, 119}, {255, 255, 255}), 4.48, 0.005);
}

class PickerContrast : public ScreenFixture {};

TEST_F(PickerContrast, EveryTextReadsOnItsBackdrop) {
    go("genderPick");
    auto* picker = scene<ValuePicker>("genderPick");
    ASSERT_NE(picker, nullptr);
    const PickerWheel& wheel = picker->wheel(0);
    const struct {
        const char* what;
        Rgb text, backdrop;
    } pairs[] = {
        {"picker row", rgbOf(wheel.fontColor()), palette::pickerPanel},
        {"selected picker row", rgbOf(wheel.fontColorSelected()), palette::pickerBand},
        {"Back label", palette::backText, palette::backBand},
        {"mode tab", palette::modeTabLabel, palette::modeTabOther},
        {"current mode tab", palette::modeTabLabel, palette::modeTabCurrent},
        {"dialog question and No", palette::dialogText, palette::dialogPanel},
        {"dialog Yes", palette::dialogYes, palette::dialogPanel},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.what);
        EXPECT_GE(contrastRatio(p.text, p.backdrop), 4.5);
    }
}

}  // namespace
}  // namespace sw::test
