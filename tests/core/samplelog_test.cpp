/*
 * Checks the CSV rows a ride leaves on disk, from the event that brings a reading to the bytes in
 * the file. Starting a log points state._path at a file, and events passed through the harness
 * then append to whatever that path names. HR, GPS and otherRpm events leave values behind without
 * a row of their own, while msg and training events write a row that includes them, so the order
 * of events decides what a row holds. With _playing at Stopped, or with an empty path, nothing is
 * written.
 */
#include "core/samplelog.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "corefixture.h"

namespace sw {
namespace {

using corefx::CoreHarness;
using corefx::readText;
namespace fs = std::filesystem;

TEST(SampleLog, StartupFileIsMadeAnewWithThreeLines) {
    CoreHarness h;
    std::ofstream(h.dir.file("QAQ")) << "left from the last launch\n";
    // Replaced by a rename, not rewritten in place: a second name of the old file keeps it.
    std::filesystem::create_hard_link(h.dir.file("QAQ"), h.dir.file("old"));
    startSampleLog(h.ctx);
    EXPECT_EQ(h.state._path, h.dir.file("QAQ"));
    EXPECT_EQ(readText(h.dir.file("QAQ")), "QAQ1\nQAQ2\nQAQ3\n");
    EXPECT_EQ(readText(h.dir.file("old")), "left from the last launch\n");
}

TEST(SampleLog, WriteFileAppendsWholeTexts) {
    CoreHarness h;
    startSampleLog(h.ctx);
    writeFile(h.ctx, "a,b\n");
    writeFile(h.ctx, "c\n");
    EXPECT_EQ(readText(h.dir.file("QAQ")), "QAQ1\nQAQ2\nQAQ3\na,b\nc\n");
}

TEST(SampleLog, AFailedAppendTellsTheRiderOnceARun) {
    // A folder that is not there fails at the open; /dev/full takes the line into the
    // buffer and fails only when it is flushed at the close.
    for (const std::string target : {"missing-folder/x.csv", "/dev/full"}) {
        // Both targets share one body, so the trace names the one that failed.
        SCOPED_TRACE(target);
        CoreHarness h;
        startRideLog(h.ctx, "20190314162205");
        // The header has already gone to the ride's own file, so redirecting the path here makes
        // the first row the first write to fail. The relative target is placed in the harness's
        // folder, the absolute one is used as it stands.
        h.state._path = fs::path(target).is_absolute() ? target : h.dir.file(target);
        h.state._playing = Playing::Riding;
        h.event("msg", "200,48,90,10");
        h.event("training", "150,0,2,2048");
        // Two rows failed, one from msg and one from training, yet only the first raised an alert.
        ASSERT_EQ(h.effects.alerts.size(), 1u);
        EXPECT_EQ(h.effects.alerts[0].title, "Message");
        EXPECT_EQ(h.effects.alerts[0].text,
                  "Rides can't be saved: the data folder can't be written.");
        EXPECT_EQ(h.effects.alerts[0].buttons, std::vector<std::string>{"OK"});
        // The same run's failed document save is the same news, not told again.
        fs::create_directory(h.dir.file("qwerty.saving"));
        EXPECT_FALSE(saveSettings(h.ctx));
        EXPECT_EQ(h.effects.alerts.size(), 1u);
    }
}

// Forks so that the writer can die without ending the test run. The parent reads the file only
// after waitpid has returned, so the child's writes are over by then.
TEST(SampleLog, AKilledAppLosesNoLineWritten) {
    CoreHarness h;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        startRideLog(h.ctx, "20190314162205");
        h.state._playing = Playing::Riding;
        h.event("msg", "200,48,90,10");
        h.event("msg", "210,49,91,11");
        // SIGKILL cannot be caught: no destructor runs and no stream is flushed, so a row still
        // held in the child's memory would be missing below. It also keeps the child from running
        // on into the parent's checks.
        std::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(readText(h.dir.file("20190314162205.csv")),
              "secs,cad,hr,km,km/h,power,balance,lon,lat\n"
              "10,90,0,0,0,200,48,,\n"
              "11,91,0,0,0,210,49,,\n");
}

TEST(SampleLog, AFailedAppendOpensTheFileAgainForTheNextLine) {
    CoreHarness h;
    startRideLog(h.ctx, "20190314162205");
    h.state._playing = Playing::Riding;
    // The folder does not exist yet, so the first row fails at the open and the second succeeds
    // once the folder has been made.
    h.state._path = h.dir.file("later/ride.csv");
    h.event("msg", "200,48,90,10");
    ASSERT_EQ(h.effects.alerts.size(), 1u);
    fs::create_directory(h.dir.file("later"));
    h.event("msg", "210,49,91,11");
    // The row that failed is not written later, and the new file has no header, because
    // startRideLog put that in the file it chose itself.
    EXPECT_EQ(readText(h.dir.file("later/ride.csv")), "11,91,0,0,0,210,49,,\n");
    EXPECT_EQ(h.effects.alerts.size(), 1u);
}

// An empty path means there is no log to write to, which is not a failure, so the rider gets no
// alert.
TEST(SampleLog, NoTargetWritesNothingAndTellsNothing) {
    CoreHarness h;
    h.state._path.clear();
    h.state._playing = Playing::Riding;
    h.event("msg", "200,48,90,10");
    EXPECT_TRUE(h.effects.alerts.empty());
}

TEST(SampleLog, PowerMeterRideLines) {
    CoreHarness h;
    startRideLog(h.ctx, "20190314162205");
    EXPECT_EQ(h.state._path, h.dir.file("20190314162205.csv"));
    h.state._playing = Playing::Riding;
    // Subtracted from the last field of msg to give secs: 1234.5 - 1200 = 34.5, then 1235 - 1200 =
    // 35.
    h.state._startTimePosition = 1200;
    h.event("HR", "131");
    // Latitude comes first here but longitude first in the row. The distance is passed on
    // unchanged, while the speed 25.37 is cut down to 25.3, not rounded to 25.4.
    h.event("GPS", "24.150001,120.680002,0.0123456,25.37");
    h.event("msg", "210.5,48,90.6,1234.5");
    // Cadence 181 is written as 0, whereas 90.6 in the row before is rounded to 91.
    h.event("msg", "0,50,181,1235");
    EXPECT_EQ(readText(h.dir.file("20190314162205.csv")),
              "secs,cad,hr,km,km/h,power,balance,lon,lat\n"
              "34.5,91,131,0.0123456,25.3,210.5,48,120.680002,24.150001\n"
              "35,0,131,0.0123456,25.3,0,50,120.680002,24.150001\n");
}

TEST(SampleLog, TrainerRideLine) {
    CoreHarness h;
    startRideLog(h.ctx, "20190314162205");
    h.state._playing = Playing::Riding;
    h.state.workoutSeconds = 12;
    h.state.totalDistance = 1.2345;
    // The previous count and time, kept as text. The event brings 102 and 3048, a step of 2 in the
    // count and 2048 in the time, from which the row gets its speed of 15.
    h.state.tempCount = "100";
    h.state.tempTime = "1000";
    h.event("otherRpm", "85.4");
    h.event("training", "150,3,102,3048");
    // 1.2345 + 15 / 3600 = 1.23867 km, written cut down to 0.01; no GPS fix yet.
    EXPECT_EQ(readText(h.state._path),
              "secs,cad,hr,km,km/h,power,balance,lon,lat\n"
              "12,85,0,1.23,15,150,50,,\n");
    // One second at 15 km/h, in kilometres; the total grows by the same amount, unrounded,
    // although the row shows it cut down.
    EXPECT_DOUBLE_EQ(h.state.lastDistance, 15.0 / 3600);
    EXPECT_DOUBLE_EQ(h.state.totalDistance, 1.2345 + 15.0 / 3600);
    EXPECT_EQ(h.state.table_speed_Moving.size(), 1u);
}

TEST(SampleLog, StoppedRideWritesNothing) {
    CoreHarness h;
    startRideLog(h.ctx, "20190314162205");
    h.state._playing = Playing::Stopped;
    h.event("msg", "210,48,90,1234");
    h.event("training", "150,3,102,3048");
    EXPECT_EQ(readText(h.state._path), "secs,cad,hr,km,km/h,power,balance,lon,lat\n");
}

}  // namespace
}  // namespace sw
