/*
 * Runs the one-value settings screens (birth date, gender, units, tyre, language) from a single
 * table. An entry supplies its columns from the stored settings, a function that writes the picked
 * rows back, and the scene to go to next. create() turns the columns into wheels and notes the row
 * each opened on; back() compares those rows with the picked ones, writes if one differs, saves,
 * and changes scene. Rows count from 1 throughout, so list entries are found at row - 1.
 */
#include "screens/valuepicker.h"

#include <cstdio>
#include <stdexcept>

#include "core/languageselect.h"
#include "core/sceneids.h"
#include "core/settings.h"
#include "core/settingsfields.h"
#include "core/tyretable.h"
#include "screens/genderlabels.h"

namespace sw {

namespace {

// Both ends are included, so number n stands on row n - from + 1.
std::vector<WheelLabel> numbers(int from, int to) {
    std::vector<WheelLabel> out;
    for (int n = from; n <= to; ++n) out.emplace_back(n);
    return out;
}

// Keeps the order of `cir_str`, because the tyre screen uses the picked row to look up `cir_value`
// as well.
std::vector<WheelLabel> tyreSizes() {
    std::vector<WheelLabel> out;
    for (const std::string_view label : cir_str) out.emplace_back(std::string(label));
    return out;
}

// The padded label is also the text that gets stored: July is written as "07".
std::vector<WheelLabel> twoDigits(int from, int to) {
    std::vector<WheelLabel> out;
    for (int n = from; n <= to; ++n) {
        char text[8];
        std::snprintf(text, sizeof text, "%02d", n);
        out.emplace_back(text);
    }
    return out;
}

// Must agree with the label order of both unit screens, metric first, and with writeUnits, which
// takes row 2 as imperial.
int unitRow(UnitSystem units) {
    return units == UnitSystem::Imperial ? 2 : 1;
}

// The birth date wheels: on the rows of a stored "YYYY / MM / DD" the wheels can show, else
// on 1900 / 01 / 01, which Back then writes.
std::vector<PickerColumn> birthColumns(const std::string& birth) {
    std::vector<PickerColumn> columns{
        {0.3, numbers(1900, 2017)}, {0.2, twoDigits(1, 12)}, {0.2, twoDigits(1, 31)}};
    // A failed read can leave some of these at 0, so `read` is tested before a row counts as
    // shown.
    int parts[3] = {0, 0, 0};
    char end = 0;
    // The trailing %c catches leftover text: it would make the count 4, so exactly 3 means a whole
    // date and nothing after it. Blanks around the slashes are optional to sscanf, so "1985/7/23"
    // is read too.
    const bool read =
        std::sscanf(birth.c_str(), "%d / %d / %d%c", &parts[0], &parts[1], &parts[2], &end) == 3;
    const int first[3] = {1900, 1, 1};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // For 1985 / 07 / 23 the rows are 86, 7 and 23. Each column is judged by itself: with the
        // year 2020, row 121 is past the 118 labels, so the year falls back to row 1 while month
        // and day keep theirs.
        const int row = parts[i] - first[i] + 1;
        const bool shown = read && row >= 1 && row <= static_cast<int>(columns[i].labels.size());
        columns[i].openRow = shown ? row : 1;
        columns[i].opensOnStored = shown;
    }
    return columns;
}

// The three unit switches always move together.
void writeUnits(const PickerParts& s, const std::vector<Picked>& picked) {
    SettingsEditor(s.settings.decoded)
        .setUnits(picked.at(0).index == 2 ? UnitSystem::Imperial : UnitSystem::Metric);
}

// Built on the first call and unchanged after that, so pointers to its entries stay valid for the
// rest of the run. The entries hold functions, not values, so settings are read when a screen is
// created. The designated initialisers have to keep the field order of PickerMember.
const std::vector<PickerMember>& members() {
    static const std::vector<PickerMember> table = {
        {.scene = scene::birthPick,
         .titleKey = "_BIRTHDAY",
         .separator = "/",
         .columns =
             [](const PickerParts& s) {
                 return birthColumns(SettingsView(s.settings.decoded).birth());
             },
         // The day is not checked against the month or the year.
         .write =
             [](const PickerParts& s, const std::vector<Picked>& p) {
                 // Has to stay in the form birthColumns parses; rows 86, 7 and 23 give "1985 / 07
                 // / 23".
                 SettingsEditor(s.settings.decoded)
                     .setBirth(p.at(0).value + " / " + p.at(1).value + " / " + p.at(2).value);
             },
         .next = scene::profile},
        {.scene = scene::genderPick,
         .titleKey = "_GENDER",
         .columns =
             [](const PickerParts& s) {
                 const std::string gender = SettingsView(s.settings.decoded).gender();
                 std::vector<WheelLabel> labels;
                 // Labels follow the order of kGenderLabels, so the picked row leads back to the
                 // same entry in write.
                 for (const GenderLabel& g : kGenderLabels)
                     labels.emplace_back(shownGender(s.language.lang, g.stored));
                 // Any stored text but "Male" or "Female" opens on row 1 without counting as
                 // stored, so Back then writes that row.
                 return std::vector<PickerColumn>{{0.5, std::move(labels),
                                                   gender == "Female" ? 2 : 1,
                                                   gender == "Male" || gender == "Female"}};
             },
         // The row's English label is stored, whatever the language shown.
         .write =
             [](const PickerParts& s, const std::vector<Picked>& p) {
                 SettingsEditor(s.settings.decoded)
                     .setGender(
                         kGenderLabels.at(static_cast<std::size_t>(p.at(0).index - 1)).stored);
             },
         .next = scene::profile},
        // Each unit screen opens on the system of its own unit.
        {.scene = scene::cmPick,
         .titleKey = "_UNIT",
         .columns =
             [](const PickerParts& s) {
                 return std::vector<PickerColumn>{
                     {0.5,
                      {"cm", "inch"},
                      unitRow(SettingsView(s.settings.decoded).heightUnits())}};
             },
         .write = writeUnits,
         .next = scene::profile},
        {.scene = scene::kgPick,
         .titleKey = "_UNIT",
         .columns =
             [](const PickerParts& s) {
                 return std::vector<PickerColumn>{
                     {0.5, {"kg", "lb"}, unitRow(SettingsView(s.settings.decoded).weightUnits())}};
             },
         .write = writeUnits,
         .next = scene::profile},
        // Opens on the stored tyre; choosing "other" stores its table value.
        {.scene = scene::cirPick,
         .titleKey = "_CIRCUMFERENCE",
         .columns =
             [](const PickerParts& s) {
                 const int stored = SettingsView(s.settings.decoded).cirIndex();
                 // An index outside the table opens on row 1 as not stored, and Back then stores
                 // that tyre and its circumference.
                 const bool shown = stored >= 1 && stored <= static_cast<int>(cir_str.size());
                 return std::vector<PickerColumn>{{0.5, tyreSizes(), shown ? stored : 1, shown}};
             },
         .write =
             [](const PickerParts& s, const std::vector<Picked>& p) {
                 const int index = p.at(0).index;
                 SettingsEditor settings(s.settings.decoded);
                 settings.setCirIndex(index);
                 // Replaces a typed circumference too, which is why back() calls this only after a
                 // change of row.
                 settings.setCircum(cir_value.at(static_cast<std::size_t>(index - 1)));
             },
         .next = scene::mainMenu_2},
        // The row is the language number; `info` is built after the switch, so in the new
        // language. It opens on the language in use, stored or not, and Back stores it.
        {.scene = scene::languagePick,
         .titleKey = "_LANGUAGE",
         .columns =
             [](const PickerParts& s) {
                 // The order of the names fixes the numbers stored, so a new language belongs at
                 // the end.
                 return std::vector<PickerColumn>{
                     {0.5,
                      {"繁體中文", "EN", "NL", "FR", "DE", "IT", "JP", "KR", "PL", "ES", "簡中"},
                      s.language._l,
                      false}};
             },
         .write =
             [](const PickerParts& s, const std::vector<Picked>& p) {
                 // Set before the save, since afterSave reads the new number from here.
                 s.language._l = p.at(0).index;
                 SettingsEditor(s.settings.decoded).setLanguage(s.language._l);
             },
         .afterSave = [](CoreCalls& core,
                         const PickerParts& s) { core.setLanguage(s.language._l); },
         .next = scene::info},
    };
    return table;
}

}  // namespace

// Null when the scene is not a picker screen; otherwise a pointer into the static table, which the
// caller doesn't own.
const PickerMember* pickerMember(std::string_view scene) {
    for (const PickerMember& m : members())
        if (m.scene == scene) return &m;
    return nullptr;
}

namespace {

// Throws from the constructor's initialiser list, so a ValuePicker without a table entry never
// comes into being.
const PickerMember& memberOf(const char* scene) {
    const PickerMember* m = pickerMember(scene);
    if (!m) throw std::invalid_argument(std::string("no picker screen named ") + scene);
    return *m;
}

}  // namespace

ValuePicker::ValuePicker(AppContext& app, Parts parts, const char* scene)
    : SceneController(app, scene, "ValuePicker"), m_parts(parts), m_member(memberOf(scene)) {}

ValuePicker::~ValuePicker() = default;

void ValuePicker::create() {
    const std::string key(m_member.titleKey);
    setTexts({"_BACK", key.c_str()});
    m_title = texts().value(QString::fromStdString(key)).toString();

    const ScreenMetrics& s = m_parts.screen;
    for (PickerColumn& column : m_member.columns(m_parts)) {
        PickerWheelOptions o;
        o.labels = std::move(column.labels);
        o.width = s.W * column.widthFraction;
        // Half the screen tall: five rows of a tenth of the height.
        o.height = s.H / 2;
        o.fontSize = s.W / 10;
        o.startIndex = column.openRow;
        // No row is numbered 0, so a column not opened on a stored value always counts as moved in
        // back(), even if left untouched.
        m_openRows.push_back(column.opensOnStored ? column.openRow : 0);
        o.fontColor = WheelColor::of({0.3, 0.3, 0.3});
        o.fontColorSelected = WheelColor::of({1, 1, 1});
        o.columnColor = WheelColor::of({0, 0, 0, 0});
        m_wheels.push_back(
            std::make_unique<PickerWheel>(rt(), PickerVariant::Five, std::move(o), lifetime()));
    }
    // wheels() is empty until this point.
    emit built();
}

// Turns the text key into a camel-case name: "_BIRTHDAY" gives "birthdayTitle", and a key like
// "_A_KEY" would give "aKeyTitle".
QString ValuePicker::titleName() const {
    const std::string_view source = m_member.titleKey;
    QString name;
    bool upper = false;
    for (const char c : source) {
        if (c == '_') {
            // A leading underscore must not capitalise the first letter.
            upper = !name.isEmpty();
            continue;
        }
        const QChar ch = QChar::fromLatin1(c);
        name += upper ? ch.toUpper() : ch.toLower();
        upper = false;
    }
    return name + "Title";
}

// The pointers are borrowed; m_wheels keeps ownership.
QVariantList ValuePicker::wheels() const {
    QVariantList out;
    for (const auto& w : m_wheels) out << QVariant::fromValue<QObject*>(w.get());
    return out;
}

void ValuePicker::back() {
    // A wheel still coasting commits the row it last settled on.
    std::vector<Picked> picked;
    bool moved = false;
    for (std::size_t i = 0; i < m_wheels.size(); ++i) {
        picked.push_back({m_wheels[i]->getValue(), m_wheels[i]->getIndex()});
        // One moved wheel is enough to write every column, so a new year also rewrites month and
        // day as shown.
        moved = moved || picked.back().index != m_openRows[i];
    }
    // Wheels left on the rows they opened on keep the stored values exactly: a typed
    // circumference, units stored apart, a birth date written otherwise.
    if (moved) m_member.write(m_parts, picked);
    // Saves even when no wheel moved. It has to follow write, to include the new values, and
    // precede the scene change.
    core().saveSettings();
    if (m_member.afterSave) m_member.afterSave(core(), m_parts);
    rt().scenes().gotoScene(std::string(m_member.next));
}

}  // namespace sw
