/*
 * Fills the form from the settings document and writes every edit straight back to it. Calls from
 * the view name their field by a string, which is mapped to a Field; an unknown name is ignored.
 * An edit goes into the shown text first, then through store(), which turns inches or pounds into
 * metric and saves the document. create() has to run before any edit, because it records the shown
 * height and weight together with the stored values that later conversions compare against. The
 * field being edited and the keyboard state together decide how far the screen slides.
 */
#include "screens/profile.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "core/numbers.h"
#include "core/sceneids.h"
#include "core/settings.h"
#include "core/settingsfields.h"
#include "screens/appconfig.h"
#include "screens/genderlabels.h"

namespace sw {

namespace {

constexpr double kCmPerInch = 2.54;
constexpr double kLbPerKg = 2.2046226218;
constexpr double kSlideMs = 500;

std::optional<Profile::Field> fieldNamed(const QString& name) {
    if (name == "name") return Profile::Field::Name;
    if (name == "height") return Profile::Field::Height;
    if (name == "weight") return Profile::Field::Weight;
    if (name == "ftp") return Profile::Field::Ftp;
    return std::nullopt;
}

// Shown in the other unit: a number converted and rounded; anything else as it is stored.
QString converted(const BodyMeasure& stored, bool convert, double factor) {
    // With factor 1 / 2.54, a stored 180 gives 70.87 and is shown as "71". An empty or non-numeric
    // measure has no number, so its text passes through even when conversion is asked for.
    const std::optional<double> n = stored.number();
    if (convert && n) return QString::fromStdString(formatNumber(roundHalfUp(*n * factor)));
    return QString::fromStdString(stored.text());
}

// Empty text passes, so a cleared numeric field stays empty and is not turned into "0". Only the
// ASCII digits count; digits of other scripts fail.
bool digitsOnly(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Read from the document on each call and never cached, so a unit changed elsewhere takes effect
// at the next conversion or property read.
bool Profile::imperialHeight() const {
    return SettingsView(m_parts.settings.decoded).heightUnits() == UnitSystem::Imperial;
}
bool Profile::imperialWeight() const {
    return SettingsView(m_parts.settings.decoded).weightUnits() == UnitSystem::Imperial;
}

void Profile::create() {
    setTexts({"_USER_INFORMATION", "_USER_NAME", "_HEIGHT", "_Weight", "_GENDER", "_DATE_OF_BIRTH",
              "_FTP", "_BY_SAVE_YOU_AGREE", "_DONE", "MESSAGE", "_INFORMATION_REQUIRED", "OK"});
    const SettingsView settings(m_parts.settings.decoded);
    fieldText(Field::Name) = QString::fromStdString(settings.name());
    for (const auto& [field, stored, convert, factor] :
         {std::tuple{Field::Height, settings.height(), imperialHeight(), 1 / kCmPerInch},
          {Field::Weight, settings.weight(), imperialWeight(), kLbPerKg}}) {
        const auto i = static_cast<int>(field);
        m_text[i] = converted(stored, convert, factor);
        m_builtText[i] = m_text[i];
        m_builtValue[i] = stored;
    }
    fieldText(Field::Ftp) = QString::fromStdString(settings.ftpText());
    m_gender = QString::fromStdString(shownGender(m_parts.language.lang, settings.gender()));
    m_birth = QString::fromStdString(settings.birth());
    // A keyboard still open from another screen goes.
    rt().focus().clear();
    // One signal covers the unit labels too, so it comes after the last text is filled.
    emit fieldsChanged();
}

void Profile::didHide() {
    // The view's field gives up the keyboard while this screen can still store its text.
    rt().focus().clear();
}

// If 180 cm was shown as "71", storing "71" returns the original 180, while 71 * 2.54 would give
// 180.34. The comparison is with the text from create(), not the last edit, so typing "72" and
// then "71" again also brings back 180.
BodyMeasure Profile::fromImperial(Field field, const QString& text, double metric) const {
    const auto i = static_cast<int>(field);
    if (text == m_builtText[i]) return m_builtValue[i];
    return BodyMeasure::fromImperial(metric);
}

void Profile::store(Field field, const QString& qtext) {
    SettingsEditor settings(m_parts.settings.decoded);
    const std::string text = qtext.toStdString();
    const std::optional<double> n = toNumber(text);
    switch (field) {
        case Field::Name:
            settings.setName(text);
            break;
        case Field::Height:
            // Only a number is converted; an empty field stores the empty text in either system.
            settings.setHeight(imperialHeight() && n ? fromImperial(field, qtext, *n * kCmPerInch)
                                                     : BodyMeasure::typed(text));
            break;
        case Field::Weight:
            settings.setWeight(imperialWeight() && n ? fromImperial(field, qtext, *n / kLbPerKg)
                                                     : BodyMeasure::typed(text));
            break;
        case Field::Ftp:
            // Text without a number, such as an emptied field, is stored as 0, while the field
            // itself goes on showing what was typed.
            settings.setFtp(n.value_or(0));
            break;
    }
    core().saveSettings();
}

void Profile::slideTo(double lift) {
    // The running slide is cancelled first, so two tweens never write m_lift at once. Starting
    // from the current m_lift lets a slide reversed halfway turn round without a jump.
    rt().tweens().cancel(m_slide);
    TweenSpec spec;
    spec.from = m_lift;
    spec.to = lift;
    spec.durationMs = kSlideMs;
    spec.easing = Easing::OutQuart;
    spec.apply = [this](double v) {
        m_lift = v;
        emit liftChanged();
    };
    // The callback captures this, so the tween is tied to the controller's lifetime.
    m_slide = rt().tweens().start(withOwner(std::move(spec), lifetime()));
}

// Editing and the keyboard may start in either order, so fieldBegan() and keyboardShown() both
// come here, and the lift happens once both conditions hold.
void Profile::slideForKeyboard() {
    // Only the lowest field, FTP, is lifted clear of the keyboard.
    slideTo(m_keyboard && m_editing == Field::Ftp ? kFtpLift : 0);
}

// With no field marked as edited, a later keyboard report cannot lift the screen again until
// fieldBegan() names one.
void Profile::endInput() {
    m_editing.reset();
    slideTo(0);
    rt().focus().clear();
}

void Profile::fieldBegan(const QString& name) {
    const auto field = fieldNamed(name);
    if (!field) return;
    m_editing = field;
    slideForKeyboard();
}

void Profile::keyboardShown(bool visible) {
    // A repeated report is dropped, as it would restart the 500 ms slide.
    if (visible == m_keyboard) return;
    m_keyboard = visible;
    slideForKeyboard();
}

void Profile::fieldEdited(const QString& name, const QString& text) {
    const auto field = fieldNamed(name);
    if (!field) return;
    // A reference into m_text, so replacing the text below changes what the view reads back:
    // "12.5" typed as a weight is both shown and stored as "0".
    QString& shown = fieldText(*field);
    shown = text;
    // A decimal point, a sign or a space turns a numeric field to "0" as a whole.
    if (*field != Field::Name && !digitsOnly(text)) shown = "0";
    store(*field, shown);
    emit fieldsChanged();
}

void Profile::fieldEnded(const QString& name, const QString& text) {
    const auto field = fieldNamed(name);
    if (!field) return;
    fieldText(*field) = text;
    store(*field, text);
    emit fieldsChanged();
    m_editing.reset();
    slideTo(0);
}

// The text is stored before the focus is dropped.
void Profile::fieldSubmitted(const QString& name, const QString& text) {
    fieldEnded(name, text);
    if (fieldNamed(name)) rt().focus().clear();
}

void Profile::touchEnded() {
    endInput();
}

void Profile::openHeightUnit() {
    rt().scenes().gotoScene(scene::cmPick);
}
void Profile::openWeightUnit() {
    rt().scenes().gotoScene(scene::kgPick);
}
void Profile::openGender() {
    rt().scenes().gotoScene(scene::genderPick);
}
void Profile::openBirth() {
    rt().scenes().gotoScene(scene::birthPick);
}

void Profile::openTerms() {
    rt().openUrl(kTermsUrl);
}

void Profile::done() {
    // A height of "0" counts as filled; gender, birth and FTP are not required.
    if (nameText().isEmpty() || heightText().isEmpty() || weightText().isEmpty()) {
        rt().alerts().show(
            {shownText("MESSAGE"), shownText("_INFORMATION_REQUIRED"), {shownText("OK")}, {}});
        return;
    }
    SettingsEditor settings(m_parts.settings.decoded);
    // The flag is cleared and saved before leaving, so the first completed Done leads to the
    // dashboard and later ones to the info screen.
    if (settings.firstOpen()) {
        settings.setFirstOpenDone();
        core().saveSettings();
        rt().scenes().gotoScene(scene::mainMenu);
        return;
    }
    rt().scenes().gotoScene(scene::info);
}

}  // namespace sw
