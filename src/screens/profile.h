// The profile screen: name, height, weight, gender, date of birth and FTP from the settings
// document, shown in the chosen unit system. Every edit is stored and saved at once (height
// and weight converted back to centimetres and kilograms); Done only checks the required
// fields and leaves. The FTP field lifts the screen clear of the keyboard while edited and an
// on-screen keyboard is up.
#pragma once

#include <optional>

#include <QString>

#include "core/sceneids.h"
#include "core/settingsfields.h"

#include "runtime/tweens.h"
#include "screens/scenecontroller.h"

namespace sw {

class Profile : public sw::SceneController {
    Q_OBJECT
    // The fields' texts; NOTIFY on every edit, so a view field that was turned to "0" by the
    // digit rule is reset even when the text it had before was "0" too.
    Q_PROPERTY(QString nameText READ nameText NOTIFY fieldsChanged)
    Q_PROPERTY(QString heightText READ heightText NOTIFY fieldsChanged)
    Q_PROPERTY(QString weightText READ weightText NOTIFY fieldsChanged)
    Q_PROPERTY(QString ftpText READ ftpText NOTIFY fieldsChanged)
    Q_PROPERTY(QString genderText READ genderText NOTIFY fieldsChanged)
    Q_PROPERTY(QString birthText READ birthText NOTIFY fieldsChanged)
    Q_PROPERTY(QString heightUnit READ heightUnit NOTIFY fieldsChanged)
    Q_PROPERTY(QString weightUnit READ weightUnit NOTIFY fieldsChanged)
    // How far the screen is slid up, as a fraction of the screen height.
    Q_PROPERTY(double lift READ lift NOTIFY liftChanged)

public:
    enum class Field { Name, Height, Weight, Ftp };
    static constexpr double kFtpLift = 0.27;

    // The parts of the state record it reads or writes.
    struct Parts {
        explicit Parts(AppState& s) : language(s), settings(s) {}
        const LanguageState& language;
        SettingsState& settings;
    };

    Profile(AppContext& app, Parts parts)
        : SceneController(app, scene::profile, "Profile"), m_parts(parts) {}

    void create() override;
    void didHide() override;

    QString nameText() const { return m_text[0]; }
    QString heightText() const { return m_text[1]; }
    QString weightText() const { return m_text[2]; }
    QString ftpText() const { return m_text[3]; }
    QString genderText() const { return m_gender; }
    QString birthText() const { return m_birth; }
    QString heightUnit() const { return imperialHeight() ? " inch" : " cm"; }
    QString weightUnit() const { return imperialWeight() ? " lb" : " kg"; }
    double lift() const { return m_lift; }

    // A text field's editing phases; `field` is "name", "height", "weight" or "ftp".
    Q_INVOKABLE void fieldBegan(const QString& field);
    Q_INVOKABLE void fieldEdited(const QString& field, const QString& text);
    Q_INVOKABLE void fieldEnded(const QString& field, const QString& text);
    Q_INVOKABLE void fieldSubmitted(const QString& field, const QString& text);
    // A touch ended anywhere on the screen: input ends (the touch goes on to its control).
    Q_INVOKABLE void touchEnded();
    // The platform's input method shows its on-screen keyboard, or hides it. A desktop
    // opens none, and then nothing needs lifting.
    Q_INVOKABLE void keyboardShown(bool visible);

    Q_INVOKABLE void openHeightUnit();
    Q_INVOKABLE void openWeightUnit();
    Q_INVOKABLE void openGender();
    Q_INVOKABLE void openBirth();
    Q_INVOKABLE void openTerms();
    Q_INVOKABLE void done();

signals:
    void fieldsChanged();
    void liftChanged();

private:
    Parts m_parts;
    bool imperialHeight() const;
    bool imperialWeight() const;
    // Writes the settings field from the text and saves the document.
    void store(Field field, const QString& text);
    // The stored height or weight for `text` in inches or pounds, `metric` its conversion.
    BodyMeasure fromImperial(Field field, const QString& text, double metric) const;
    void slideTo(double lift);
    // Slides to the lift the field being edited needs with the keyboard as it is.
    void slideForKeyboard();
    void endInput();
    QString& fieldText(Field field) { return m_text[static_cast<int>(field)]; }

    QString m_text[4];
    // The height and weight texts as shown at the build, with the stored values they came
    // from: storing that text unchanged keeps the value, where converting the shown inches
    // or pounds back would round twice and move it.
    QString m_builtText[4];
    BodyMeasure m_builtValue[4];
    QString m_gender, m_birth;
    std::optional<Field> m_editing;
    bool m_keyboard = false;
    double m_lift = 0;
    TweenId m_slide = 0;
};

}  // namespace sw
