#include "screens/scenecontroller.h"

namespace sw {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

SceneController::SceneController(AppContext& app, QString sceneName, QString view)
    : m_app(app), m_sceneName(std::move(sceneName)), m_view(std::move(view)) {}

void SceneController::setTexts(std::initializer_list<const char*> keys) {
    for (const char* key : keys) m_texts.set(key, text(key));
    emit textsChanged();
}

std::string SceneController::shownText(const char* key) const {
    return texts().value(key).toString().toStdString();
}

QString SceneController::text(const char* key) const {
    return qs(m_app.lang.text(key));
}

}  // namespace sw
