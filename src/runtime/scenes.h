// Scene manager: one scene shown at a time. Going to a scene creates it when it does not
// exist, hides the current one ("did" hide; a scene that does not persist is then removed)
// and shows the new one ("did" show). Requests made during a transition are queued and
// carried out after it, in order.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sw {

class Scene {
public:
    virtual ~Scene() = default;
    virtual void create() {}
    virtual void didShow() {}
    virtual void didHide() {}
    // Persistent scenes are kept when hidden (the dashboards); others are removed.
    virtual bool persists() const { return false; }
};

class SceneObserver {
public:
    virtual ~SceneObserver() = default;
    virtual void sceneCreated(const std::string& name, Scene& scene) = 0;
    virtual void sceneRemoved(const std::string& name) = 0;
    virtual void currentChanged(const std::string& name) = 0;
    // A request has run its course with the scenes it queued: `name` is the scene left on
    // screen. A scene shown and left within one request (a dashboard under the first run's
    // profile) is never settled on.
    virtual void settled(const std::string& name) { (void)name; }
};

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    void registerScene(const std::string& name, Factory factory);
    // Unknown names are logged to stderr and change nothing. Going to the scene already
    // shown does nothing.
    void gotoScene(const std::string& name);
    // Removes a scene that is not shown (nor being shown by the running transition).
    void removeScene(const std::string& name);

    const std::string& current() const { return m_current; }
    Scene* find(const std::string& name) const;
    bool exists(const std::string& name) const { return find(name) != nullptr; }
    std::vector<std::string> live() const;        // names of the scenes that exist
    std::vector<std::string> registered() const;  // names of every scene one can go to

    void setObserver(SceneObserver* observer) { m_observer = observer; }

private:
    void transition(const std::string& name);

    std::map<std::string, Factory> m_factories;
    std::map<std::string, std::unique_ptr<Scene>> m_scenes;
    std::string m_current;
    SceneObserver* m_observer = nullptr;
    bool m_inTransition = false;
    std::string m_incoming;  // the scene being shown by the running transition
    std::vector<std::string> m_pending;
};

}  // namespace sw
