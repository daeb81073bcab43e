/*
 * Tests how a SingletonComponent is registered, looked up and released: around its creation, when
 * a duplicate appears, when its object dies and when the runtime restarts. Small managers record
 * the ready messages they receive and the instance count their own handlers see, and the tests
 * compare these with Instance(), IsInstanceExist() and SingletonLookup. The count covers
 * registered objects only, so an object found by the search can be the instance while the count
 * stays 0. Destroy() is followed by Step() before results are read; DestroyNow() is not.
 */
#include "foundation/tools/SingletonComponent.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Static.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::GameObject;
using engine::LogLevel;

class TestManager final : public SingletonComponent<TestManager> {
public:
    // Listening starts in the constructor, so a ready message sent before OnCreate runs is counted
    // too.
    TestManager() {
        AddMessageReceiver("SingletonReady", [this] { ++readyMessages; });
    }
    int readyMessages = 0;
    // Starts at -1 so that a handler that never ran can be told from one that ran and saw a count
    // of 0.
    int countSeenAtCreate = -1;

protected:
    // Its own handler, calling no base: the engine registered it already.
    void OnCreate() override { countSeenAtCreate = SingletonLookup<TestManager>::GlobalInstanceCount(); }
};

// A manager with both handlers of its own, as the game's managers have:
// neither calls a base, and the registration still comes and goes around them.
class OwnHandlersManager final : public SingletonComponent<OwnHandlersManager> {
public:
    OwnHandlersManager() {
        AddMessageReceiver("SingletonReady", [this] { ++readyMessages; });
    }
    int readyMessages = 0;
    bool created = false;
    // These are static because the test reads them after Step() has destroyed the component, when
    // its instance fields can no longer be read. Two tests expect exact tallies of 1 and 0, so
    // each must begin from the initial values.
    static inline engine::Static<int> destroyed{0};
    static inline engine::Static<int> countSeenAtDestroy{-1};

protected:
    void OnCreate() override { created = true; }
    void OnDestroy() override {
        ++destroyed.Get();
        countSeenAtDestroy = SingletonLookup<OwnHandlersManager>::GlobalInstanceCount();
    }
};

// Declines to serve when it is created and serves later: found by the
// search only, never registered.
class LateServing final : public SingletonComponent<LateServing> {
public:
    bool IsSingletonObject() const override { return serving; }
    // False while the component is being created, so registration is declined; a test sets it to
    // true afterwards to make the object eligible for the search.
    bool serving = false;
};

// Asks for the manager from its own creation handler.
class EarlyAsker final : public engine::Component {
public:
    TestManager* got = nullptr;

protected:
    void OnCreate() override { got = TestManager::Instance(); }
};

// A second manager type with no behaviour of its own, used to show that registrations and
// auto-create templates belong to one type and do not reach another.
class OtherManager final : public SingletonComponent<OtherManager> {};

class SingletonComponentTest : public test::SceneFixture {};

TEST_F(SingletonComponentTest, FirstRegisteredObjectIsTheInstance) {
    GameObject& go = GameObject::Create("Managers");
    TestManager& manager = go.AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), &manager);
    EXPECT_TRUE(TestManager::IsInstanceExist());
    EXPECT_EQ(SingletonLookup<TestManager>::GlobalInstanceCount(), 1);
    EXPECT_EQ(manager.readyMessages, 1);
    EXPECT_TRUE(LogCapture().Lines().empty());
}

TEST_F(SingletonComponentTest, InstanceAskedBeforeTheManagersOwnCreationHandler) {
    GameObject& go = GameObject::Create("Managers");
    // While the object is inactive neither creation handler runs, so both components exist before
    // the asker calls Instance(). Added to an active object, the asker would look for a manager
    // that is not there yet.
    go.SetActive(false);
    EarlyAsker& asker = go.AddComponent<EarlyAsker>();
    TestManager& manager = go.AddComponent<TestManager>();
    go.SetActive(true);  // the asker's creation handler runs first
    EXPECT_EQ(asker.got, &manager);
    // The early look-up and the manager's regular registration must add up to one: a count of 2
    // here would mean the same object was entered twice, and would also bring the duplicate error.
    EXPECT_EQ(manager.countSeenAtCreate, 1);
    EXPECT_EQ(manager.readyMessages, 1);
    EXPECT_EQ(TestManager::Instance(), &manager);
    EXPECT_TRUE(LogCapture().Lines().empty());
}

TEST_F(SingletonComponentTest, SecondObjectIsLoggedAndTheFirstStays) {
    TestManager& first = GameObject::Create("A").AddComponent<TestManager>();
    TestManager& second = GameObject::Create("B").AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), &first);
    EXPECT_EQ(SingletonLookup<TestManager>::GlobalInstanceCount(), 2);
    // The duplicate is counted but gets no ready message, since it is not the object that
    // Instance() hands out.
    EXPECT_EQ(second.readyMessages, 0);
    const auto lines = LogCapture().Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    // The text is compared exactly, including the two spaces before the type name.
    EXPECT_EQ(lines[0].text, "More than one instance of SingletonComponent  TestManager");
}

TEST_F(SingletonComponentTest, MissingManagerLogsOncePerCallAndIsInstanceExistStaysQuiet) {
    EXPECT_FALSE(TestManager::IsInstanceExist());
    EXPECT_TRUE(LogCapture().Lines().empty());
    EXPECT_EQ(TestManager::Instance(), nullptr);
    // The repeated call is deliberate: two failed look-ups must leave two log lines, so the error
    // is not limited to the first miss.
    EXPECT_EQ(TestManager::Instance(), nullptr);
    const auto lines = LogCapture().Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_EQ(lines[0].text, "No singleton component TestManager found in the scene.");
}

TEST_F(SingletonComponentTest, TypesKeepSeparateRegistrations) {
    GameObject& go = GameObject::Create("Managers");
    go.AddComponent<TestManager>();
    // Asked while a TestManager is registered on the same object, so a hit here would mean the two
    // types share their state. The miss must not stick either, as the next look-up has to find the
    // component added after it.
    EXPECT_FALSE(OtherManager::IsInstanceExist());
    OtherManager& other = go.AddComponent<OtherManager>();
    EXPECT_EQ(OtherManager::Instance(), &other);
    EXPECT_EQ(SingletonLookup<TestManager>::GlobalInstanceCount(), 1);
    EXPECT_EQ(SingletonLookup<OtherManager>::GlobalInstanceCount(), 1);
}

TEST_F(SingletonComponentTest, ReplacedManagerGetsTheReadyMessageAgain) {
    GameObject& oldGo = GameObject::Create("Old");
    oldGo.AddComponent<TestManager>();
    engine::Destroy(&oldGo);
    Step();
    EXPECT_EQ(SingletonLookup<TestManager>::GlobalInstanceCount(), 0);
    // The sent flag has to fall back once the last registered object is gone; if it stayed set,
    // the replacement below would never receive its ready message.
    EXPECT_FALSE(SingletonLookup<TestManager>::SingletonReadySent());
    EXPECT_FALSE(TestManager::IsInstanceExist());
    TestManager& fresh = GameObject::Create("New").AddComponent<TestManager>();
    EXPECT_EQ(fresh.readyMessages, 1);
    EXPECT_EQ(TestManager::Instance(), &fresh);
}

TEST_F(SingletonComponentTest, DestroyedInstanceIsNeverHandedOutWhileAnotherLives) {
    GameObject& a = GameObject::Create("A");
    a.AddComponent<TestManager>();
    TestManager& second = GameObject::Create("B").AddComponent<TestManager>();
    engine::Destroy(&a);
    Step();
    EXPECT_EQ(SingletonLookup<TestManager>::GlobalInstanceCount(), 1);
    // The first object was the instance until it died. The look-up has to move on to the survivor
    // instead of returning the pointer to the destroyed component.
    EXPECT_EQ(TestManager::Instance(), &second);
}

TEST_F(SingletonComponentTest, ManagerWithItsOwnHandlersIsFoundReadiedOnceAndItsDuplicateLogged) {
    GameObject& firstGo = GameObject::Create("A");
    OwnHandlersManager& first = firstGo.AddComponent<OwnHandlersManager>();
    EXPECT_TRUE(first.created);
    EXPECT_EQ(OwnHandlersManager::Instance(), &first);
    EXPECT_EQ(OwnHandlersManager::ExistingInstance(), &first);
    EXPECT_EQ(SingletonLookup<OwnHandlersManager>::GlobalInstanceCount(), 1);
    EXPECT_EQ(first.readyMessages, 1);
    EXPECT_TRUE(LogCapture().Lines().empty());

    OwnHandlersManager& second = GameObject::Create("B").AddComponent<OwnHandlersManager>();
    EXPECT_EQ(OwnHandlersManager::Instance(), &first);
    // The first manager's tally is read again after the duplicate arrives, because a second
    // registration must not resend the message to the existing instance.
    EXPECT_EQ(first.readyMessages, 1);
    EXPECT_EQ(second.readyMessages, 0);
    const auto lines = LogCapture().Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "More than one instance of SingletonComponent  OwnHandlersManager");

    // Released after its own destroy handler, which still saw it registered.
    engine::Destroy(&firstGo);
    Step();
    EXPECT_EQ(OwnHandlersManager::destroyed.Get(), 1);
    // Both managers are still registered while the first one's handler runs, hence 2; the release
    // follows the handler and leaves the 1 checked next.
    EXPECT_EQ(OwnHandlersManager::countSeenAtDestroy.Get(), 2);
    EXPECT_EQ(SingletonLookup<OwnHandlersManager>::GlobalInstanceCount(), 1);
    EXPECT_EQ(OwnHandlersManager::Instance(), &second);
}

// Re-creates itself from its destroy handler for as many rounds as a scene's
// destruction runs, then leaves a manager behind in the dying scene.
class Leaver final : public engine::Component {
protected:
    void OnDestroy() override {
        // The handlers of the first seven Leavers each create the next one, and the eighth creates
        // the manager instead. The limit has to match the number of destruction rounds: with a
        // smaller one, a later round would reach the manager and run its destroy handler, and the
        // test expects that handler not to run.
        if (++rounds_.Get() < 8) {
            GameObject::Create("Again").AddComponent<Leaver>();
        } else {
            GameObject::Create("Late").AddComponent<OwnHandlersManager>();
        }
    }

private:
    static inline engine::Static<int> rounds_{0};
};

// A scene switch whose destroy handlers leave an object behind tears it
// down without its handlers; the registration goes all the same.
TEST_F(SingletonComponentTest, ManagerTornDownWithoutItsHandlersIsReleased) {
    // The target scene is registered before it is loaded and builds nothing, so a manager found
    // after the switch could only come from the old scene.
    engine::SceneManager::Register("Next", [](engine::Scene&) {});
    GameObject::Create("First").AddComponent<Leaver>();
    ASSERT_NE(engine::SceneManager::LoadSceneAsync("Next"), nullptr);
    // Stepping kLoadFrames frames carries the load through to the switch; the name check after it
    // confirms that the old scene was really left.
    Step(engine::SceneManager::kLoadFrames);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Next");
    EXPECT_EQ(OwnHandlersManager::destroyed.Get(), 0);  // its handler never ran
    EXPECT_EQ(SingletonLookup<OwnHandlersManager>::GlobalInstanceCount(), 0);
    EXPECT_FALSE(OwnHandlersManager::IsInstanceExist());
}

TEST_F(SingletonComponentTest, ObjectFoundOnlyBySearchIsForgottenWhenDestroyed) {
    GameObject& go = GameObject::Create("Found");
    LateServing& found = go.AddComponent<LateServing>();
    found.serving = true;
    EXPECT_EQ(LateServing::Instance(), &found);
    // Being the instance does not make the object registered: the search supplied it, and the
    // count stays 0.
    EXPECT_EQ(SingletonLookup<LateServing>::GlobalInstanceCount(), 0);
    engine::Destroy(&go);
    Step();
    // No registration exists to be released here, so the remembered search result itself has to be
    // dropped with the object. Otherwise the look-up would go on offering a destroyed component.
    EXPECT_FALSE(LateServing::IsInstanceExist());
}

TEST_F(SingletonComponentTest, ReleaseWithoutRegistrationLeavesTheInstance) {
    LateServing& found = GameObject::Create("Found").AddComponent<LateServing>();
    found.serving = true;
    ASSERT_EQ(LateServing::Instance(), &found);
    // A release with nothing registered must do nothing: the count may not fall to -1, and the
    // instance found by the search must survive.
    SingletonLookup<LateServing>::Destroy();
    EXPECT_EQ(LateServing::Instance(), &found);
    EXPECT_EQ(SingletonLookup<LateServing>::GlobalInstanceCount(), 0);
}

// The search behind a miss is kept until the scenes change: a manager that
// arrives, wakes or goes afterwards is seen at the next look-up.
TEST_F(SingletonComponentTest, MissedLookUpSeesTheSceneChangesAfterIt) {
    // This first miss matters to the test: it gives the look-up an empty result to remember, which
    // the later changes must then override.
    EXPECT_FALSE(LateServing::IsInstanceExist());
    GameObject& go = GameObject::Create("Later");
    go.SetActive(false);
    LateServing& manager = go.AddComponent<LateServing>();
    manager.serving = true;
    EXPECT_FALSE(LateServing::IsInstanceExist());  // inactive objects are not searched
    go.SetActive(true);
    EXPECT_EQ(LateServing::ExistingInstance(), &manager);
    // Only the component is destroyed, its object stays, so the loss of a component alone must
    // also renew the search.
    engine::DestroyNow(&manager);
    EXPECT_EQ(LateServing::ExistingInstance(), nullptr);
    // Two misses of IsInstanceExist() and one null from ExistingInstance() have happened by now,
    // and none of them may log; among the look-ups used here, Instance() is the one that reports a
    // miss.
    EXPECT_TRUE(LogCapture().Lines().empty());
}

TEST_F(SingletonComponentTest, NotSingletonObjectsDoNotRegister) {
    class Declining final : public SingletonComponent<Declining> {
    public:
        // Declines for good, unlike LateServing, so it is neither registered on creation nor
        // accepted by the search later.
        bool IsSingletonObject() const override { return false; }
    };
    GameObject::Create("D").AddComponent<Declining>();
    EXPECT_EQ(SingletonLookup<Declining>::GlobalInstanceCount(), 0);
    EXPECT_FALSE(Declining::IsInstanceExist());
}

TEST_F(SingletonComponentTest, AutoCreateFromTemplate) {
    auto templ = std::make_shared<engine::Template>();
    templ->name = "AutoManagers";
    // The look-up is expected to build an object from this template when no manager exists, name
    // it after the template and return the component placed on it.
    templ->build = [](GameObject& root) { root.AddComponent<TestManager>(); };
    TestManager::SetSingletonAutoCreate(templ);
    TestManager* made = TestManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject().Name(), "AutoManagers");
    // The second call must return the object already made, not build another from the template.
    EXPECT_EQ(TestManager::Instance(), made);
    EXPECT_TRUE(LogCapture().Lines().empty());

    // A template whose object lacks the wanted component: the look-up gives null and logs why.
    // OtherManager is used because TestManager already has an instance, which would be returned
    // without any creation.
    auto empty = std::make_shared<engine::Template>();
    empty->name = "Empty";
    empty->build = [](GameObject&) {};
    OtherManager::SetSingletonAutoCreate(empty);
    EXPECT_EQ(OtherManager::Instance(), nullptr);
    EXPECT_TRUE(LogCapture().Contains("Auto created object does not have component OtherManager"));
}

TEST_F(SingletonComponentTest, StateIsResetWithAFreshRuntime) {
    GameObject::Create("A").AddComponent<TestManager>();
    GameObject::Create("B").AddComponent<TestManager>();
    // Nothing is destroyed by hand, so the count of 2 can reach 0 only if the restart clears the
    // registration as well.
    RestartRuntime();
    EXPECT_EQ(SingletonLookup<TestManager>::GlobalInstanceCount(), 0);
    EXPECT_FALSE(TestManager::IsInstanceExist());
}

}  // namespace
}  // namespace tarnvale
