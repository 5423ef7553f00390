/*
 * Checks what the title menu sends to the host and writes to the state on each visit, and that its
 * texts follow the language set before it opens.
 */
#include "screens/titlemenu.h"

#include "screenfixture.h"

namespace sw::test {
namespace {

class TitleMenuTest : public ScreenFixture {};

TEST_F(TitleMenuTest, EveryVisitAsksVersionThenResetsModeAndLinks) {
    rt.scenes().registerScene("elsewhere", [] { return std::make_unique<Scene>(); });
    // The second round shows that the commands belong to every visit, not just the first. Clearing
    // the list each time leaves only this visit's commands, whose order is checked too.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        host.sent.clear();
        go("titleMenu");
        EXPECT_EQ(host.modes(), (std::vector<std::string>{"app_ver", "modeSwitch", "BLEClean"}));
        // The entries 1 and 2 are read next, so a wrong count has to stop the test.
        ASSERT_EQ(host.sent.size(), 3u);
        EXPECT_EQ(host.sent[1].text, nlohmann::json(0));
        EXPECT_EQ(host.sent[2].text, nlohmann::json(""));
        EXPECT_EQ(state.nowPage, "titleMenu");
        go("elsewhere");
        EXPECT_FALSE(rt.scenes().exists("titleMenu")) << "rebuilt on every visit";
    }
}

TEST_F(TitleMenuTest, ShowsItsTextsInTheCurrentLanguage) {
    state.lang.initial("de");
    go("titleMenu");
    auto* menu = scene<TitleMenu>("titleMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->texts().value("_ANRDROID_app_name").toString(), "Spokewise");
    EXPECT_FALSE(menu->texts().value("_POWER_METER").toString().isEmpty());
}

}  // namespace
}  // namespace sw::test
