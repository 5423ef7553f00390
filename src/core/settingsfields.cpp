/*
 * Turns the loose JSON members of the profile and unit settings into typed values and back. Reads
 * look a member up, check its type and fall back to a default. The editor keeps a writable
 * reference to the same object its view base reads, so a getter called after a setter sees the new
 * value; nothing reaches the disk until the caller saves.
 */
#include "core/settingsfields.h"

#include <cmath>

#include "core/jsonvalues.h"
#include "core/numbers.h"

namespace sw {

namespace {

// A text such as "2" is not a number and gives the fallback; a fraction is cut towards zero, so
// 1.9 reads as 1. The range test must precede the cast, which is undefined for a double outside
// int's range.
int settingInt(const nlohmann::json& doc, const char* field, int fallback) {
    const auto it = doc.find(field);
    // A number too large for an int is as unusable as a missing one.
    if (it != doc.end() && it->is_number() && std::fabs(it->get<double>()) <= 1e9)
        return static_cast<int>(it->get<double>());
    return fallback;
}

UnitSystem unitsOf(const nlohmann::json& doc, const char* field) {
    return settingInt(doc, field, 1) == 2 ? UnitSystem::Imperial : UnitSystem::Metric;
}

// A missing member becomes null, which is neither a number nor the empty text. The value is
// copied, so later edits of the document do not reach it.
BodyMeasure measureOf(const nlohmann::json& doc, const char* field) {
    const auto it = doc.find(field);
    return BodyMeasure(it == doc.end() ? nlohmann::json() : *it);
}

}  // namespace

BodyMeasure BodyMeasure::fromImperial(double metric) {
    return BodyMeasure(jsonNumber(roundHalfUp(metric)));
}

std::optional<double> BodyMeasure::number() const {
    return numberOf(m_stored);
}

std::string BodyMeasure::text() const {
    return textOf(m_stored);
}

// The type test comes first because get_ref throws on a value that is not a string.
bool BodyMeasure::emptyText() const {
    return m_stored.is_string() && m_stored.get_ref<const std::string&>().empty();
}

std::string SettingsView::name() const {
    return memberText(m_doc, "name");
}
BodyMeasure SettingsView::height() const {
    return measureOf(m_doc, "height");
}
BodyMeasure SettingsView::weight() const {
    return measureOf(m_doc, "weight");
}
std::string SettingsView::gender() const {
    return memberText(m_doc, "gender");
}
std::string SettingsView::birth() const {
    return memberText(m_doc, "birth");
}
double SettingsView::ftp() const {
    return memberNumber(m_doc, "FTP");
}
std::string SettingsView::ftpText() const {
    return memberText(m_doc, "FTP");
}
bool SettingsView::firstOpen() const {
    return settingInt(m_doc, "firstOpen", 0) == 1;
}
UnitSystem SettingsView::distanceUnits() const {
    return unitsOf(m_doc, "switchKmMi");
}
UnitSystem SettingsView::heightUnits() const {
    return unitsOf(m_doc, "switchCM");
}
UnitSystem SettingsView::weightUnits() const {
    return unitsOf(m_doc, "switchKG");
}
double SettingsView::circum() const {
    return memberNumber(m_doc, "circum");
}
int SettingsView::cirIndex() const {
    return settingInt(m_doc, "cirIndex", 0);
}
int SettingsView::language() const {
    return settingInt(m_doc, "_language", 0);
}

void SettingsEditor::setName(const std::string& name) {
    m_edit["name"] = name;
}
void SettingsEditor::setHeight(const BodyMeasure& height) {
    m_edit["height"] = height.stored();
}
void SettingsEditor::setWeight(const BodyMeasure& weight) {
    m_edit["weight"] = weight.stored();
}
void SettingsEditor::setGender(const std::string& gender) {
    m_edit["gender"] = gender;
}
void SettingsEditor::setBirth(const std::string& birth) {
    m_edit["birth"] = birth;
}
void SettingsEditor::setFtp(double ftp) {
    m_edit["FTP"] = jsonNumber(ftp);
}
void SettingsEditor::setFirstOpenDone() {
    m_edit["firstOpen"] = 0;
}
// The enumerators' own values are stored, so renumbering UnitSystem would change the meaning of
// saved documents. Height and weight are not converted here.
void SettingsEditor::setUnits(UnitSystem units) {
    const int value = static_cast<int>(units);
    for (const char* field : {"switchKG", "switchCM", "switchKmMi"}) m_edit[field] = value;
}
void SettingsEditor::setCircum(double circum) {
    m_edit["circum"] = jsonNumber(circum);
}
void SettingsEditor::setCirIndex(int index) {
    m_edit["cirIndex"] = index;
}
void SettingsEditor::setLanguage(int number) {
    m_edit["_language"] = number;
}

}  // namespace sw
