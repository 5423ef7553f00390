// Base of every screen controller: a scene of the runtime and a QObject whose properties the
// scene's QML view binds to. `view` names the QML file that shows it. Controllers name this
// base `sw::SceneController` in full: QML's type registrar finds a base class only by its
// qualified name, and without it the views' types would lack the base's properties.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <memory>

#include "runtime/scenes.h"
#include "screens/appcontext.h"
#include "screens/scenetexts.h"

namespace sw {

class SceneController : public QObject, public Scene {
    Q_OBJECT
    Q_PROPERTY(QString sceneName READ sceneName CONSTANT)
    Q_PROPERTY(QString view READ view CONSTANT)
    // Notifies when the screen takes its texts again, so that bindings read them anew.
    Q_PROPERTY(sw::SceneTexts* texts READ sceneTexts NOTIFY textsChanged)

public:
    // `view` is the QML file (without ".qml") that shows this scene, named after the class.
    SceneController(AppContext& app, QString sceneName, QString view);

    QString sceneName() const { return m_sceneName; }
    QString view() const { return m_view; }
    // Catalogue texts as the screen last set them (screens keep the language they were
    // built with until they set their texts again).
    const QVariantMap& texts() const { return m_texts.map(); }
    SceneTexts* sceneTexts() { return &m_texts; }

    // The Esc key of the desktop window: what the screen's back control (its `backTab`,
    // `backIcon` or `homeTab`) does when a touch could reach it; nothing on a screen without
    // one.
    virtual void backKey() {}

signals:
    void textsChanged();

protected:
    // Takes these catalogue keys in the current language, and the texts a screen reader says
    // for the shared components (the back arrow, the ride tabs, the units of bare figures).
    void setTexts(std::initializer_list<const char*> keys);
    QString text(const char* key) const;
    // A text the screen has taken, as a dialog wants it: in the language the screen shows.
    std::string shownText(const char* key) const;
    Commands& commands() const { return m_app.commands; }
    CoreCalls& core() const { return m_app.core; }
    Runtime& rt() const { return m_app.rt; }
    // Lives as long as the controller: owner of the screen's tweens and timers, so that
    // they end quietly when the screen is removed.
    const std::shared_ptr<const void>& lifetime() const { return m_lifetime; }

    AppContext& m_app;

private:
    QString m_sceneName;
    QString m_view;
    SceneTexts m_texts;
    std::shared_ptr<const void> m_lifetime = std::make_shared<int>(0);
};

QString qs(const std::string& text);

}  // namespace sw
