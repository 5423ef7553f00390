/*
 * Checks that the FIT and TCX files of a ride reach the disk whole or not at all. writeRideFiles
 * reports each file separately, writeTcxActivity hands its text to a sink block by block, and
 * writeFileAtomically puts a file in place only when its writer returns true. A temporary name
 * ending in .saving is used on the way and must not be left behind.
 */
#include "core/ridefiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/atomicfile.h"
#include "core/tcxactivity.h"
#include "corefixture.h"

namespace sw {
namespace {

using corefx::readText;
using corefx::TempDataDir;

TEST(RideFiles, WrittenBesideTheCsvAndReplacedWhole) {
    TempDataDir dir;
    const LoadSave storage(Directories{dir.path(), dir.path(), dir.path()});
    // An older file under the same name has to be replaced completely, not added to.
    std::ofstream(dir.file("20190314162205.fit")) << "an older file";
    RideExport ride;
    ride.samples.push_back(ExportSample{});
    const RideFileSet written = writeRideFiles(storage, "20190314162205", ride);
    EXPECT_TRUE(written.fit);
    EXPECT_TRUE(written.tcx);
    // A FIT header carries this signature at bytes 8 to 11.
    EXPECT_EQ(readText(dir.file("20190314162205.fit")).substr(8, 4), ".FIT");
    EXPECT_EQ(readText(dir.file("20190314162205.tcx")).substr(0, 5), "<?xml");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().extension().string().find(".saving"), std::string::npos);
        ++files;
    }
    EXPECT_EQ(files, 2);
}

TEST(RideFiles, UnwritableDirectoryIsReported) {
    TempDataDir dir;
    // Only the first directory is missing. The ride files go there, so both must be reported as
    // not written.
    const LoadSave storage(Directories{dir.file("missing"), dir.path(), dir.path()});
    const RideFileSet written = writeRideFiles(storage, "20190314162205", RideExport{});
    EXPECT_FALSE(written.fit);
    EXPECT_FALSE(written.tcx);
}

// A long ride's TCX goes out in blocks, never held whole; a sink that refuses a block stops it,
// and the file it was written to is then left as it was.
TEST(TcxActivity, StreamedInBlocksThatAStoppedWriteLeavesUnplaced) {
    RideExport ride;
    ride.start = toLocalTime(1552580525);
    ride.totals.time = 3600;
    for (int s = 0; s < 3600; ++s) ride.samples.push_back({.secs = double(s), .km = s / 100.0});
    std::string joined;
    std::size_t blocks = 0, largest = 0;
    ASSERT_TRUE(writeTcxActivity(ride, [&](std::string_view block) {
        // The block is only a view, so its text is copied here before the call returns.
        joined.append(block);
        largest = std::max(largest, block.size());
        ++blocks;
        return true;
    }));
    EXPECT_EQ(joined, encodeTcxActivity(ride));
    EXPECT_GT(blocks, 10u);
    EXPECT_LT(largest, joined.size() / 8);

    blocks = 0;
    // The sink accepts blocks 1 and 2 and refuses the third, so the count must stop at 3.
    EXPECT_FALSE(writeTcxActivity(ride, [&](std::string_view) { return ++blocks < 3; }));
    EXPECT_EQ(blocks, 3u) << "nothing more is made once a block is refused";

    TempDataDir dir;
    std::ofstream(dir.file("ride.tcx")) << "kept";
    // The writer sends some text and then reports failure, so a started temporary file has to be
    // thrown away while the old file stays.
    EXPECT_FALSE(writeFileAtomically(dir.file("ride.tcx"),
                                     [](const ByteSink& sink) { return sink("<?xml") && false; }));
    EXPECT_EQ(readText(dir.file("ride.tcx")), "kept");
    EXPECT_FALSE(std::filesystem::exists(dir.file("ride.tcx.saving")));
}

TEST(TcxActivity, XmlEscaping) {
    // An ampersand from the input is escaped once; those of the entities put in must not be
    // escaped again.
    EXPECT_EQ(xmlEscaped("Tom & \"Jerry's\" <ride>"),
              "Tom &amp; &quot;Jerry&apos;s&quot; &lt;ride&gt;");
    EXPECT_EQ(xmlEscaped("Spokewise"), "Spokewise");
}

}  // namespace
}  // namespace sw
