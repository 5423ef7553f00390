/*
 * Checks the typed access to the settings document, which is plain JSON underneath. SettingsView
 * reads fields and gives a fallback where the stored type is wrong, so callers need not test the
 * JSON themselves. SettingsEditor writes into the document it was given, and BodyMeasure carries
 * height and weight between the two, keeping text and number forms apart.
 */
#include "core/settingsfields.h"

#include <gtest/gtest.h>

#include "core/jsonencoder.h"
#include "core/settings.h"

namespace sw {
namespace {

TEST(SettingsFields, ReadTheStoredFormsAndFallBackForWrongTypes) {
    // Height and circum are stored as text here and still read as numbers. For the unit switches 1
    // is metric and 2 is imperial.
    const nlohmann::json stored = {
        {"name", "Kim"},      {"height", "180"},           {"weight", 72.5},
        {"gender", "Female"}, {"birth", "1990 / 04 / 12"}, {"FTP", 250},
        {"firstOpen", 1},     {"switchKmMi", 2},           {"switchCM", 2},
        {"switchKG", 1},      {"circum", "2105"},          {"cirIndex", 8},
        {"_language", 5},
    };
    const SettingsView s(stored);
    EXPECT_EQ(s.name(), "Kim");
    EXPECT_EQ(s.height().number(), 180);
    EXPECT_EQ(s.height().text(), "180");
    EXPECT_EQ(s.weight().text(), "72.5");
    EXPECT_EQ(s.gender(), "Female");
    EXPECT_EQ(s.birth(), "1990 / 04 / 12");
    EXPECT_EQ(s.ftp(), 250);
    EXPECT_EQ(s.ftpText(), "250");
    EXPECT_TRUE(s.firstOpen());
    EXPECT_EQ(s.distanceUnits(), UnitSystem::Imperial);
    EXPECT_EQ(s.heightUnits(), UnitSystem::Imperial);
    EXPECT_EQ(s.weightUnits(), UnitSystem::Metric);
    EXPECT_EQ(s.circum(), 2105);
    EXPECT_EQ(s.cirIndex(), 8);
    EXPECT_EQ(s.language(), 5);

    // Each value has a wrong type or range: 3 is no unit system and falls back to metric, 1e12
    // does not fit an int and gives 0, and the text "1" does not count as the number 1 for
    // firstOpen.
    const nlohmann::json wrong = {{"name", {1}},       {"FTP", "fast"},   {"firstOpen", "1"},
                                  {"switchKmMi", 3},   {"switchCM", "2"}, {"circum", nullptr},
                                  {"_language", 1e12}, {"weight", true}};
    const SettingsView w(wrong);
    EXPECT_EQ(w.name(), "");
    EXPECT_EQ(w.ftp(), 0);
    EXPECT_EQ(w.ftpText(), "fast") << "the profile shows the stored text";
    EXPECT_FALSE(w.firstOpen());
    EXPECT_EQ(w.distanceUnits(), UnitSystem::Metric);
    EXPECT_EQ(w.heightUnits(), UnitSystem::Metric);
    EXPECT_EQ(w.circum(), 0);
    EXPECT_EQ(w.language(), 0);
    EXPECT_FALSE(w.weight().number().has_value());
    EXPECT_EQ(w.weight().text(), "");
    // An absent field is seen as JSON null, not as 0 or empty text.
    EXPECT_EQ(SettingsView(nlohmann::json::object()).height().stored(), nullptr);
}

// Only typed empty text counts as emptied; a typed "0" and a stored 0 are both real values.
TEST(SettingsFields, EmptiedWeightIsTellableFromZero) {
    EXPECT_TRUE(BodyMeasure::typed("").emptyText());
    EXPECT_FALSE(BodyMeasure::typed("0").emptyText());
    EXPECT_FALSE(BodyMeasure(0).emptyText());
    EXPECT_EQ(BodyMeasure::typed("0").number(), 0);
}

TEST(SettingsFields, WritesTodaysFormsAndKeepsEverythingElse) {
    nlohmann::json doc = newSettingsDocument();
    // A key the editor has no setter for must come through the edits untouched.
    doc["laterVersion"] = {{"theme", "dark"}};
    SettingsEditor s(doc);
    s.setName("Ann");
    s.setHeight(BodyMeasure::typed("180"));                      // metric input: the text itself
    s.setWeight(BodyMeasure::fromImperial(132 / 2.2046226218));  // 59.87... rounds to 60
    s.setGender("Male");
    s.setBirth("1980 / 02 / 29");
    s.setFtp(210);
    s.setFirstOpenDone();
    // One call sets all three switches, for distance, height and weight, to 2.
    s.setUnits(UnitSystem::Imperial);
    s.setCircum(2105);
    s.setCirIndex(8);
    // Comparing the whole text catches a changed type as well as a changed value: height stays the
    // text "180" while weight is the number 60. Keys come out sorted, capitals first, and
    // _language is absent because nothing here set it.
    EXPECT_EQ(encodeJson(doc),
              R"({"FTP":210,"birth":"1980 / 02 / 29","cirIndex":8,"circum":2105,"firstOpen":0,)"
              R"("gender":"Male","height":"180","laterVersion":{"theme":"dark"},)"
              R"("myRecord":[],"myTrainRecord":[],"name":"Ann","switchCM":2,"switchKG":2,)"
              R"("switchKmMi":2,"weight":60})");
}

}  // namespace
}  // namespace sw
