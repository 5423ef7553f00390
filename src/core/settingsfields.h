// Typed access to the profile and unit fields of the settings document: the one place that
// knows their names and stored forms. Everything else of the document (the ride lists, and
// fields a later version adds) is left as it is, so a save writes it back unchanged.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/settingsdocument.h"

namespace sw {

// A unit switch (`switchKmMi`, `switchCM`, `switchKG`): 1 metric (km, cm, kg), 2 imperial
// (miles, inches, pounds). Any stored value but 2 reads as metric.
enum class UnitSystem { Metric = 1, Imperial = 2 };

// A height or weight as stored: the text the rider typed in the metric system, or a whole
// number converted from the imperial one (or the default number).
class BodyMeasure {
public:
    explicit BodyMeasure(nlohmann::json stored = nullptr) : m_stored(std::move(stored)) {}
    static BodyMeasure typed(std::string text) { return BodyMeasure(std::move(text)); }
    // A metric value converted from imperial input, rounded half up to a whole number.
    static BodyMeasure fromImperial(double metric);

    // A number or a numeric text; nullopt for anything else.
    std::optional<double> number() const;
    // A text as it is, a number in its shortest form, anything else "".
    std::string text() const;
    // The empty text (an emptied field), which switches the pedal-sector levels off.
    bool emptyText() const;
    const nlohmann::json& stored() const { return m_stored; }

private:
    nlohmann::json m_stored;
};

// Reads the fields of `doc`; a field that is missing or of the wrong type reads as the
// value given beside it.
class SettingsView {
public:
    explicit SettingsView(const nlohmann::json& doc) : m_doc(doc) {}
    explicit SettingsView(const SettingsDocument& doc) : m_doc(doc.fields()) {}

    std::string name() const;          // ""
    BodyMeasure height() const;        // null
    BodyMeasure weight() const;        // null
    std::string gender() const;        // ""
    std::string birth() const;         // ""
    double ftp() const;                // 0 when not set
    std::string ftpText() const;       // "" (as the profile field shows it)
    bool firstOpen() const;            // false unless stored as 1
    UnitSystem distanceUnits() const;  // `switchKmMi`
    UnitSystem heightUnits() const;    // `switchCM`
    UnitSystem weightUnits() const;    // `switchKG`
    double circum() const;             // 0, mm
    int cirIndex() const;              // 0 when none is chosen
    int language() const;              // `_language`; 0 when missing or out of int range

protected:
    const nlohmann::json& m_doc;
};

// Writes the fields of `doc` (an object). Saving is the caller's step.
class SettingsEditor : public SettingsView {
public:
    explicit SettingsEditor(nlohmann::json& doc) : SettingsView(doc), m_edit(doc) {}
    explicit SettingsEditor(SettingsDocument& doc) : SettingsView(doc), m_edit(doc.m_fields) {}

    void setName(const std::string& name);
    void setHeight(const BodyMeasure& height);
    void setWeight(const BodyMeasure& weight);
    void setGender(const std::string& gender);
    void setBirth(const std::string& birth);
    void setFtp(double ftp);
    void setFirstOpenDone();
    // The unit pickers set all three switches at once.
    void setUnits(UnitSystem units);
    void setCircum(double circum);
    void setCirIndex(int index);
    void setLanguage(int number);  // `_language`

private:
    nlohmann::json& m_edit;
};

}  // namespace sw
