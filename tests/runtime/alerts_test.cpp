/*
 * Checks that alerts wait their turn in order and that pressing a button closes the front one,
 * then calls its completion with the button's index counted from 1. The change callback fires once
 * for each show and once for each close, and on a close it runs before the completion. A press
 * that matches no button returns false and leaves the queue as it was.
 */
#include "runtime/alerts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sw {
namespace {

TEST(AlertQueue, FirstIsOpenAndPressClosesItWithTheButtonIndex) {
    AlertQueue alerts;
    int changes = 0;
    alerts.setOnChange([&] { ++changes; });
    std::vector<std::string> log;
    alerts.show({"", "Remove Recode?", {"Yes", "No"}, [&](int i) {
                     log.push_back("first " + std::to_string(i));
                 }});
    alerts.show(
        {"", "Time Out!", {"OK"}, [&](int i) { log.push_back("second " + std::to_string(i)); }});
    EXPECT_EQ(changes, 2);
    ASSERT_TRUE(alerts.open());
    EXPECT_EQ(alerts.top()->text, "Remove Recode?");
    EXPECT_EQ(alerts.size(), 2u);

    // Only the open alert's buttons count, and labels match exactly.
    EXPECT_FALSE(alerts.press("OK"));
    EXPECT_FALSE(alerts.press("no"));
    EXPECT_EQ(changes, 2);

    EXPECT_TRUE(alerts.press("No"));
    EXPECT_EQ(log, (std::vector<std::string>{"first 2"}));
    // One call covers the whole close, though the second alert comes to the front in the same
    // step.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(alerts.top()->text, "Time Out!");

    EXPECT_TRUE(alerts.press("OK"));
    EXPECT_EQ(log, (std::vector<std::string>{"first 2", "second 1"}));
    EXPECT_EQ(changes, 4);
    EXPECT_FALSE(alerts.open());
    // With nothing open there is no front alert to read, so top() needs a check of open() or of
    // null first.
    EXPECT_EQ(alerts.top(), nullptr);
    EXPECT_FALSE(alerts.press("OK"));
    EXPECT_FALSE(alerts.pressIndex(1));
}

TEST(AlertQueue, PressIndexChecksRange) {
    AlertQueue alerts;
    int pressed = 0;
    alerts.show({"", "?", {"A", "B", "C"}, [&](int i) { pressed = i; }});
    // Three buttons make 1 to 3 the valid range, so 0 and 4 lie just outside it.
    for (int bad : {0, 4, -1}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(alerts.pressIndex(bad));
        EXPECT_TRUE(alerts.open());
    }
    EXPECT_TRUE(alerts.pressIndex(3));
    EXPECT_EQ(pressed, 3);
    EXPECT_FALSE(alerts.open());
}

TEST(AlertQueue, CompletionSeesTheAlertClosedAndMayShowAnother) {
    AlertQueue alerts;
    std::vector<std::string> log;
    // Logging the size from inside the callback shows that the alert has already left the queue
    // when the change is told: 0 after the press, before the completion runs.
    alerts.setOnChange([&] { log.push_back("change " + std::to_string(alerts.size())); });
    alerts.show({"", "first", {"Next"}, [&](int) {
                     log.push_back("completion, open=" + std::to_string(alerts.open()));
                     alerts.show({"", "follow-up", {"OK"}, nullptr});
                 }});
    ASSERT_TRUE(alerts.press("Next"));
    EXPECT_EQ(log,
              (std::vector<std::string>{"change 1", "change 0", "completion, open=0", "change 1"}));
    ASSERT_TRUE(alerts.open());
    EXPECT_EQ(alerts.top()->text, "follow-up");
    EXPECT_TRUE(alerts.press("OK"));  // no completion set
    EXPECT_FALSE(alerts.open());
}

}  // namespace
}  // namespace sw
