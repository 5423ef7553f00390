/*
 * Tests what happens to a ride that was cut off before it was ended. A seeded ride writes its
 * sample log and its `.ridestate` file into a temporary directory and is then dropped, after which
 * a second core over the same directory finds it with `interruptedRides` and saves, resumes or
 * discards it. After any of these choices has run its course, the ride must not be offered again.
 * Saved rides are compared with a reference ride of the same seed that was ended normally.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>

#include "core/ridelists.h"
#include "core/riderecovery.h"
#include "core/samplelogreader.h"
#include "core/sceneids.h"
#include "corefixture.h"
#include "recoveredride.h"

namespace sw {
namespace {

namespace fs = std::filesystem;
using recoverfx::CoreOver;
using recoverfx::kFirstSecond;

// A ride of the seed cut after `events` events, as a kill leaves it in `dir`.
void rideAndStop(const std::string& dir, unsigned seed, RideKind side, int events) {
    // `run` goes out of scope without the ride being ended, so only what was already written to
    // `dir` is left for the next core.
    CoreOver run(dir);
    run.effects.wall = kFirstSecond;
    support::SeededRide ride(run, run.effects, seed, side);
    ride.start();
    // The trainer screen's load, put on the trainer again by a resume: a level, then halfway a
    // target in ERG with SIM's last parameters.
    run.state.resisValue = 40;
    for (int i = 0; i < events; ++i) {
        // Integer division: 1203 events change the load at event 601, and 3 events at event 1. The
        // cuts used here have at least 2 events, so the change always comes after the start and
        // before the last event.
        if (i == events / 2) {
            run.state.resisValue = 0;
            run.state.trainerMode = 2;
            run.state.ergWatts = 215;
            run.state.simSlopeTenths = 35;
            run.state.simWindKmh = 12;
        }
        ride.step();
    }
}

struct Cut {
    RideKind side;
    unsigned seed;
    int events;
};
// Cuts within the first second, mid-pause and after several pauses, on both sides.
constexpr Cut kCuts[] = {
    {RideKind::PowerMeter, 1, 3}, {RideKind::PowerMeter, 2, 611}, {RideKind::PowerMeter, 3, 4003},
    {RideKind::Trainer, 4, 2},    {RideKind::Trainer, 5, 777},    {RideKind::Trainer, 6, 3501},
};

TEST(RideRecovery, SaveStoresTheRideAsIfEndedAtItsLastSample) {
    for (const Cut& cut : kCuts) {
        SCOPED_TRACE(testing::Message() << "seed " << cut.seed << ", " << cut.events << " events");
        corefx::TempDataDir dir;
        rideAndStop(dir.path(), cut.seed, cut.side, cut.events);

        CoreOver next(dir.path());
        const std::vector<InterruptedRide> rides = interruptedRides(next.ctx);
        ASSERT_EQ(rides.size(), 1u);
        // `kept` is what could be read from the state file. It is empty when that file is
        // unreadable, so it is checked before it is used.
        ASSERT_TRUE(rides[0].kept);
        EXPECT_EQ(rides[0].kept->side, cut.side);
        ASSERT_TRUE(saveInterruptedRide(next.ctx, rides[0]));
        EXPECT_EQ(next.effects.scenes.back(),
                  cut.side == RideKind::Trainer ? scene::result_2 : scene::result);
        EXPECT_EQ(next.state._playing, Playing::Stopped);
        // Stored: nothing is asked again.
        EXPECT_TRUE(interruptedRides(next.ctx).empty());

        // The reference repeats the seed and side in a directory of its own and ends at the line
        // count the state file had kept. Any difference in the record or the files is therefore
        // due to the recovery.
        corefx::CoreHarness reference;
        recoverfx::rideToLineAndEnd(reference, reference.effects, cut.seed, cut.side,
                                    rides[0].kept->lines);
        const RideRecord got = rideRecordAt(next.state.decoded, cut.side, 1);
        recoverfx::expectSameRecord(got, rideRecordAt(reference.state.decoded, cut.side, 1));
        // The activity files are those of the ride ended there, to the byte.
        for (const char* extension : {".fit", ".tcx"}) {
            // The name is taken from the recovered record and used in both directories, so the two
            // rides must also agree on their start stamp.
            const std::string name = got.date + extension;
            EXPECT_EQ(corefx::readText(dir.file(name)), corefx::readText(reference.dir.file(name)))
                << name;
        }
    }
}

TEST(RideRecovery, ResumeThenEndGivesOneRideWhoseTimeAwayIsPaused) {
    for (const RideKind side : {RideKind::PowerMeter, RideKind::Trainer}) {
        corefx::TempDataDir dir;
        rideAndStop(dir.path(), 7, side, 1203);
        CoreOver next(dir.path());
        const auto rides = interruptedRides(next.ctx);
        ASSERT_EQ(rides.size(), 1u);
        const KeptRide kept = *rides[0].kept;
        // `pauseSeconds` holds finished pauses only, so a pause still open at the kill is added.
        // With 20 s finished, a pause begun at 100 and the state kept at 130, this gives 50 s.
        const double pausedBefore =
            kept.pauseSeconds +
            (kept.playing == Playing::Paused ? kept.at - kept.osTimePause_s : 0);
        const std::int64_t away = 3600;
        // The clock is put an hour past the last kept state. That hour has to turn up as pause
        // time in the final record.
        next.effects.wall = kept.at + away;
        ASSERT_TRUE(resumeInterruptedRide(next.ctx, rides[0]));
        EXPECT_EQ(next.state._playing, Playing::Paused);
        EXPECT_EQ(next.state.startTime, rides[0].stamp);
        EXPECT_EQ(next.state._path, dir.file(rides[0].stamp + ".csv"));
        // The comparison with a bool asks for a count of 1 on the power meter side and 0 on the
        // trainer side.
        const auto modes = next.host.modes();
        EXPECT_EQ(std::count(modes.begin(), modes.end(), "GPS_start"),
                  side == RideKind::PowerMeter);
        EXPECT_TRUE(next.state.trainerLoadLost);
        const bool trainer = side == RideKind::Trainer;
        EXPECT_EQ(next.state.resumedLoad, trainer);
        // `rideAndStop` sets these values for both sides, so the power meter case shows that they
        // are not carried over there: mode 1 and zeros, in place of mode 2 and 215 W.
        EXPECT_EQ(next.state.trainerMode, trainer ? 2 : 1);
        EXPECT_EQ(next.state.ergWatts, trainer ? 215 : 0);
        EXPECT_EQ(next.state.simSlopeTenths, trainer ? 35 : 0);
        EXPECT_EQ(next.state.simWindKmh, trainer ? 12 : 0);
        // A second resume finds the ride running.
        EXPECT_FALSE(resumeInterruptedRide(next.ctx, rides[0]));

        // A resumed ride comes back paused, so it has to be set going before more events are fed
        // to it.
        ASSERT_TRUE(rideResume(next.ctx));
        support::SeededRide more(next, next.effects, 8, side);
        for (int i = 0; i < 50; ++i) more.step();
        // Taken before the ride is ended. The count includes the lines written before the kill,
        // which is what the file is compared with below.
        const std::size_t lines = next.state.sampleLines;
        ASSERT_TRUE(rideConfirmEnd(next.ctx, side));

        const auto* stored = next.state.decoded.rides(side);
        ASSERT_EQ(stored->size(), 1u);
        const RideRecord record = rideRecordAt(next.state.decoded, side, 1);
        EXPECT_EQ(record.date, rides[0].stamp);
        // At least, not exactly: the 50 further events may bring pauses of their own.
        EXPECT_GE(record.pasueTime, pausedBefore + away);
        // One sample file, the lines before the kill and after the resume.
        const auto samples = readSampleLog(dir.file(record.date + ".csv"));
        ASSERT_TRUE(samples);
        EXPECT_EQ(samples->size(), lines);
        EXPECT_FALSE(fs::exists(dir.file(record.date + ".ridestate")));
        EXPECT_TRUE(interruptedRides(next.ctx).empty());
    }
}

TEST(RideRecovery, DiscardKeepsEverythingAndAsksNoMore) {
    corefx::TempDataDir dir;
    rideAndStop(dir.path(), 9, RideKind::PowerMeter, 400);
    CoreOver next(dir.path());
    const auto rides = interruptedRides(next.ctx);
    ASSERT_EQ(rides.size(), 1u);
    const std::string csv = dir.file(rides[0].stamp + ".csv");
    const std::string log = corefx::readText(csv);
    discardInterruptedRide(next.ctx, rides[0]);
    // Discarding does not touch the samples and adds no ride to the list. The state file is found
    // under a name ending in `.discarded`, which the search for interrupted rides passes over.
    EXPECT_EQ(corefx::readText(csv), log);
    EXPECT_TRUE(fs::exists(dir.file(rides[0].stamp + ".ridestate.discarded")));
    EXPECT_TRUE(next.state.decoded.rides(RideKind::PowerMeter)->empty());
    EXPECT_TRUE(interruptedRides(next.ctx).empty());
}

TEST(RideRecovery, EndedRideLeavesNothingToRecover) {
    corefx::CoreHarness h;
    recoverfx::rideToLineAndEnd(h, h.effects, 10, RideKind::Trainer, 300);
    // A second core is opened over the directory of the first, as a new start of the program would
    // do after a ride that ended normally.
    CoreOver next(h.dir.path());
    EXPECT_TRUE(interruptedRides(next.ctx).empty());
}

// A ride's state file goes only after the save that stores the ride: while the writer is
// busy the ride is in the state file, and once it is written it is in the document.
TEST(RideRecovery, StateFileGoesOnlyAfterTheSaveOfItsRide) {
    corefx::CoreHarness h;
    h.writer.runInBackground();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // This job keeps the background writer busy until `release` is set, so the save queued behind
    // it cannot run yet. A shared future can be copied into the lambda, which a plain future
    // cannot.
    h.writer.writeRideFiles([released] {
        released.wait();
        return true;
    });
    recoverfx::rideToLineAndEnd(h, h.effects, 11, RideKind::PowerMeter, 200);
    const auto stateFiles = [&] {
        return std::count_if(
            fs::directory_iterator(h.dir.path()), fs::directory_iterator(),
            [](const fs::directory_entry& e) { return e.path().extension() == ".ridestate"; });
    };
    EXPECT_EQ(stateFiles(), 1) << "the save is still to come";
    release.set_value();
    // Waits for the queued work. Without it the count below would race with the writer's thread.
    h.writer.flush();
    EXPECT_EQ(stateFiles(), 0);
    // Read from the storage and not from `h.state`, because the point is that the ride has reached
    // the saved document.
    const auto stored = h.storage.loadDocument("qwerty");
    ASSERT_TRUE(stored);
    EXPECT_EQ(rideRecords(*stored, RideKind::PowerMeter).size(), 1u);
}

// A state file whose first line is lost, or that ends in a line cut short.
TEST(RideRecovery, DamagedStateFileSavesFromWhatCanBeRead) {
    corefx::TempDataDir dir;
    rideAndStop(dir.path(), 11, RideKind::PowerMeter, 1000);
    CoreOver next(dir.path());
    auto rides = interruptedRides(next.ctx);
    ASSERT_EQ(rides.size(), 1u);
    const std::string path = dir.file(rides[0].stamp + ".ridestate");
    const std::string text = corefx::readText(path);
    const std::size_t lines = rides[0].kept->lines;

    // Cut in its last line: the lines before it are the ride.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text.substr(0, text.size() - 5);
    // The temporary stream closes at the end of its own statement, so the shortened text is in the
    // file before it is searched again.
    rides = interruptedRides(next.ctx);
    ASSERT_TRUE(rides[0].kept);
    // Losing the last state line takes the ride back by one sample line: if 900 were kept before,
    // 899 are now.
    EXPECT_EQ(rides[0].kept->lines, lines - 1);

    // Unreadable: the ride comes from its log alone, and cannot be resumed.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "{\"side\": tr";
    rides = interruptedRides(next.ctx);
    ASSERT_EQ(rides.size(), 1u);
    EXPECT_FALSE(rides[0].kept);
    EXPECT_FALSE(resumeInterruptedRide(next.ctx, rides[0]));
    ASSERT_TRUE(saveInterruptedRide(next.ctx, rides[0]));
    const RideRecord record = rideRecordAt(next.state.decoded, RideKind::PowerMeter, 1);
    EXPECT_EQ(record.date, rides[0].stamp);
    // With no kept state these figures can only come from the sample log, so values above zero
    // show that it was read.
    EXPECT_GT(record.avgPower, 0);
    EXPECT_GT(record.maxPower, 0);
    EXPECT_TRUE(fs::exists(dir.file(record.date + ".fit")));
    EXPECT_TRUE(interruptedRides(next.ctx).empty());
}

}  // namespace
}  // namespace sw

namespace sw {
namespace {

TEST(RideRecovery, AResumedTrainerRideGetsItsPlanAndItsPlaceBack) {
    corefx::TempDataDir dir;
    WorkoutRun plan;
    plan.plan = {"Intervals",
                 {{300, TargetKind::FtpShare, 0.4, 0.8, 0}, {60, TargetKind::Free, 0, 0, 90}},
                 {{10, "Go"}}};
    plan.ftp = 250;
    {
        CoreOver run(dir.path());
        run.effects.wall = recoverfx::kFirstSecond;
        run.state.workout = plan;
        support::SeededRide ride(run, run.effects, 4, RideKind::Trainer);
        ride.start();
        for (int i = 0; i < 400; ++i) {
            // Changed well after the start, so a state written only once, when the ride begins,
            // would bring back the old values and fail below.
            if (i == 200) {
                run.state.workout->offset = 42;
                run.state.workout->intensity = 110;
                run.state.workout->laps = {{0, 0}, {250, 1}};
            }
            ride.step();
        }
    }
    // The first core is gone by the end of the block above, so the plan can only come from the
    // files in `dir`.
    CoreOver next(dir.path());
    const auto rides = interruptedRides(next.ctx);
    ASSERT_EQ(rides.size(), 1u);
    ASSERT_TRUE(resumeInterruptedRide(next.ctx, rides[0]));
    ASSERT_TRUE(next.state.workout);
    const WorkoutRun& back = *next.state.workout;
    EXPECT_EQ(back.plan.name, "Intervals");
    EXPECT_EQ(back.plan.steps, plan.plan.steps);
    EXPECT_EQ(back.plan.cues, plan.plan.cues);
    EXPECT_EQ(back.ftp, 250);
    EXPECT_EQ(back.offset, 42);
    EXPECT_EQ(back.intensity, 110);
    EXPECT_EQ(back.laps, (std::vector<WorkoutLap>{{0, 0}, {250, 1}}));
    EXPECT_FALSE(back.left);
}

}  // namespace
}  // namespace sw
