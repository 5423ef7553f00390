/*
 * Checks that parsing JSON from outside is bounded by nesting depth, counted over arrays and
 * objects together. Texts are built just at and just past kMaxJsonDepth, and others hide brackets
 * inside strings. A refused text comes back as a discarded value, not as an exception.
 */
#include "core/outsidejson.h"

#include <gtest/gtest.h>

#include <string>

namespace sw {
namespace {

std::string nestedArrays(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

std::string nestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    return text + "1" + std::string(depth, '}');
}

TEST(OutsideJson, TextsNestedBeyondTheBoundAreUnreadable) {
    // In the escaped backslash row the string closes right after the backslash pair, so the
    // brackets behind it do count: the outer array plus kMaxJsonDepth inner ones is one level too
    // many.
    const struct {
        const char* name;
        std::string text;
        bool readable;
    } cases[] = {
        {"arrays at the bound", nestedArrays(kMaxJsonDepth), true},
        {"arrays one past it", nestedArrays(kMaxJsonDepth + 1), false},
        {"objects at the bound", nestedObjects(kMaxJsonDepth), true},
        {"objects one past it", nestedObjects(kMaxJsonDepth + 1), false},
        {"mixed, one past it", "{\"x\":" + nestedArrays(kMaxJsonDepth) + "}", false},
        {"far past it", nestedArrays(100000), false},
        // Brackets inside a text are not nesting.
        {"brackets in a text", "[\"" + nestedArrays(100000) + "\"]", true},
        {"after an escaped quote", "[\"\\\"" + nestedArrays(100000) + "\"]", true},
        {"after an escaped backslash", "[\"\\\\\"," + nestedArrays(kMaxJsonDepth) + "]", false},
        {"a too deep member after a valid one", "[1," + nestedArrays(kMaxJsonDepth) + "]", false},
        {"not JSON", "{broken", false},
        {"a plain document", R"({"myRecord":[{"date":"20260302100000","time":60}]})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const nlohmann::json doc = parseOutsideJson(c.text);
        ASSERT_EQ(!doc.is_discarded(), c.readable);
        if (c.readable) {
            // An accepted text must give the same document as the library's own parser.
            EXPECT_EQ(doc, nlohmann::json::parse(c.text));
        }
    }
}

}  // namespace
}  // namespace sw
