#include "core/storedridefiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "core/fitactivity.h"
#include "core/samplelogreader.h"
#include "core/tcxactivity.h"
#include "corefixture.h"
#include "ridefixture.h"

namespace sw {
namespace {

using corefx::CoreHarness;
using corefx::readText;

constexpr const char* kStamp = "20190314162205";

RideRecord storedRecord(const char* date = kStamp) {
    RideRecord r;
    r.dateTable = ridefx::at(2019, 3, 14, 16, 22, 5);
    r.date = date;
    r.time = 5;
    r.avgPower = 155.07;
    r.FTP = 200;
    return r;
}

void copyFixture(const CoreHarness& h, const char* fixture, const std::string& name) {
    std::filesystem::copy_file(std::string(SW_TEST_DATA) + "/" + fixture, h.dir.file(name));
}

std::vector<std::string> files(const CoreHarness& h) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(h.dir.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string file(const CoreHarness& h, const char* extension) {
    return h.dir.file(std::string(kStamp) + extension);
}

// What the files of `record` must hold: its totals over the samples its log holds.
RideExport expected(const CoreHarness& h, const RideRecord& record, RideKind kind,
                    std::vector<PauseInterval> pauses) {
    return storedRideExport(record, kind,
                            readSampleLog(h.dir.file(record.sampleFileName())).value(),
                            {std::move(pauses), 0, {}});
}

TEST(StoredRideFiles, WrittenFromTheRecordAndTheSampleLogOnDisk) {
    ridefx::ScopedTimeZone zone("UTC");
    CoreHarness h;
    copyFixture(h, "ride-trainer.csv", std::string(kStamp) + ".csv");
    RideRecord record = storedRecord();
    record.pasueTime = 5;
    const std::vector<PauseInterval> pauses{{1552580528, 1552580533}};  // seconds 3 to 8
    const RideFileSet written =
        writeStoredRideFiles(h.storage, record, RideKind::Trainer, {pauses, 0, {}});
    EXPECT_TRUE(written.fit);
    EXPECT_TRUE(written.tcx);
    const RideExport ride = expected(h, record, RideKind::Trainer, pauses);
    EXPECT_EQ(readText(file(h, ".fit")), encodeFitActivity(ride));
    EXPECT_EQ(readText(file(h, ".tcx")), encodeTcxActivity(ride));
}

// A record of a damaged document names no file beside its log, and a ride without a log or
// a start gets no files.
// The power fixture's lines 1 and 2 have no position, 3 on have one. A line logged before the
// ride's first fix carries an earlier ride's last fix; a trainer ride has no fix of its own.
TEST(StoredRideFiles, PositionsOnlyFromTheRidesOwnFixes) {
    const auto samples = readSampleLog(std::string(SW_TEST_DATA) + "/ride-power.csv").value();
    struct Case {
        const char* what;
        RideKind kind;
        std::size_t positionsFrom;
        std::vector<bool> positioned;
    };
    const Case cases[] = {
        {"not known: as logged", RideKind::PowerMeter, 0, {0, 0, 1, 1, 1, 1, 1}},
        {"first fix after four lines", RideKind::PowerMeter, 4, {0, 0, 0, 0, 1, 1, 1}},
        {"no fix in the ride", RideKind::PowerMeter, 7, {0, 0, 0, 0, 0, 0, 0}},
        {"trainer", RideKind::Trainer, 0, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RideExport ride =
            storedRideExport(storedRecord(), c.kind, samples, {{}, c.positionsFrom, {}});
        std::vector<bool> positioned;
        for (const ExportSample& sample : ride.samples) positioned.push_back(sample.hasPosition);
        EXPECT_EQ(positioned, c.positioned);
    }
}

TEST(StoredRideFiles, NothingIsWrittenForARecordThatCannotPlaceItsFiles) {
    CoreHarness h;
    copyFixture(h, "ride-power.csv", "..csv");
    copyFixture(h, "ride-power.csv", "2019031416220.csv");
    std::filesystem::create_directories(h.dir.file("sub"));
    copyFixture(h, "ride-power.csv", "sub/20190314162205.csv");
    RideRecord undated = storedRecord("20190314162206");
    copyFixture(h, "ride-power.csv", "20190314162206.csv");
    undated.dateTable.reset();
    const std::vector<std::string> before = files(h);
    for (const RideRecord& record :
         {storedRecord("."), storedRecord("2019031416220"), storedRecord("sub/20190314162205"),
          storedRecord(kStamp) /* no log */, undated}) {
        SCOPED_TRACE(record.date);
        const RideFileSet written =
            writeStoredRideFiles(h.storage, record, RideKind::PowerMeter, {});
        EXPECT_FALSE(written.fit || written.tcx);
    }
    EXPECT_EQ(files(h), before);
}

// On Share only what is absent is made: a file already there (written with the ride's pauses)
// is kept, and so is anything that is not ours to replace.
TEST(StoredRideFiles, ShareMakesOnlyTheAbsentFilesThenMails) {
    struct Case {
        const char* what;
        bool fitThere, tcxIsFolder;
        bool fitMade, tcxMade;
    };
    const Case cases[] = {
        {"a ride stored before the files existed", false, false, true, true},
        {"the TCX failed to write at the end", true, false, false, true},
        {"a folder in the TCX's place", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ridefx::ScopedTimeZone zone("UTC");
        CoreHarness h;
        copyFixture(h, "ride-power.csv", std::string(kStamp) + ".csv");
        if (c.fitThere) std::ofstream(file(h, ".fit")) << "written at the end";
        if (c.tcxIsFolder) std::filesystem::create_directories(file(h, ".tcx"));
        const RideRecord record = storedRecord();

        shareRide(h.ctx, record, RideKind::PowerMeter);
        const RideExport ride = expected(h, record, RideKind::PowerMeter, {});
        EXPECT_EQ(readText(file(h, ".fit")),
                  c.fitMade ? encodeFitActivity(ride) : "written at the end");
        if (c.tcxMade) {
            EXPECT_EQ(readText(file(h, ".tcx")), encodeTcxActivity(ride));
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(file(h, ".tcx")));
        }
        ASSERT_EQ(h.host.sent.size(), 1u);
        EXPECT_EQ(h.host.sent[0].mode, "mail");
        EXPECT_EQ(h.host.sent[0].text, nlohmann::json(std::string(kStamp) + ".csv"));

        // A second Share finds both there and writes nothing.
        std::ofstream(file(h, ".fit")) << "kept";
        shareRide(h.ctx, record, RideKind::PowerMeter);
        EXPECT_EQ(readText(file(h, ".fit")), "kept");
        EXPECT_EQ(h.host.sent.size(), 2u);
    }
}

// The files of a ride that just ended go to the writer thread with the samples kept while it
// ran; a Share right after waits for them instead of making them again from the log without
// its pauses, and mails once they are on disk.
TEST(StoredRideFiles, ShareWaitsForTheFilesOnTheWriter) {
    ridefx::ScopedTimeZone zone("UTC");
    CoreHarness h;
    h.writer.runInBackground();
    copyFixture(h, "ride-power.csv", std::string(kStamp) + ".csv");
    const RideRecord record = storedRecord();
    const RideMemory memory{{{1552580527, 1552580528}}, 0, {}, {}};
    const RideExport ride = storedRideExport(record, RideKind::PowerMeter,
                                             readSampleLog(file(h, ".csv")).value(), memory);
    // The writer is held until the Share has begun.
    std::promise<void> shared;
    h.writer.writeRideFiles([wait = shared.get_future().share()] {
        wait.wait();
        return true;
    });
    ASSERT_TRUE(writeEndedRideFiles(h.ctx, record, RideKind::PowerMeter, ride.samples, memory));
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        shared.set_value();
    });
    shareRide(h.ctx, record, RideKind::PowerMeter);
    release.join();
    EXPECT_EQ(readText(file(h, ".fit")), encodeFitActivity(ride));
    EXPECT_EQ(readText(file(h, ".tcx")), encodeTcxActivity(ride));
    EXPECT_EQ(h.host.sent.size(), 1u);
    EXPECT_TRUE(h.effects.alerts.empty());
}

// Files that cannot be made on Share (the sample log is gone) are told, once a run; the mail
// goes all the same, and the next Share tries them again.
TEST(StoredRideFiles, ShareTellsFilesThatCannotBeMadeOnce) {
    CoreHarness h;
    h.state.lang.initial("de");
    shareRide(h.ctx, storedRecord(), RideKind::PowerMeter);
    shareRide(h.ctx, storedRecord(), RideKind::PowerMeter);
    ASSERT_EQ(h.effects.alerts.size(), 1u);
    EXPECT_EQ(h.effects.alerts[0].text,
              "Die Fahrt wurde gespeichert, aber ihre Aktivitätsdateien konnten nicht geschrieben "
              "werden.");
    EXPECT_EQ(h.host.sent.size(), 2u);
    copyFixture(h, "ride-power.csv", std::string(kStamp) + ".csv");
    shareRide(h.ctx, storedRecord(), RideKind::PowerMeter);
    EXPECT_TRUE(std::filesystem::exists(file(h, ".fit")));
    EXPECT_TRUE(std::filesystem::exists(file(h, ".tcx")));
}

TEST(StoredRideFiles, ShareOfARecordWithoutADateSendsNothing) {
    CoreHarness h;
    shareRide(h.ctx, RideRecord{}, RideKind::Trainer);
    EXPECT_TRUE(h.host.sent.empty());
}

}  // namespace
}  // namespace sw
