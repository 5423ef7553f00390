/*
 * Builds scenes from registered factories and switches between them. gotoScene() queues a name
 * and, unless a transition is already running, drains the queue through transition(), which
 * creates the scene if needed, hides the old one and shows the new one, telling the observer along
 * the way. A factory must be registered before its name is requested.
 */
#include "runtime/scenes.h"

#include <iostream>
#include <utility>

namespace sw {

void SceneManager::registerScene(const std::string& name, Factory factory) {
    m_factories[name] = std::move(factory);
}

Scene* SceneManager::find(const std::string& name) const {
    const auto it = m_scenes.find(name);
    return it == m_scenes.end() ? nullptr : it->second.get();
}

namespace {

template <typename Map>
std::vector<std::string> namesIn(const Map& map) {
    std::vector<std::string> names;
    names.reserve(map.size());
    for (const auto& entry : map) names.push_back(entry.first);
    return names;
}

}  // namespace

std::vector<std::string> SceneManager::live() const {
    return namesIn(m_scenes);
}

std::vector<std::string> SceneManager::registered() const {
    return namesIn(m_factories);
}

void SceneManager::gotoScene(const std::string& name) {
    if (m_factories.find(name) == m_factories.end()) {
        std::cerr << "scene not registered: " << name << '\n';
        return;
    }
    m_pending.push_back(name);
    if (m_inTransition) return;  // a scene callback asked; done after the running transition

    m_inTransition = true;
    // Reset even when a scene callback throws, so later requests are not queued forever.
    struct Reset {
        SceneManager& m;
        ~Reset() {
            m.m_inTransition = false;
            m.m_incoming.clear();
            m.m_pending.clear();
        }
    } reset{*this};
    while (!m_pending.empty()) {
        const std::string next = m_pending.front();
        m_pending.erase(m_pending.begin());
        // Compared when its turn comes, not when queued: if B's didShow() asks for A and then B,
        // both transitions run.
        if (next != m_current) transition(next);
    }
    if (m_observer) m_observer->settled(m_current);
}

void SceneManager::transition(const std::string& name) {
    m_incoming = name;
    Scene* scene = find(name);
    if (!scene) {
        std::unique_ptr<Scene> made = m_factories.at(name)();
        if (!made) {
            std::cerr << "scene factory made nothing: " << name << '\n';
            m_incoming.clear();
            return;
        }
        scene = made.get();
        // Stored before create() runs, so find() already returns the scene to the observer and to
        // create() itself.
        m_scenes[name] = std::move(made);
        if (m_observer) m_observer->sceneCreated(name, *scene);
        scene->create();
    }

    if (Scene* old = find(m_current)) {
        old->didHide();
        if (!old->persists()) {
            const std::string oldName = m_current;
            // Out of the map first, so find() no longer returns the scene while the observer is
            // told; the node keeps it alive until then.
            auto node = m_scenes.extract(oldName);
            if (m_observer) m_observer->sceneRemoved(oldName);
            node = {};  // destroyed after the observer has let go of it
        }
    }

    m_current = name;
    m_incoming.clear();
    if (m_observer) m_observer->currentChanged(name);
    scene->didShow();
}

void SceneManager::removeScene(const std::string& name) {
    if (!exists(name)) return;
    // The incoming scene is in the map before it is current; destroying it then would leave
    // transition() calling didShow() on a dangling pointer.
    if (name == m_current || name == m_incoming) {
        std::cerr << "scene is shown, not removed: " << name << '\n';
        return;
    }
    auto node = m_scenes.extract(name);
    if (m_observer) m_observer->sceneRemoved(name);
    node = {};
}

}  // namespace sw
