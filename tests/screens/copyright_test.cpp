#include "screens/copyright.h"

#include "screenfixture.h"

namespace sw::test {
namespace {

class CopyrightTest : public ScreenFixture {
protected:
    CopyrightTest() {
        rt.scenes().registerScene("info", [] { return std::make_unique<Scene>(); });
    }
};

TEST_F(CopyrightTest, BuiltOnceKeptWhileHiddenAndCloseReturnsToInfo) {
    go("copyright");
    auto* notices = scene<Copyright>("copyright");
    ASSERT_NE(notices, nullptr);
    EXPECT_EQ(state.nowPage, "copyright");
    notices->close();
    EXPECT_EQ(rt.scenes().current(), "info");
    EXPECT_EQ(scene<Copyright>("copyright"), notices) << "kept, with its view and scroll";
    go("copyright");
    EXPECT_EQ(scene<Copyright>("copyright"), notices);
}

TEST_F(CopyrightTest, TheNoticeIsFixedEnglishAndTellsWhatTheAppContains) {
    // Set before the screen opens, so a title or notice taken from the language tables would fail
    // the English comparisons.
    state.lang.initial("jp");
    go("copyright");
    const Copyright* notices = scene<Copyright>("copyright");
    EXPECT_EQ(notices->title(), "Copyright Notice");
    const QString notice = notices->notice();
    EXPECT_TRUE(notice.startsWith("Spokewise\nCopyright © 2026 the Spokewise developers."));
    // The trademark names, with no permission claimed that the app does not hold.
    for (const char* part : {"Normalized Power (NP)", "Intensity Factor (IF)",
                             "Training Stress Score (TSS)", "drawn for this app"})
        EXPECT_TRUE(notice.contains(part)) << part;
    EXPECT_FALSE(notice.contains("permission of", Qt::CaseInsensitive));
    // Each component with its build's version and its licence text, each text once.
    for (const char* part :
         {"Qt Base 6.", "Qt Declarative 6.", "JSON for Modern C++ 3.", "Niels Lohmann",
          "Noto Sans CJK", "DejaVu fonts", "GNU LESSER GENERAL PUBLIC LICENSE",
          "SIL OPEN FONT LICENSE Version 1.1", "The above copyright and trademark notices"})
        EXPECT_TRUE(notice.contains(part)) << part;
    // The licence title is counted together with its version, so a mention of the licence's name
    // alone does not add to the count.
    EXPECT_EQ(notice.count("GNU LESSER GENERAL PUBLIC LICENSE Version 3"), 1);
    EXPECT_FALSE(notice.contains("Creative Commons")) << "no credits for icons we do not use";
}

}  // namespace
}  // namespace sw::test
