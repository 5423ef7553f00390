// The value picker screens (`birthPick`, `genderPick`, `cmPick`, `kgPick`, `cirPick`, …): one
// form of five-row picker wheels with a single Back tab that commits what the wheels show,
// saves the settings document and goes on. The members differ only by a row of data: title,
// wheels with their labels and opening rows (the stored value's), what Back writes and where
// it goes; Back with every wheel on the stored value it opened on writes nothing. (The
// tyre-size row reads its labels from the tyre table and writes `cirIndex` and `circum`; a
// language row opens on `_l` and calls `_setLanguage` in `afterSave`.)
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "screens/pickerwheel.h"
#include "screens/scenecontroller.h"

namespace sw {

struct PickerColumn {
    double widthFraction;  // of the screen width
    std::vector<WheelLabel> labels;
    int openRow = 1;
    // The row opened on shows the stored value, so Back leaving the wheel there writes
    // nothing; otherwise Back writes whatever the wheel shows.
    bool opensOnStored = true;
};

// What a wheel showed when Back was touched.
struct Picked {
    std::string value;
    int index;
};

// The parts of the state record a picker reads or writes: the screen it lays its wheels out
// in, the language (the language picker sets it) and the settings document.
struct PickerParts {
    explicit PickerParts(AppState& s) : screen(s), language(s), settings(s) {}
    const ScreenMetrics& screen;
    LanguageState& language;
    SettingsState& settings;
};

struct PickerMember {
    std::string_view scene{};
    std::string_view titleKey{};   // a catalogue key
    std::string_view separator{};  // drawn between neighbouring wheels
    std::function<std::vector<PickerColumn>(const PickerParts&)> columns{};
    // Writes the settings fields (and any state) from the wheels, left to right.
    std::function<void(const PickerParts&, const std::vector<Picked>&)> write{};
    // Runs after the save, before the next scene is shown (nothing when empty).
    std::function<void(CoreCalls&, const PickerParts&)> afterSave{};
    std::string_view next{};
};

// The member of that scene name, or nullptr.
const PickerMember* pickerMember(std::string_view scene);

class ValuePicker : public sw::SceneController {
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY built)
    // The title's objectName: its key in lower camel case and "Title" ("birthdayTitle").
    Q_PROPERTY(QString titleName READ titleName CONSTANT)
    Q_PROPERTY(QString separator READ separator CONSTANT)
    // The wheels (PickerWheel objects), left to right.
    Q_PROPERTY(QVariantList wheels READ wheels NOTIFY built)

public:
    // `scene` must name a member of the table.
    using Parts = PickerParts;

    ValuePicker(AppContext& app, Parts parts, const char* scene);
    ~ValuePicker() override;

    void create() override;

    QString title() const { return m_title; }
    QString titleName() const;
    QString separator() const { return QString::fromUtf8(m_member.separator); }
    QVariantList wheels() const;
    PickerWheel& wheel(std::size_t i) const { return *m_wheels.at(i); }
    std::size_t wheelCount() const { return m_wheels.size(); }

    // Touch ended on the Back tab: commit, save, go on.
    Q_INVOKABLE void back();
    void backKey() override { back(); }

signals:
    void built();

private:
    Parts m_parts;
    const PickerMember& m_member;
    QString m_title;
    std::vector<std::unique_ptr<PickerWheel>> m_wheels;
    // Each wheel's row when the screen was built, 0 when that was no stored value.
    std::vector<int> m_openRows;
};

}  // namespace sw
