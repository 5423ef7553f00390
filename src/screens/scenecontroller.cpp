#include "screens/scenecontroller.h"

namespace sw {

namespace {

// What a screen reader says where the screen shows an icon or a bare number, taken by every
// screen with its own texts, so the shared components find them on any screen.
constexpr const char* kSpokenKeys[] = {"_BACK",  "PLAY",         "PAUSE",      "STOP",
                                       "RESUME", "SPOKEN_WATTS", "SPOKEN_RPM", "SPOKEN_BPM",
                                       "DIGIT",  "PAGE"};

}  // namespace

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

SceneController::SceneController(AppContext& app, QString sceneName, QString view)
    : m_app(app), m_sceneName(std::move(sceneName)), m_view(std::move(view)) {}

void SceneController::setTexts(std::initializer_list<const char*> keys) {
    for (const char* key : keys) m_texts.set(key, text(key));
    for (const char* key : kSpokenKeys) m_texts.set(key, text(key));
    emit textsChanged();
}

std::string SceneController::shownText(const char* key) const {
    return texts().value(key).toString().toStdString();
}

QString SceneController::text(const char* key) const {
    return qs(m_app.lang.text(key));
}

}  // namespace sw
