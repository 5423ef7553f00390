/*
 * Drives the crank calibration screen on the fixture's clock: offset sends a crank command and
 * raises the waiting overlay, then a matching calibration event or a ten-second time-out takes it
 * down. The outcome is read from the host's sent list, the open alert, the screen's message and
 * percent, and the overlay flags. Those flags live in the shared state and not in the screen, so
 * they can still be checked after close has removed it.
 */
#include "screens/crankcalibration.h"

#include "screenfixture.h"

namespace sw::test {
namespace {

class CrankCalibrationTest : public ScreenFixture {
protected:
    CrankCalibrationTest() {
        rt.scenes().registerScene("info", [] { return std::make_unique<Scene>(); });
    }

    CrankCalibration* open() {
        go("calibration");
        return scene<CrankCalibration>("calibration");
    }
    // Both flags must be set for the wait to count as up; one alone reads as down.
    bool overlayUp() const { return state.BG_black && state.loading_pic; }
    // Counts over the whole sent list, which is not cleared between steps, so the number grows
    // within a test: 1 after the first offset, 2 after the second.
    int cranksSent() const {
        int n = 0;
        for (const HostCommand& c : host.sent) n += c.mode == "crank";
        return n;
    }
    // With no alert open top is null, as after an unmatched reply, so it is tested before its text
    // is read.
    bool successShown() {
        return rt.alerts().top() && rt.alerts().top()->text == "Success!" &&
               rt.alerts().top()->title == "Message";
    }
};

TEST_F(CrankCalibrationTest, OffsetWaitsUnderTheOverlayUntilTheTimeOut) {
    CrankCalibration* cal = open();
    wait(20);
    EXPECT_EQ(cal->percent(), "0%");
    EXPECT_EQ(state.inCalibration, 1);

    cal->offset();
    EXPECT_EQ(cal->message(), "Waiting...");
    EXPECT_EQ(cranksSent(), 1);
    EXPECT_TRUE(overlayUp());
    EXPECT_EQ(state.BG_black_alpha, 0.5);
    // The two waits bracket the ten seconds: at 9900 ms the overlay is still up, at 9900 + 200 =
    // 10100 ms the time-out has come.
    wait(9900);
    EXPECT_TRUE(overlayUp());
    wait(200);
    EXPECT_FALSE(overlayUp());
    EXPECT_EQ(cal->message(), "Device does not respond.");
    EXPECT_FALSE(rt.alerts().open());
}

// Every success row ends the wait, so no "does not respond" follows a "Success!"; only an
// offset reply fills the bar; an unmatched reply waits on.
TEST_F(CrankCalibrationTest, RepliesByTheTable) {
    struct Case {
        std::string reply;
        bool success;
        bool fills;
    };
    // The rows that fail mark the edges of the matching: 026400001 is one digit longer than
    // 02640000, and 0AA1 has its AA at the second character, where no matching row has it. Lower
    // case matches too, as 00aa shows.
    const Case cases[] = {
        {"00AA2E01", true, true},  {"00aa", true, true},        {"aa77", true, true},
        {"02640000", true, false}, {"WTF", true, false},        {"0AA1", false, false},
        {"AA00", false, false},    {"026400001", false, false}, {"00EE2E01", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        CrankCalibration* cal = open();
        cal->offset();
        wait(1000);
        event("calibration", c.reply);
        wait(20);
        // The reply is shown as it came, whether it matched or not.
        EXPECT_EQ(cal->message(), QString::fromStdString(c.reply));
        EXPECT_EQ(successShown(), c.success);
        EXPECT_EQ(overlayUp(), !c.success);
        EXPECT_EQ(cal->percent(), c.fills ? "100%" : "0%");
        while (rt.alerts().open()) rt.alerts().press("OK");
        // That makes 1000 + 20 + 9100 = 10120 ms since the offset. A matched reply must have
        // cancelled the time-out by then, an unmatched one must have left it running.
        wait(9100);
        EXPECT_FALSE(overlayUp());
        EXPECT_EQ(cal->message(), c.success ? QString::fromStdString(c.reply)
                                            : QString("Device does not respond."));
        // The next row needs a bar at 0%, and only a new visit empties it; another offset would
        // leave it full.
        cal->close();
        EXPECT_EQ(rt.scenes().current(), "info");
    }
}

// Close ends the wait: the overlay does not hang over the device screen, and a late reply
// or time-out finds nothing to do.
TEST_F(CrankCalibrationTest, CloseEndsTheWaitAndLateRepliesAreIgnored) {
    open()->offset();
    wait(2000);
    scene<CrankCalibration>("calibration")->close();
    EXPECT_EQ(rt.scenes().current(), "info");
    // Close removes the scene, so a pointer taken from open before it must not be used afterwards.
    EXPECT_EQ(scene<CrankCalibration>("calibration"), nullptr);
    EXPECT_EQ(state.inCalibration, 0);
    EXPECT_FALSE(overlayUp());

    event("calibration", "00AA2E01");
    EXPECT_FALSE(rt.alerts().open());
    // 2000 + 9000 = 11000 ms after the offset, so the moment of its time-out has gone by as well.
    wait(9000);
    EXPECT_FALSE(overlayUp());
    EXPECT_FALSE(rt.alerts().open());
}

// In another language every text the screen sets is that language's; the English ones stay.
TEST_F(CrankCalibrationTest, MessagesInTheLanguageShown) {
    state.lang.initial("de");
    CrankCalibration* cal = open();
    cal->offset();
    EXPECT_EQ(cal->message(), "Bitte warten...");
    wait(10100);
    EXPECT_EQ(cal->message(), "Das Gerät antwortet nicht.");
    for (const char* key : {"RESULT", "_OFFSET", "_CLOSE"})
        EXPECT_NE(cal->texts().value(key).toString(), "") << key;
    EXPECT_EQ(cal->texts().value("RESULT").toString(), "Ergebnis");
    EXPECT_EQ(cal->texts().value("_CLOSE").toString(), "Schließen");
    cal->offset();
    event("calibration", "WTF");
    ASSERT_TRUE(rt.alerts().open());
    EXPECT_EQ(rt.alerts().top()->title, "Hinweis");
    EXPECT_EQ(rt.alerts().top()->text, "Erfolgreich!");
    EXPECT_EQ(rt.alerts().top()->buttons, std::vector<std::string>{"OK"});
}

TEST_F(CrankCalibrationTest, EachOffsetHasItsOwnTimeOutAndAnOffsetReplyEndsThemAll) {
    CrankCalibration* cal = open();
    cal->offset();
    wait(4000);
    cal->offset();
    EXPECT_EQ(cranksSent(), 2);
    // 4000 + 6100 = 10100 ms after the first offset but only 6100 ms after the second, so the
    // overlay goes down while the second request is still within its own ten seconds.
    wait(6100);
    EXPECT_FALSE(overlayUp()) << "the first time-out came at its own time";
    EXPECT_EQ(cal->message(), "Device does not respond.");

    // The ten seconds of the earlier second request would end about 3900 ms from here, later than
    // the reply, which comes after 2000 ms. The 12000 ms wait below therefore covers that request
    // as well as the two new ones.
    cal->offset();
    wait(1000);
    cal->offset();
    wait(1000);
    event("calibration", "00AA2E01");
    while (rt.alerts().open()) rt.alerts().press("OK");
    wait(12000);
    EXPECT_EQ(cal->message(), "00AA2E01") << "both time-outs cancelled";
    EXPECT_EQ(cal->percent(), "100%");

    // A new request after a success keeps the bar full while it waits.
    cal->offset();
    wait(500);
    EXPECT_EQ(cal->percent(), "100%");
    EXPECT_EQ(cal->message(), "Waiting...");
}

TEST_F(CrankCalibrationTest, RepliesReachOnlyTheShownScreenAndANewVisitStartsEmpty) {
    event("calibration", "00AA2E01");
    EXPECT_FALSE(rt.alerts().open()) << "no calibration screen yet";

    CrankCalibration* cal = open();
    cal->offset();
    event("calibration", "00AA2E01");
    while (rt.alerts().open()) rt.alerts().press("OK");
    wait(20);
    ASSERT_EQ(cal->percent(), "100%");
    cal->close();
    // The new visit makes a new object, so the pointer is taken again before anything is read.
    cal = open();
    wait(20);
    EXPECT_EQ(cal->percent(), "0%");
    EXPECT_EQ(cal->fill(), CrankCalibration::kStartFill);
    EXPECT_EQ(cal->message(), "");
}

}  // namespace
}  // namespace sw::test
