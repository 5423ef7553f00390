#include "qmltypes/singletons.h"

#include <QQmlEngine>

namespace sw::qml {

namespace {

// The objects ride on the engine itself, so that two engines never share them.
constexpr const char* kPersistent = "spokewisePersistent";
constexpr const char* kAlerts = "spokewiseAlerts";
constexpr const char* kScenes = "spokewiseScenes";

// The app's object for that name. The engine would delete a singleton it made itself;
// these belong to the app.
template <typename T>
T* provided(QQmlEngine* engine, const char* name) {
    T* object = qobject_cast<T*>(engine->property(name).value<QObject*>());
    if (!object) qFatal("spokewise: the QML singleton %s was not provided", name);
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

}  // namespace

void provideSingletons(QQmlEngine& engine, const Singletons& objects) {
    engine.setProperty(kPersistent, QVariant::fromValue<QObject*>(objects.persistent));
    engine.setProperty(kAlerts, QVariant::fromValue<QObject*>(objects.alerts));
    engine.setProperty(kScenes, QVariant::fromValue<QObject*>(objects.scenes));
}

PersistentLayer* PersistentType::create(QQmlEngine* engine, QJSEngine*) {
    return provided<PersistentLayer>(engine, kPersistent);
}

AlertsView* AlertsType::create(QQmlEngine* engine, QJSEngine*) {
    return provided<AlertsView>(engine, kAlerts);
}

SceneList* ScenesType::create(QQmlEngine* engine, QJSEngine*) {
    return provided<SceneList>(engine, kScenes);
}

}  // namespace sw::qml
