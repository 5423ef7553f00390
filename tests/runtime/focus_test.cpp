/*
 * Checks that the focus handler is called with the new name just when that name differs from the
 * current one.
 */
#include "runtime/focus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sw {
namespace {

TEST(Focus, NotifiesOnlyOnChange) {
    Focus focus;
    std::vector<std::string> seen;
    focus.setOnChange([&](const std::string& f) { seen.push_back(f); });

    focus.set("nameField");
    focus.set("nameField");
    focus.set("ftpField");
    focus.clear();
    focus.clear();

    EXPECT_EQ(seen, (std::vector<std::string>{"nameField", "ftpField", ""}));
    EXPECT_EQ(focus.current(), "");
}

TEST(Focus, HandlerMayMoveFocusAgain) {
    Focus focus;
    std::vector<std::string> seen;
    // The inner set() calls this handler again, nested, and that ends because weightField fails
    // the test. The outer set() must not store its own name afterwards, or heightField would win.
    focus.setOnChange([&](const std::string& f) {
        seen.push_back(f);
        if (f == "heightField") focus.set("weightField");
    });
    focus.set("heightField");
    EXPECT_EQ(seen, (std::vector<std::string>{"heightField", "weightField"}));
    EXPECT_EQ(focus.current(), "weightField");
}

}  // namespace
}  // namespace sw
