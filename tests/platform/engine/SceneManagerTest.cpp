/*
 * Loads registered scenes frame by frame through SceneManager and checks when the switch happens,
 * what it destroys and what it keeps. The fixture registers two small scenes whose builders each
 * make one object with a component that writes its create, start and destroy calls to a shared
 * journal. Tests request a load, step frames until the operation is done, then compare the
 * journal, the active scene and the object counts. A new object's start comes a frame after its
 * scene is built, so several tests step once more or clear the journal in between.
 */
#include "platform/engine/SceneManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::Component;
using engine::GameObject;
using engine::SceneManager;

// Appends to a journal it does not own, so the vector must outlive the component. Names come from
// the object, which is how the tests tell the entries apart.
class Marker : public Component {
public:
    explicit Marker(std::vector<std::string>* j) : j_(j) {}

protected:
    void OnCreate() override { j_->push_back("create " + Name()); }
    void OnStart() override { j_->push_back("start " + Name()); }
    void OnDestroy() override { j_->push_back("destroy " + Name()); }

private:
    std::vector<std::string>* j_;
};

// Loads a scene from a routine on a persistent object and keeps the
// progress it sees each frame.
class Loader : public Component {
public:
    std::vector<float> progress;
    bool finished = false;
    std::string sceneAfter;

    // The name is taken by value because the coroutine is suspended across frames and needs its
    // own copy. Progress is noted before each wait, and a null operation skips the loop.
    engine::Routine Load(std::string name) {
        auto op = SceneManager::LoadSceneAsync(name);
        while (op && !op->IsDone()) {
            progress.push_back(op->Progress());
            co_await engine::NextFrame{};
        }
        co_await op;
        finished = true;
        sceneAfter = SceneManager::ActiveSceneName();
    }
};

class SceneManagerTest : public test::SceneFixture {
protected:
    void SetUp() override {
        // The base set-up goes first so that a runtime is there before scenes are registered. The
        // builders capture the fixture and run later, when a load takes effect.
        SceneFixture::SetUp();
        SceneManager::Register(
            "Alpha", [this](engine::Scene&) { GameObject::Create("AlphaObject").AddComponent<Marker>(&journal); });
        SceneManager::Register(
            "Beta", [this](engine::Scene&) { GameObject::Create("BetaObject").AddComponent<Marker>(&journal); });
    }
    std::vector<std::string> journal;
};

TEST_F(SceneManagerTest, SwitchDestroysTheOldSceneButKeepsPersistentObjects) {
    auto first = SceneManager::LoadSceneAsync("Alpha");
    while (!first->IsDone()) Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Alpha");
    auto& keeper = GameObject::Create("Keeper");
    keeper.AddComponent<Marker>(&journal);
    engine::KeepAcrossScenes(keeper);
    auto& child = GameObject::Create("KeeperChild", &keeper.GetTransform());
    // Keeper carries a Marker too. The check below that this reference has gone empty can hold
    // just for AlphaObject's, since Keeper survives the switch.
    engine::Ref<GameObject> alpha(engine::FindActiveComponent<Marker>()->GetGameObject());
    auto& loader = keeper.AddComponent<Loader>();
    // Lets the pending starts run, so that clearing the journal leaves nothing but the effects of
    // the switch.
    Step();
    journal.clear();

    loader.StartRoutine(loader.Load("Beta"));
    // The load completes at the end of a frame and the routine notices in the next one, so
    // stepping exactly kLoadFrames would leave finished unset.
    Step(SceneManager::kLoadFrames + 2);
    EXPECT_TRUE(loader.finished);
    EXPECT_EQ(loader.sceneAfter, "Beta");
    // Asked between frames: 0 then, 0 in the first frame's routine pass, then a step per frame.
    EXPECT_EQ(loader.progress, (std::vector<float>{0.0f, 0.0f, 0.25f, 0.5f, 0.75f}));
    EXPECT_FALSE(alpha);
    EXPECT_FALSE(keeper.IsDestroyed());
    EXPECT_FALSE(child.IsDestroyed());
    // KeepAcrossScenes was called on the parent alone; the child has to come along.
    EXPECT_EQ(&child.GetScene(), &SceneManager::PersistentScene());
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy AlphaObject", "create BetaObject", "start BetaObject"}));
}

TEST_F(SceneManagerTest, LoadTakesEffectAtTheEndOfAFrameAndNotifies) {
    std::vector<std::string> loaded;
    auto token = SceneManager::SceneLoaded.Subscribe([&](const std::string& name) {
        // Counts objects at the moment of the call, so "objects=1" shows that Alpha was already
        // active and built when the event fired.
        loaded.push_back(name + " objects=" + std::to_string(SceneManager::ActiveScene().ObjectCount()));
    });
    // Frames before the load set the two clocks apart: time since start keeps them, time since the
    // load does not. The 30 steps further down make 0.5 seconds, so a step is 1/60 s.
    Step(10);
    auto op = SceneManager::LoadSceneAsync("Alpha");
    ASSERT_TRUE(op);
    EXPECT_TRUE(SceneManager::IsLoading());
    EXPECT_FLOAT_EQ(op->Progress(), 0.0f);
    Step(SceneManager::kLoadFrames - 1);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Untitled");
    EXPECT_TRUE(loaded.empty());
    Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Alpha");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Alpha objects=1"}));
    EXPECT_FLOAT_EQ(engine::Time::TimeSinceSceneLoad(), 0.0f);
    Step(30);
    EXPECT_NEAR(engine::Time::TimeSinceSceneLoad(), 0.5f, 1e-4f);
    EXPECT_GT(engine::Time::TimeSinceStart(), 0.5f);
}

TEST_F(SceneManagerTest, UnknownSceneLogsAnErrorAndChangesNothing) {
    auto op = SceneManager::LoadSceneAsync("Alpha");
    while (!op->IsDone()) Step();
    journal.clear();
    EXPECT_EQ(SceneManager::LoadSceneAsync("Gamma"), nullptr);
    EXPECT_TRUE(LogCapture().Contains("Gamma"));
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 1);
    EXPECT_FALSE(SceneManager::IsLoading());
    // Twice the length of a load, enough for one queued by mistake to finish and show.
    Step(SceneManager::kLoadFrames * 2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Alpha");
    EXPECT_EQ(SceneManager::ActiveScene().ObjectCount(), 1);
    // Nothing destroyed or built: only the loaded object's own start.
    EXPECT_EQ(journal, (std::vector<std::string>{"start AlphaObject"}));
}

TEST_F(SceneManagerTest, ObjectMadePersistentWhileItsSceneIsBuiltStillWakes) {
    SceneManager::Register("WithKeeper", [this](engine::Scene&) {
        auto& keeper = GameObject::Create("Keeper");
        keeper.AddComponent<Marker>(&journal);
        engine::KeepAcrossScenes(keeper);
        GameObject::Create("Local").AddComponent<Marker>(&journal);
    });
    auto op = SceneManager::LoadSceneAsync("WithKeeper");
    while (!op->IsDone()) Step();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"create Keeper", "create Local", "start Keeper", "start Local"}));
    auto next = SceneManager::LoadSceneAsync("Alpha");
    while (!next->IsDone()) Step();
    EXPECT_NE(engine::FindActiveComponent<Marker>(), nullptr);
    // Keeper left the scene under construction for the persistent one, and the load of Alpha did
    // not take it away.
    EXPECT_EQ(SceneManager::PersistentScene().ObjectCount(), 1);
}

TEST_F(SceneManagerTest, QueuedLoadsRunOneAfterTheOther) {
    auto a = SceneManager::LoadSceneAsync("Alpha");
    auto b = SceneManager::LoadSceneAsync("Beta");
    // Both loads were asked for before any frame ran, yet this many frames finish just the first;
    // the second gets its own turn afterwards.
    Step(SceneManager::kLoadFrames);
    EXPECT_TRUE(a->IsDone());
    EXPECT_FALSE(b->IsDone());
    Step(SceneManager::kLoadFrames);
    EXPECT_TRUE(b->IsDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Beta");
}

}  // namespace
}  // namespace tarnvale
