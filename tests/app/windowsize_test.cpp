#include "app/windowsize.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

TEST(WindowSize, FitsNineTenthsOfTheDesktopKeepingTheShape) {
    const struct {
        QSize logical, available, expected;
    } cases[] = {
        {{450, 800}, {1920, 1040}, {527, 936}},   // a wide desktop: its height decides
        {{450, 800}, {2560, 1400}, {709, 1260}},  // larger than the phone: scaled up
        {{450, 800}, {1366, 700}, {354, 630}},    // a small laptop: scaled down
        {{450, 1000}, {1920, 1040}, {421, 936}},
        {{1000, 800}, {1000, 2000}, {900, 720}},  // a tall desktop: its width decides
        {{450, 800}, {}, {450, 800}},             // no screen known: the logical size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.logical.width() << "x" << c.logical.height() << " in "
                                        << c.available.width() << "x" << c.available.height());
        EXPECT_EQ(fittedWindowSize(c.logical, c.available), c.expected);
    }
}

}  // namespace
}  // namespace sw
