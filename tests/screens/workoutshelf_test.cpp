/*
 * Checks how the shelf lists a folder of workout files together with the shipped workouts. The
 * tests fill a temporary data folder, start a read and then deliver its outcome, after which the
 * entries can be looked at. A file that can't be used keeps its place in the list and carries the
 * reason for its refusal instead of a plan.
 */
#include "screens/workoutshelf.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "core/shippedworkouts.h"
#include "support/tempdatadir.h"

namespace sw {
namespace {

void write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(WorkoutShelf, ListsTheRidersFilesByNameThenTheShippedOnes) {
    support::TempDataDir data;
    const std::string folder = data.file(kWorkoutFolder);
    std::filesystem::create_directory(folder);
    write(folder + "/b.erg", "[COURSE DATA]\n0 100\n10 100\n");
    write(folder + "/a.ZWO",
          "<workout_file><workout><FreeRide Duration=\"60\"/></workout></workout_file>");
    write(folder + "/c.mrc", "[COURSE DATA]\n0 50\n0 60\n");  // no step
    write(folder + "/d.txt", "notes");
    // One byte over the limit. The content is blank, yet the expected refusal is the size and not
    // an empty plan.
    write(folder + "/e.erg", std::string(kMaxPlanFileBytes + 1, ' '));
    ASSERT_EQ(::mkfifo((folder + "/f.zwo").c_str(), 0600), 0);  // never opened to block
    // A folder is left out even with a plan's extension, which is why six entries are expected
    // from seven names.
    std::filesystem::create_directory(folder + "/g.zwo");

    WorkoutShelf shelf;
    int delivered = 0;
    // The callback runs once for the one delivery.
    shelf.read(data.path(), [&] { ++delivered; });
    shelf.deliver(true);
    EXPECT_EQ(delivered, 1);
    EXPECT_FALSE(shelf.reading());

    const auto& entries = shelf.entries();
    ASSERT_EQ(entries.size(), 6 + shippedWorkouts().size());
    const std::pair<const char*, std::optional<PlanRefusal>> expected[] = {
        {"a.ZWO", std::nullopt},          {"b.erg", std::nullopt},
        {"c.mrc", PlanRefusal::Empty},    {"d.txt", PlanRefusal::Malformed},
        {"e.erg", PlanRefusal::TooLarge}, {"f.zwo", PlanRefusal::Unreadable},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(entries[i].fileName, expected[i].first);
        const auto* refusal = std::get_if<PlanRefusal>(&entries[i].plan);
        // An entry that holds a plan compares as nullopt, so one table covers both plans and
        // refusals.
        EXPECT_EQ(refusal ? std::optional(*refusal) : std::nullopt, expected[i].second)
            << expected[i].first;
    }
    EXPECT_EQ(entries[1].ridable()->name, "b");
    // Index 6 is the first after the rider's files a to f. Shipped workouts have no file name.
    EXPECT_EQ(entries[6].ridable()->name, shippedWorkouts()[0].name);
    EXPECT_EQ(entries[6].fileName, "");
}

TEST(WorkoutShelf, AMissingFolderListsTheShippedWorkouts) {
    support::TempDataDir data;
    WorkoutShelf shelf;
    shelf.read(data.path(), {});
    shelf.deliver(true);
    EXPECT_EQ(shelf.entries().size(), shippedWorkouts().size());
}

}  // namespace
}  // namespace sw
