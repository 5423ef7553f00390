// The app-wide objects as QML singletons of Spokewise.Controllers: `Persistent` (the display
// objects beneath every scene and the screen metrics), `Alerts` (the open native alert) and
// `Scenes` (the live scenes); the views' colours, `Colors`, are in palette.h. The app owns
// them; `provideSingletons` hands them to an engine before it loads a view, and each
// singleton's create function takes them from there.
#pragma once

#include <QtQml/qqml.h>

#include "screens/alertsview.h"
#include "screens/persistentlayer.h"
#include "screens/scenelist.h"

class QQmlEngine;
class QJSEngine;

namespace sw::qml {

struct Singletons {
    PersistentLayer* persistent;
    AlertsView* alerts;
    SceneList* scenes;
};

// Must come before the engine loads anything that uses the singletons.
void provideSingletons(QQmlEngine& engine, const Singletons& objects);

struct PersistentType {
    Q_GADGET
    QML_FOREIGN(sw::PersistentLayer)
    QML_NAMED_ELEMENT(Persistent)
    QML_SINGLETON

public:
    static PersistentLayer* create(QQmlEngine* engine, QJSEngine*);
};

struct AlertsType {
    Q_GADGET
    QML_FOREIGN(sw::AlertsView)
    QML_NAMED_ELEMENT(Alerts)
    QML_SINGLETON

public:
    static AlertsView* create(QQmlEngine* engine, QJSEngine*);
};

struct ScenesType {
    Q_GADGET
    QML_FOREIGN(sw::SceneList)
    QML_NAMED_ELEMENT(Scenes)
    QML_SINGLETON

public:
    static SceneList* create(QQmlEngine* engine, QJSEngine*);
};

}  // namespace sw::qml
