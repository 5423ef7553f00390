// The chart page of the result and detail screens: its best efforts, FTP estimate and zones
// from the ride's sample file (read on the worker), the line of a ride whose file is missing,
// the series' names, and taking the estimate into the profile only when the rider says yes.
#include "screens/chartpanel.h"

#include <fstream>
#include <string>

#include "core/settingsfields.h"
#include "screenfixture.h"
#include "screens/ridedetail.h"
#include "screens/rideresult.h"

namespace sw::test {
namespace {

nlohmann::json ride(const char* date, double ftp) {
    return {{"date", date}, {"time", 1360}, {"avgPower", 285}, {"pedalBalance", 48}, {"FTP", ftp}};
}

class ChartPanelTest : public ScreenFixture {
protected:
    // One line a second: 100 W for a minute, then 300 W for 1300 s.
    void writeStepRide(const std::string& date) {
        std::ofstream out(dir.path() + "/" + date + ".csv");
        out << "secs,cad,hr,km,km/h,power,balance,lon,lat\n";
        for (int s = 0; s < 1360; ++s)
            out << s << ",90,140,0,30," << (s < 60 ? 100 : 300) << ",48,,\n";
    }
    ChartPanel* openDetail(int position) {
        go("titleMenu");
        state.nowShowRecord = position;
        go("recode_detail");
        auto* screen = scene<RideDetail>("recode_detail");
        rt.work().awaitAll();
        return screen ? screen->chart() : nullptr;
    }
    static QString value(const QVariantList& list, const char* name) {
        for (const QVariant& v : list) {
            if (v.toMap().value("name") == name) return v.toMap().value("value").toString();
        }
        return "(none)";
    }
};

TEST_F(ChartPanelTest, BestEffortsEstimateAndZonesOfTheStoredRide) {
    writeStepRide("20260302093000");
    state.decoded.set("myRecord", {ride("20260302093000", 250)});
    ChartPanel* chart = openDetail(1);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->status(), "ready");
    const QVariantList bests = chart->bests();
    EXPECT_EQ(value(bests, "best5sValue"), "300 W");
    EXPECT_EQ(value(bests, "best1minValue"), "300 W");
    EXPECT_EQ(value(bests, "best5minValue"), "300 W");
    EXPECT_EQ(value(bests, "best20minValue"), "300 W");
    EXPECT_EQ(value(bests, "best60minValue"), "---");  // 1360 s
    EXPECT_EQ(chart->ftpEstimate(), "285 W");
    // FTP 250: 100 W is 40 % (zone 1), 300 W is 120 % (zone 5).
    ASSERT_TRUE(chart->zonesShown());
    EXPECT_EQ(value(chart->zones(), "zone1Value"), "0:01:00");
    EXPECT_EQ(value(chart->zones(), "zone5Value"), "0:21:40");
    EXPECT_EQ(value(chart->zones(), "zone6Value"), "0:00:00");
    EXPECT_EQ(chart->axis().toMap().value("timeEnd").toString(), "0:22:40");
    EXPECT_EQ(chart->axis().toMap().value("powerTop").toString(), "500 W");
    // A crank pair's ride lists its balance; a tap hides and shows a series.
    EXPECT_EQ(chart->legend().size(), 5);
    chart->toggleSeries(ChartPanel::HeartRate);
    EXPECT_EQ(chart->shownSeries() & ChartPanel::HeartRate, 0);
    chart->toggleSeries(ChartPanel::HeartRate);
    EXPECT_NE(chart->shownSeries() & ChartPanel::HeartRate, 0);
}

TEST_F(ChartPanelTest, AMissingOrDamagedSampleFileShowsTheLineAndNoEfforts) {
    // A date that names no file, and one that is no start stamp (it must name no path).
    for (const char* date : {"20260302093000", "../qwerty"}) {
        SCOPED_TRACE(date);
        state.decoded.set("myRecord", {ride(date, 250)});
        ChartPanel* chart = openDetail(1);
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->status(), "unavailable");
        EXPECT_EQ(value(chart->bests(), "best5sValue"), "---");
        EXPECT_EQ(chart->ftpEstimate(), "---");
        EXPECT_FALSE(chart->zonesShown());
        EXPECT_FALSE(chart->ftpEstimateTakeable());
        EXPECT_FALSE(chart->series().isValid());
    }
}

TEST_F(ChartPanelTest, TheEstimateGoesIntoTheProfileOnlyAfterYes) {
    writeStepRide("20260302093000");
    state.decoded.set("myRecord", {ride("20260302093000", 0)});
    go("titleMenu");
    go("result");
    auto* screen = scene<RideResult>("result");
    ASSERT_NE(screen, nullptr);
    rt.work().awaitAll();
    ChartPanel* chart = screen->chart();
    EXPECT_FALSE(chart->zonesShown());  // neither the ride nor the profile has an FTP
    ASSERT_TRUE(chart->ftpEstimateTakeable());

    chart->takeFtpEstimate();
    ASSERT_TRUE(rt.alerts().open());
    EXPECT_EQ(rt.alerts().top()->text, "Set your FTP to 285 W?");
    rt.alerts().press("No");
    EXPECT_EQ(SettingsView(state.decoded).ftp(), 0);

    chart->takeFtpEstimate();
    rt.alerts().press("Yes");
    EXPECT_EQ(SettingsView(state.decoded).ftp(), 285);
    EXPECT_FALSE(chart->ftpEstimateTakeable());
    // The ride's zones follow the profile's new FTP once the worker is done.
    rt.work().awaitAll();
    ASSERT_TRUE(chart->zonesShown());
    EXPECT_EQ(value(chart->zones(), "zone5Value"), "0:21:40");  // 300 W: 105.3 % of 285
}

}  // namespace
}  // namespace sw::test
