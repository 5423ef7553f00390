/*
 * Checks that data files are read only when they are regular files within a size bound, and that a
 * check run on each piece can stop the reading early. The tests make real files, links and FIFOs
 * in a temporary directory. `JsonTextStart` is such a check: it keeps its state between pieces, so
 * each text needs a new one.
 */
#include "core/datafile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/outsidejson.h"
#include "core/samplelogreader.h"
#include "support/tempdatadir.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

// `read` of a FIFO, which must come back without a writer; if it blocks instead, a writer
// opens and closes the FIFO after a while so that the test ends, failed.
template <typename Read>
void expectAFifoIsRefusedAtOnce(const std::string& fifo, Read read) {
    // ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // The read runs on its own thread so this one can time it. A future from `std::async` waits
    // for its thread when destroyed, so a blocked read has to be released below or the test would
    // hang.
    auto refused = std::async(std::launch::async, read);
    if (refused.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the read blocked on the FIFO";
        ::close(::open(fifo.c_str(), O_WRONLY));
    }
    EXPECT_TRUE(refused.get());
}

TEST(DataFile, ReadsOnlyARegularFileAndNeverBlocks) {
    support::TempDataDir dir;
    const fs::path base(dir.path());
    std::ofstream(base / "ride.csv") << "secs\n1\n";
    fs::create_directory(base / "folder");
    fs::create_symlink("ride.csv", base / "link");
    // This link points to itself, so resolving it can never reach a file.
    fs::create_symlink("loop", base / "loop");
    fs::create_symlink("/dev/zero", base / "device");
    EXPECT_EQ(readDataFile((base / "ride.csv").string()), "secs\n1\n");
    EXPECT_EQ(readDataFile((base / "link").string()), "secs\n1\n") << "a link to a file";
    for (const char* refused : {"folder", "loop", "device", "missing"})
        EXPECT_FALSE(readDataFile((base / refused).string())) << refused;
    // The file holds 7 bytes, so a bound of 6 is one too few.
    EXPECT_FALSE(readDataFile((base / "ride.csv").string(), 6)) << "past the bound";
    expectAFifoIsRefusedAtOnce((base / "fifo").string(),
                               [&] { return !readDataFile((base / "fifo").string()); });
    // A ride's sample log that is a FIFO: Share must not freeze.
    expectAFifoIsRefusedAtOnce((base / "20260302100000.csv").string(), [&] {
        return !readSampleLog((base / "20260302100000.csv").string());
    });
}

TEST(DataFile, StopsAtThePieceThatFailsItsCheck) {
    support::TempDataDir dir;
    const std::string sparse = dir.path() + "/qwerty";
    std::ofstream(sparse) << "{}";
    // Growing the file to 1 GiB fills everything after "{}" with zero bytes, normally without
    // using disk space.
    fs::resize_file(sparse, std::int64_t{1} << 30);
    int pieces = 0;
    JsonTextStart start;
    EXPECT_FALSE(readDataFile(sparse, kMaxDataFileBytes, [&](std::string_view piece) {
        ++pieces;
        return start(piece);
    }));
    // One piece, not none: the file was opened and read, and the zero bytes in the first piece
    // ended it.
    EXPECT_EQ(pieces, 1);
}

TEST(DataFile, JsonTextStartFailsAtAByteThatCannotBeJson) {
    // Texts with zero bytes are built with an explicit length, since a plain literal would end at
    // the first one.
    const struct {
        std::string text;
        bool possible;
    } cases[] = {
        {"{\"a\":[1,true]}", true},
        {" \r\n\t{}", true},
        {"\xEF\xBB\xBF{}", true},
        {"{\"name\":\"Zoë 😀\"}", true},
        {"[1", true},  // cut short: for the decoder to refuse
        {std::string("\0\0\0", 3), false},
        {std::string("{\"a\":1}\0", 8), false},
        {"x", false},
        {"}", false},
        {std::string("{\"a\":\"\0\"}", 9), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(JsonTextStart()(c.text), c.possible);
        // The same split into two pieces anywhere.
        for (std::size_t cut = 1; cut < c.text.size(); ++cut) {
            // A cut can fall inside the byte order mark or a multi-byte character, so the state
            // must carry over. Once the first piece fails, the second is not fed.
            JsonTextStart split;
            const bool first = split(std::string_view(c.text).substr(0, cut));
            EXPECT_EQ(first && split(std::string_view(c.text).substr(cut)), c.possible) << cut;
        }
    }
}

}  // namespace
}  // namespace sw
