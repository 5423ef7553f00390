/*
 * Checks how a ride's CSV text is turned back into samples. parseSampleLog works on text in memory
 * and drops lines it cannot use without failing the rest, so the header needs no special handling
 * by the caller. readSampleLog does the same for a file and has a separate result for one that
 * cannot be read.
 */
#include "core/samplelogreader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "corefixture.h"

namespace sw {
namespace {

// A line needs nine fields with valid numbers in the first seven. Longitude and latitude are
// judged apart: if either is empty or out of range, the sample stays and only hasPosition is
// false.
TEST(SampleLogReader, KeepsWellFormedLinesAndSkipsTheRest) {
    struct Case {
        const char* line;
        bool kept;
        bool position;
    };
    const Case table[] = {
        {"34.5,91,131,0.0123456,25.3,210.5,48,120.680002,24.150001", true, true},
        {"35,0,0,0,0,0,50,,", true, false},  // before the first fix
        {"35,0,0,0,0,0,50,120.5,", true, false},
        {"35,0,0,0,0,0,50,181,24", true, false},  // longitude out of range
        {"35,0,0,0,0,0,50,120,91", true, false},  // latitude out of range
        {"35,0,0,0,0,0,50,120.5,24.1\r", true, true},
        {"secs,cad,hr,km,km/h,power,balance,lon,lat", false, false},
        {"35,abc,0,0,0,0,50,,", false, false},
        {"35,0,0,0,0,0,50,", false, false},  // eight fields
        {"35,0,0,0,0,0,50,,,", false, false},
        {"", false, false},
        {",,,,,,,,", false, false},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.line);
        // The line feed is added because a line without one would be dropped whatever it held,
        // which would hide the reason under test.
        const std::vector<ExportSample> samples = parseSampleLog(std::string(c.line) + "\n");
        ASSERT_EQ(samples.size(), c.kept ? 1u : 0u);
        if (c.kept) {
            EXPECT_EQ(samples[0].hasPosition, c.position);
        }
    }
}

TEST(SampleLogReader, ColumnsInOrder) {
    const auto samples = parseSampleLog(
        "secs,cad,hr,km,km/h,power,balance,lon,lat\n"
        "34.5,91,131,0.0123456,25.3,210.5,48,120.680002,24.150001\n");
    ASSERT_EQ(samples.size(), 1u);
    const ExportSample& s = samples[0];
    // Exact comparison is sound here: the text and the literal have the same digits and so give
    // the same double.
    EXPECT_EQ(s.secs, 34.5);
    EXPECT_EQ(s.cad, 91);
    EXPECT_EQ(s.hr, 131);
    EXPECT_EQ(s.km, 0.0123456);
    EXPECT_EQ(s.kmh, 25.3);
    EXPECT_EQ(s.power, 210.5);
    EXPECT_EQ(s.balance, 48);
    EXPECT_EQ(s.lon, 120.680002);
    EXPECT_EQ(s.lat, 24.150001);
}

// Each line is written whole with its line feed, so a last line without one was cut short.
TEST(SampleLogReader, LastLineWithoutLineFeedIsDropped) {
    const auto samples = parseSampleLog(
        "secs,cad,hr,km,km/h,power,balance,lon,lat\n"
        "1,80,0,0,0,100,50,,\n"
        "2,80,0,0,0,100,50,120.68,24.1");
    // The dropped line has nine plausible fields, so only the absent line feed shows that its
    // latitude may have lost digits.
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].secs, 1);
}

TEST(SampleLogReader, ReadsAFileAndReportsAMissingOne) {
    corefx::TempDataDir dir;
    std::ofstream(dir.file("a.csv")) << "secs,cad,hr,km,km/h,power,balance,lon,lat\n"
                                        "1,80,0,0,0,100,50,,\n";
    EXPECT_EQ(readSampleLog(dir.file("a.csv")).value().size(), 1u);
    // A missing file gives no value at all, which differs from an empty list of samples.
    EXPECT_FALSE(readSampleLog(dir.file("missing.csv")));
}

}  // namespace
}  // namespace sw
