/*
 * Checks how a SceneManager moves between scenes by writing scene and observer callbacks into one
 * shared log and comparing it with the expected sequence. Factories registered by name build the
 * scenes on demand. A move creates the new scene if it is not live yet, hides the old one and
 * removes it unless it persists, then announces and shows the new one. Requests made inside a
 * callback wait until the running move is complete.
 */
#include "runtime/scenes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace sw {
namespace {

using Log = std::vector<std::string>;

// Records its lifecycle; optional hooks let a test act from inside a callback.
class RecordingScene : public Scene {
public:
    RecordingScene(std::string name, Log& log, bool persists)
        : m_name(std::move(name)), m_log(log), m_persists(persists) {}
    // Logged from the destructor, so the log shows when the manager really lets go of a scene:
    // after the removed notice.
    ~RecordingScene() override { m_log.push_back("destroy " + m_name); }
    void create() override { record("create", onCreate); }
    void didShow() override { record("show", onShow); }
    void didHide() override { record("hide", onHide); }
    bool persists() const override { return m_persists; }

    // Filled in by the setup function before create() is called; empty ones are skipped.
    std::function<void()> onCreate, onShow, onHide;

private:
    void record(const char* what, const std::function<void()>& hook) {
        // Written before the hook runs, so whatever the hook sets off follows it in the log.
        m_log.push_back(std::string(what) + " " + m_name);
        if (hook) hook();
    }
    std::string m_name;
    Log& m_log;
    bool m_persists;
};

class RecordingObserver : public SceneObserver {
public:
    explicit RecordingObserver(Log& log) : m_log(log) {}
    void sceneCreated(const std::string& name, Scene&) override {
        m_log.push_back("created " + name);
    }
    void sceneRemoved(const std::string& name) override { m_log.push_back("removed " + name); }
    void currentChanged(const std::string& name) override { m_log.push_back("current " + name); }

private:
    Log& m_log;
};

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        scenes.setObserver(&observer);
        add("titleMenu", false);
        add("mainMenu", false);
        add("dashboard", true);
    }
    // Registers a factory under the name. The setup function runs on each scene the factory makes,
    // before the manager receives it, so a hook on create() is in place in time and a scene made
    // again gets its hooks again.
    void add(const std::string& name, bool persists,
             std::function<void(RecordingScene&)> setup = nullptr) {
        scenes.registerScene(name, [this, name, persists, setup] {
            auto scene = std::make_unique<RecordingScene>(name, log, persists);
            if (setup) setup(*scene);
            return scene;
        });
    }
    // Returns the log and empties it, so the next comparison sees only what came after.
    Log take() { return std::exchange(log, {}); }

    // Declared first so that it is destroyed last: the observer and the scenes hold references to
    // it, and a scene still alive at the end writes its destroy line into it.
    Log log;
    RecordingObserver observer{log};
    SceneManager scenes;
};

TEST_F(Scenes, LifecycleOrder) {
    scenes.gotoScene("titleMenu");
    EXPECT_EQ(take(), (Log{"created titleMenu", "create titleMenu", "current titleMenu",
                           "show titleMenu"}));
    scenes.gotoScene("mainMenu");
    EXPECT_EQ(take(),
              (Log{"created mainMenu", "create mainMenu", "hide titleMenu", "removed titleMenu",
                   "destroy titleMenu", "current mainMenu", "show mainMenu"}));
    EXPECT_EQ(scenes.current(), "mainMenu");
    EXPECT_EQ(scenes.live(), (std::vector<std::string>{"mainMenu"}));

    scenes.gotoScene("mainMenu");  // already shown
    EXPECT_TRUE(take().empty());
}

TEST_F(Scenes, PersistentSceneIsKeptAndShownAgainWithoutCreate) {
    scenes.gotoScene("dashboard");
    scenes.gotoScene("mainMenu");
    // Hidden but kept, so the return to it below logs no created or create line.
    EXPECT_TRUE(scenes.exists("dashboard"));
    take();
    scenes.gotoScene("dashboard");
    EXPECT_EQ(take(), (Log{"hide mainMenu", "removed mainMenu", "destroy mainMenu",
                           "current dashboard", "show dashboard"}));
    EXPECT_EQ(scenes.live(), (std::vector<std::string>{"dashboard"}));
}

TEST_F(Scenes, RemoveScene) {
    scenes.gotoScene("dashboard");
    scenes.gotoScene("titleMenu");
    take();

    ::testing::internal::CaptureStderr();
    scenes.removeScene("titleMenu");  // shown: refused
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("titleMenu"), std::string::npos);
    EXPECT_TRUE(scenes.exists("titleMenu"));

    scenes.removeScene("dashboard");
    scenes.removeScene("dashboard");  // gone already
    scenes.removeScene("mainMenu");   // never made
    // One pair of lines for three calls: removing a scene that is not there leaves no trace in the
    // log.
    EXPECT_EQ(take(), (Log{"removed dashboard", "destroy dashboard"}));
    EXPECT_EQ(scenes.live(), (std::vector<std::string>{"titleMenu"}));
    EXPECT_EQ(scenes.find("dashboard"), nullptr);
}

TEST_F(Scenes, UnknownSceneIsLoggedAndChangesNothing) {
    scenes.gotoScene("titleMenu");
    take();
    ::testing::internal::CaptureStderr();
    scenes.gotoScene("nowhere");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "scene not registered: nowhere\n");
    // An empty log means that the shown scene was not even hidden on the way to finding the name
    // unknown.
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(scenes.current(), "titleMenu");
}

TEST_F(Scenes, RequestsFromCallbacksAreQueuedInOrder) {
    // A splash that moves on from create, and a menu that moves on from didShow.
    add("splash", false, [this](RecordingScene& s) {
        s.onCreate = [this] {
            scenes.gotoScene("menuHop");
            scenes.gotoScene("nowhere");  // unknown: dropped, the queue goes on
        };
    });
    add("menuHop", false, [this](RecordingScene& s) {
        s.onShow = [this] {
            scenes.gotoScene("mainMenu");
            scenes.gotoScene("dashboard");
        };
    });
    ::testing::internal::CaptureStderr();
    // The queue in turn: splash puts in menuHop and nowhere, then menuHop adds mainMenu and
    // dashboard behind nowhere, which is dropped, and the last two follow in that order. Each
    // scene gets its didShow before the next one is created, and this outer call returns only when
    // the queue is empty.
    scenes.gotoScene("splash");
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(take(),
              (Log{"created splash",   "create splash",    "current splash",    "show splash",
                   "created menuHop",  "create menuHop",   "hide splash",       "removed splash",
                   "destroy splash",   "current menuHop",  "show menuHop",      "created mainMenu",
                   "create mainMenu",  "hide menuHop",     "removed menuHop",   "destroy menuHop",
                   "current mainMenu", "show mainMenu",    "created dashboard", "create dashboard",
                   "hide mainMenu",    "removed mainMenu", "destroy mainMenu",  "current dashboard",
                   "show dashboard"}));
    EXPECT_EQ(scenes.current(), "dashboard");

    // After the queue has drained, requests run at once again.
    scenes.gotoScene("titleMenu");
    EXPECT_EQ(scenes.current(), "titleMenu");
}

// The views build the scene a request leaves on screen at once, and those it passed by in
// slices: the observer learns which one it left, once.
TEST_F(Scenes, ARequestSettlesOnTheSceneItLeavesShown) {
    struct Settled : SceneObserver {
        void sceneCreated(const std::string&, Scene&) override {}
        void sceneRemoved(const std::string&) override {}
        void currentChanged(const std::string&) override {}
        void settled(const std::string& name) override { names.push_back(name); }
        std::vector<std::string> names;
    } settled;
    scenes.setObserver(&settled);
    add("hop", false,
        [this](RecordingScene& s) { s.onCreate = [this] { scenes.gotoScene("dashboard"); }; });
    // The request from create waits while hop is shown, then moves on to dashboard; the notice
    // comes once, with the last name.
    scenes.gotoScene("hop");
    EXPECT_EQ(settled.names, (std::vector<std::string>{"dashboard"}));
    scenes.gotoScene("titleMenu");
    EXPECT_EQ(settled.names, (std::vector<std::string>{"dashboard", "titleMenu"}));
    // The local observer dies before the fixture's manager does, so it is detached first.
    scenes.setObserver(nullptr);
}

TEST_F(Scenes, RequestFromDidHideRunsAfterTheTransition) {
    add("leaving", false, [this](RecordingScene& s) {
        s.onHide = [this] { scenes.gotoScene("leaving"); };  // back again, once it is gone
    });
    scenes.gotoScene("leaving");
    scenes.gotoScene("titleMenu");
    EXPECT_EQ(scenes.current(), "leaving");
    // Hides the fixture's member of the same name, which take() has just emptied. It holds 18
    // lines: 4 for the first show and 7 for each of the two moves after it. The last 9 begin where
    // titleMenu becomes current.
    const Log log = take();
    // The scene shown is a fresh one: the old one was removed before it was made again.
    const Log tail(log.end() - 9, log.end());
    EXPECT_EQ(tail, (Log{"current titleMenu", "show titleMenu", "created leaving", "create leaving",
                         "hide titleMenu", "removed titleMenu", "destroy titleMenu",
                         "current leaving", "show leaving"}));
}

TEST_F(Scenes, SceneCannotRemoveItselfWhileBeingShown) {
    add("selfish", false, [this](RecordingScene& s) {
        s.onCreate = [this] {
            ::testing::internal::CaptureStderr();
            // Refused although the scene is still inside create() and not yet announced as
            // current. The log therefore has no removed line, and the scene goes on to be shown.
            scenes.removeScene("selfish");
            ::testing::internal::GetCapturedStderr();
        };
    });
    scenes.gotoScene("selfish");
    EXPECT_EQ(scenes.current(), "selfish");
    EXPECT_EQ(take(),
              (Log{"created selfish", "create selfish", "current selfish", "show selfish"}));
}

}  // namespace
}  // namespace sw
