#include "foundation/tools/SingletonComponent.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::GameObject;
using engine::LogLevel;

class TestManager final : public SingletonComponent<TestManager> {
public:
    TestManager() {
        AddMessageReceiver("SingletonReady", [this] { ++readyMessages; });
    }
    int readyMessages = 0;
    int countSeenAtCreate = -1;

protected:
    void OnCreate() override {
        SingletonComponent<TestManager>::OnCreate();
        countSeenAtCreate = SingletonLookup<TestManager>::GlobalInstanceCount();
    }
};

// Asks for the manager from its own creation handler.
class EarlyAsker final : public engine::Component {
public:
    TestManager* got = nullptr;

protected:
    void OnCreate() override { got = TestManager::Instance(); }
};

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
    go.SetActive(false);
    EarlyAsker& asker = go.AddComponent<EarlyAsker>();
    TestManager& manager = go.AddComponent<TestManager>();
    go.SetActive(true);  // the asker's creation handler runs first
    EXPECT_EQ(asker.got, &manager);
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
    EXPECT_EQ(second.readyMessages, 0);
    const auto lines = LogCapture().Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_EQ(lines[0].text, "More than one instance of SingletonComponent  TestManager");
}

TEST_F(SingletonComponentTest, MissingManagerLogsOncePerCallAndIsInstanceExistStaysQuiet) {
    EXPECT_FALSE(TestManager::IsInstanceExist());
    EXPECT_TRUE(LogCapture().Lines().empty());
    EXPECT_EQ(TestManager::Instance(), nullptr);
    EXPECT_EQ(TestManager::Instance(), nullptr);
    const auto lines = LogCapture().Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_EQ(lines[0].text, "No singleton component TestManager found in the scene.");
}

TEST_F(SingletonComponentTest, TypesKeepSeparateRegistrations) {
    GameObject& go = GameObject::Create("Managers");
    go.AddComponent<TestManager>();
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
    EXPECT_EQ(TestManager::Instance(), &second);
}

TEST_F(SingletonComponentTest, ObjectFoundOnlyBySearchIsForgottenWhenDestroyed) {
    // A component whose creation handler skips the base registration.
    class Unregistered final : public SingletonComponent<Unregistered> {
    protected:
        void OnCreate() override {}
    };
    GameObject& go = GameObject::Create("Found");
    Unregistered& found = go.AddComponent<Unregistered>();
    EXPECT_EQ(Unregistered::Instance(), &found);
    EXPECT_EQ(SingletonLookup<Unregistered>::GlobalInstanceCount(), 0);
    engine::Destroy(&go);
    Step();
    EXPECT_FALSE(Unregistered::IsInstanceExist());
}

TEST_F(SingletonComponentTest, ReleaseWithoutRegistrationLeavesTheInstance) {
    class Unregistered final : public SingletonComponent<Unregistered> {
    protected:
        void OnCreate() override {}
    };
    Unregistered& found = GameObject::Create("Found").AddComponent<Unregistered>();
    ASSERT_EQ(Unregistered::Instance(), &found);
    SingletonLookup<Unregistered>::Destroy();
    EXPECT_EQ(Unregistered::Instance(), &found);
    EXPECT_EQ(SingletonLookup<Unregistered>::GlobalInstanceCount(), 0);
}

TEST_F(SingletonComponentTest, NotSingletonObjectsDoNotRegister) {
    class Declining final : public SingletonComponent<Declining> {
    public:
        bool IsSingletonObject() const override { return false; }
    };
    GameObject::Create("D").AddComponent<Declining>();
    EXPECT_EQ(SingletonLookup<Declining>::GlobalInstanceCount(), 0);
    EXPECT_FALSE(Declining::IsInstanceExist());
}

TEST_F(SingletonComponentTest, AutoCreateFromTemplate) {
    auto templ = std::make_shared<engine::Template>();
    templ->name = "AutoManagers";
    templ->build = [](GameObject& root) { root.AddComponent<TestManager>(); };
    TestManager::SetSingletonAutoCreate(templ);
    TestManager* made = TestManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject().Name(), "AutoManagers");
    EXPECT_EQ(TestManager::Instance(), made);
    EXPECT_TRUE(LogCapture().Lines().empty());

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
    RestartRuntime();
    EXPECT_EQ(SingletonLookup<TestManager>::GlobalInstanceCount(), 0);
    EXPECT_FALSE(TestManager::IsInstanceExist());
}

}  // namespace
}  // namespace tarnvale
