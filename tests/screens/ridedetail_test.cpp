/*
 * Opens a stored ride's detail and checks the title, the value texts, the mailed file name and the
 * way back. The screen finds its ride through state.nowShowRecord, a position counted from 1 in
 * the list that belongs to the scene: myRecord for recode_detail, myTrainRecord for
 * recode_detail_2. That position has to be set before the scene opens.
 */
#include "screens/ridedetail.h"

#include <map>
#include <string>

#include "screenfixture.h"
#include "valuetexts.h"

namespace sw::test {
namespace {

// An hour at 150 W, so the work is 150 × 3600 J = 540 kJ; only the date and FTP differ between the
// rides.
nlohmann::json ride(const char* date, double ftp) {
    return {{"date", date},
            {"time", 3600},
            {"pasueTime", 60},
            {"distance", 25.37},
            {"avgPower", 150},
            {"pedalBalance", 52.5},
            {"NormalizedPower", 182.11},
            {"IntensityFactor", 0.91},
            {"TrainingStressScore", 82.91},
            {"FTP", ftp},
            {"cal", 129.06}};
}

class RideDetailTest : public ScreenFixture {
protected:
    RideDetail* open(const char* scene, int position) {
        // Leaves any detail still open, so the next one is built from the new position.
        go("titleMenu");
        state.nowShowRecord = position;
        go(scene);
        // The parameter scene hides the fixture's template of that name, hence this->.
        return this->scene<RideDetail>(scene);
    }
    static std::map<std::string, std::string> values(const RideDetail& screen) {
        return valueTexts(screen.valueList());
    }
};

TEST_F(RideDetailTest, ShowsTheRideTheHistoryChoseAndMailsItsFile) {
    state.decoded.set("myRecord", {ride("20260302093000", 0), ride("20260301170000", 200),
                                   ride("20190314162205", 250)});
    // Position 3 is the oldest ride. Its time text adds the 60 s of pasueTime to the 3600, giving
    // 1:01:00, and the right balance is what the left lacks to 100.
    RideDetail* screen = open("recode_detail", 3);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(state.nowShowDate, "19/03/14   4:22  p.m");
    EXPECT_EQ(screen->title().toStdString(), "Biking   19/03/14   4:22  p.m");
    const auto shown = values(*screen);
    EXPECT_EQ(shown.at("ftpValue"), "250 watts");
    EXPECT_EQ(shown.at("timeValue"), "1:01:00");
    EXPECT_EQ(shown.at("pedalBalanceValue"), "52.5 % L");
    EXPECT_EQ(shown.at("pedalBalanceRightValue"), "47.5 % R");
    // The energy is the work itself: 150 W for 3600 s, as on the result.
    EXPECT_EQ(shown.at("powerValue"), "540 kJ");
    EXPECT_EQ(shown.at("caloriesValue"), "129.06 Kcal");

    host.sent.clear();
    screen->share();
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].mode, "mail");
    EXPECT_EQ(host.sent[0].text, nlohmann::json("20190314162205.csv"));

    screen->home();
    EXPECT_EQ(rt.scenes().current(), "recode");
}

TEST_F(RideDetailTest, TheFtpTestLooksAtTheRideShown) {
    // The two FTP values differ, so reading the newest ride's FTP at position 2 would show the tip
    // there too.
    state.decoded.set("myRecord", {ride("20260302093000", 0), ride("20260301170000", 200)});
    const struct {
        int position;
        bool tip;
        const char* np;
    } cases[] = {{1, true, "---"}, {2, false, "182.11 watts"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        RideDetail* screen = open("recode_detail", c.position);
        EXPECT_EQ(screen->values()->ftpTipShown(), c.tip);
        EXPECT_EQ(values(*screen).at("normalizedPowerValue"), c.np);
    }
}

// Both lists hold a ride with a different date, so the title and the file name tell which one was
// read. The record's balance of 52.5 is passed over for a plain 0 without a unit.
TEST_F(RideDetailTest, TrainerDetailLeavesBalanceAtZeroAndGoesBackToItsList) {
    state.decoded.set("myRecord", {ride("20260302093000", 200)});
    state.decoded.set("myTrainRecord", {ride("20260302001000", 200)});
    state.nowMenu = 2;
    RideDetail* screen = open("recode_detail_2", 1);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->title().toStdString(), "Indoor riding   26/03/02   12:10  a.m");
    const auto shown = values(*screen);
    EXPECT_EQ(shown.at("pedalBalanceValue"), "0");
    EXPECT_EQ(shown.at("pedalBalanceRightValue"), "0");
    EXPECT_EQ(shown.at("powerValue"), "540 kJ");
    host.sent.clear();
    screen->share();
    EXPECT_EQ(host.sent.at(0).text, nlohmann::json("20260302001000.csv"));
    screen->home();
    EXPECT_EQ(rt.scenes().current(), "recode_2");
}

TEST_F(RideDetailTest, APositionWithoutARideShowsZerosAndMailsNothing) {
    state.decoded.set("myRecord", {ride("20260302093000", 200)});
    // Before the list, one past its single ride, and negative: the screen still opens.
    for (const int position : {0, 2, -1}) {
        SCOPED_TRACE(position);
        RideDetail* screen = open("recode_detail", position);
        EXPECT_EQ(values(*screen).at("distanceValue"), "0 km");
        EXPECT_EQ(state.nowShowDate, "");
        host.sent.clear();
        screen->share();
        EXPECT_TRUE(host.sent.empty());
    }
}

}  // namespace
}  // namespace sw::test
