/*
 * Checks that encodeJson writes text which nlohmann can parse back to an equal document, that
 * writing the parsed document again gives the same bytes, and that values JSON cannot express
 * still leave a valid document.
 */
#include "core/jsonencoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace sw {
namespace {

TEST(JsonEncoder, ReadsBackToAnEqualDocument) {
    // Includes both ends of the integer range, the largest unsigned and the smallest signed 64-bit
    // value, which a detour through double would round or change in kind.
    const nlohmann::json cases[] = {
        nlohmann::json::object(),
        nlohmann::json::array(),
        {{"name", "Zoë \"Z\" \\ 測試"}, {"tab\tkey", "line\nfeed\u0001"}},
        {{"n", 0}, {"neg", -17}, {"big", 18446744073709551615ull}, {"min", INT64_MIN}},
        {{"f", 182.11}, {"whole", 15.0}, {"tiny", 1e-300}, {"huge", -1.7e308}, {"z", -0.0}},
        {{"list", {1, "two", nullptr, true, false, {{"deep", {{"er", {1.5}}}}}}}},
        {{"myRecord", {{{"date", "20260302100000"}, {"pasueTime", 0}, {"cal", 129.06}}}}},
    };
    for (const auto& doc : cases) {
        SCOPED_TRACE(doc.dump());
        // With exceptions turned off, a parse error gives a discarded value, which the next line
        // tests.
        const auto back = nlohmann::json::parse(encodeJson(doc), nullptr, false);
        ASSERT_FALSE(back.is_discarded());
        // Numbers compare by value, so -0.0 passes here even though it comes back as the integer
        // 0.
        EXPECT_EQ(back, doc);
    }
    EXPECT_EQ(encodeJson({{"a", {1, 2.5, "x"}}, {"b", nullptr}}), R"({"a":[1,2.5,"x"],"b":null})");
}

// What is written reads back as a document that is written the same, so that two saves in a
// row never differ: -0 would read back as the integer 0.
TEST(JsonEncoder, ASecondSaveWritesTheSameBytes) {
    // The members come out sorted by key, so list precedes z whatever order they are given in.
    const nlohmann::json doc = {{"z", -0.0}, {"list", {-0.0, 0.0, 1e300, 2.5}}};
    const std::string once = encodeJson(doc);
    EXPECT_EQ(once, R"({"list":[0,0,1e+300,2.5],"z":0})");
    EXPECT_EQ(encodeJson(nlohmann::json::parse(once)), once);
}

TEST(JsonEncoder, NeverWritesInvalidJson) {
    const nlohmann::json doc = {{"nan", std::nan("")},
                                {"inf", std::numeric_limits<double>::infinity()},
                                {"bad utf8", std::string("ok\xff\xfe")},
                                {std::string("key\xc3"), 1}};
    const auto back = nlohmann::json::parse(encodeJson(doc), nullptr, false);
    ASSERT_FALSE(back.is_discarded()) << encodeJson(doc);
    EXPECT_TRUE(back["nan"].is_null());
    EXPECT_TRUE(back["inf"].is_null());
    // The member whose key is broken UTF-8 must still be there, not dropped.
    EXPECT_EQ(back.size(), 4u);
}

}  // namespace
}  // namespace sw
