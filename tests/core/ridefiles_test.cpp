#include "core/ridefiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/tcxactivity.h"
#include "corefixture.h"

namespace sw {
namespace {

using corefx::readText;
using corefx::TempDataDir;

TEST(RideFiles, WrittenBesideTheCsvAndReplacedWhole) {
    TempDataDir dir;
    const LoadSave storage(Directories{dir.path(), dir.path(), dir.path()});
    std::ofstream(dir.file("20190314162205.fit")) << "an older file";
    RideExport ride;
    ride.samples.push_back(ExportSample{});
    const RideFileSet written = writeRideFiles(storage, "20190314162205", ride);
    EXPECT_TRUE(written.fit);
    EXPECT_TRUE(written.tcx);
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
    const LoadSave storage(Directories{dir.file("missing"), dir.path(), dir.path()});
    const RideFileSet written = writeRideFiles(storage, "20190314162205", RideExport{});
    EXPECT_FALSE(written.fit);
    EXPECT_FALSE(written.tcx);
}

TEST(TcxActivity, XmlEscaping) {
    EXPECT_EQ(xmlEscaped("Tom & \"Jerry's\" <ride>"),
              "Tom &amp; &quot;Jerry&apos;s&quot; &lt;ride&gt;");
    EXPECT_EQ(xmlEscaped("Spokewise"), "Spokewise");
}

}  // namespace
}  // namespace sw
