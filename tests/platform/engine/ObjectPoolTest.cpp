/*
 * Checks that a pooled copy, once given back, comes out again as the same object and lives a
 * second full life. The fixture registers a two-object template, Spark with a child Glow, and both
 * carry a component that writes its handler calls into the fixture's journal through a static
 * pointer. The tests take copies with Spawn, return them with Despawn, and read the journal, the
 * component's counters and the pool's sleeping count. SetUp has to set the static pointer before a
 * copy is spawned, or its first handlers go unrecorded.
 */
#include "platform/engine/ObjectPool.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

using engine::Vector3;

// An effect that journals its handlers, listens to a class-level event
// while alive, and counts frames in a routine started when it starts.
class JournalEffect final : public engine::Component {
public:
    // Static because the template's builder creates the components, which leaves a test no
    // instance to hand the vector to. While it is null, Write drops its line.
    static inline std::vector<std::string>* journal = nullptr;
    static inline engine::StaticEvent<void()> OnPing;
    // The counters are not reset in OnCreate, so they add up over a copy's successive lives and
    // the tests compare running totals.
    int pings = 0;
    int ticks = 0;
    int updates = 0;

protected:
    void OnCreate() override {
        Write("create");
        Listen(OnPing, [this] { ++pings; });
    }
    void OnEnable() override { Write("enable"); }
    void OnStart() override {
        Write("start");
        StartRoutine(Tick());
    }
    void OnUpdate() override { ++updates; }
    void OnDisable() override { Write("disable"); }
    void OnDestroy() override { Write("destroy"); }

private:
    void Write(const char* what) {
        if (journal) journal->push_back(GetGameObject().Name() + ":" + what);
    }
    engine::Routine Tick() {
        // Each pass waits a frame before it counts, so the frame that starts the routine adds
        // nothing: three frames after a spawn give two ticks.
        for (int i = 0; i < 1000; ++i) {
            co_await engine::NextFrame{};
            ++ticks;
        }
    }
};

class ObjectPoolTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        JournalEffect::journal = &journal_;
        engine::Resources::RegisterTemplate(
            "Effects/Spark",
            engine::Template{"Spark", true, [](engine::GameObject& root) {
                                 root.AddComponent<JournalEffect>();
                                 engine::GameObject::Create("Glow", &root.GetTransform()).AddComponent<JournalEffect>();
                             }});
        spark_ = engine::Resources::LoadTemplate("Effects/Spark");
        ASSERT_NE(spark_, nullptr);
    }
    void TearDown() override {
        // Cleared before the base teardown, so handlers that run during it write nothing and the
        // static does not outlive the journal_ it points to.
        JournalEffect::journal = nullptr;
        SceneFixture::TearDown();
    }

    std::vector<std::string> journal_;
    std::shared_ptr<const engine::Template> spark_;
};

TEST_F(ObjectPoolTest, ADespawnedCopyIsHandedOutAgainAndRunsItsWholeLifeAgain) {
    engine::GameObject* first = engine::ObjectPool::Spawn(spark_, Vector3(1, 2, 3));
    ASSERT_NE(first, nullptr);
    Step(3);
    auto* effect = first->GetComponent<JournalEffect>();
    EXPECT_EQ(effect->ticks, 2);
    JournalEffect::OnPing.Raise();
    EXPECT_EQ(effect->pings, 1);

    journal_.clear();
    ASSERT_TRUE(engine::ObjectPool::Despawn(first));
    // Both objects are disabled before either gets its destroy call, parent first in each round.
    EXPECT_EQ(journal_, (std::vector<std::string>{"Spark:disable", "Glow:disable", "Spark:destroy", "Glow:destroy"}));
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(engine::ObjectPool::SleepingCount(*spark_), 1);
    // Its routine and its subscription went with its destroy handling.
    Step(3);
    JournalEffect::OnPing.Raise();
    EXPECT_EQ(effect->ticks, 2);
    EXPECT_EQ(effect->pings, 1);

    journal_.clear();
    engine::GameObject* again = engine::ObjectPool::Spawn(spark_, Vector3(7, 0, 7), engine::Euler(0, 90, 0));
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->ActiveInHierarchy());
    EXPECT_EQ(again->GetTransform().Position(), Vector3(7, 0, 7));
    // On the way in, the order is by object instead: Spark is created and enabled before Glow is
    // created. Start is missing here because it waits for the next frame.
    EXPECT_EQ(journal_, (std::vector<std::string>{"Spark:create", "Spark:enable", "Glow:create", "Glow:enable"}));
    Step();
    EXPECT_EQ(journal_.size(), 6u);
    EXPECT_EQ(journal_[4], "Spark:start");
    EXPECT_EQ(journal_[5], "Glow:start");
    // One routine, one subscription and one update a frame, not two.
    const int updates = effect->updates;
    Step(2);
    // Two ticks from the first life plus two from this one; the frame that ran start adds none.
    // The ping total below is likewise one plus one.
    EXPECT_EQ(effect->ticks, 4);
    EXPECT_EQ(effect->updates, updates + 2);
    JournalEffect::OnPing.Raise();
    EXPECT_EQ(effect->pings, 2);
}

TEST_F(ObjectPoolTest, ACopyInUseIsNotHandedOutTwice) {
    engine::GameObject* a = engine::ObjectPool::Spawn(spark_);
    engine::GameObject* b = engine::ObjectPool::Spawn(spark_);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(engine::ObjectPool::IsSpawned(*a));
    ASSERT_TRUE(engine::ObjectPool::Despawn(b));
    EXPECT_FALSE(engine::ObjectPool::IsSpawned(*b));
    EXPECT_EQ(engine::ObjectPool::Spawn(spark_), b);
    EXPECT_EQ(engine::ObjectPool::SleepingCount(*spark_), 0);
}

TEST_F(ObjectPoolTest, ACopyHungUnderAnotherObjectComesBackToTheTopOfTheScene) {
    engine::GameObject& target = engine::GameObject::Create("Target");
    engine::GameObject* smoke = engine::ObjectPool::Spawn(spark_);
    smoke->GetTransform().SetParent(&target.GetTransform());
    ASSERT_TRUE(engine::ObjectPool::Despawn(smoke));
    // Being back at the top is what lets the copy outlive Target, which is destroyed next.
    EXPECT_EQ(smoke->Parent(), nullptr);
    engine::Destroy(&target);
    Step();
    EXPECT_EQ(engine::ObjectPool::Spawn(spark_), smoke);
}

TEST_F(ObjectPoolTest, DespawningTwiceOrWhatThePoolNeverGaveIsLoggedAndLeftAlone) {
    engine::GameObject* copy = engine::ObjectPool::Spawn(spark_);
    ASSERT_TRUE(engine::ObjectPool::Despawn(copy));
    journal_.clear();
    EXPECT_FALSE(engine::ObjectPool::Despawn(copy));
    EXPECT_TRUE(LogCapture().Contains("already given back"));
    EXPECT_TRUE(journal_.empty());
    EXPECT_EQ(engine::ObjectPool::SleepingCount(*spark_), 1);

    engine::GameObject& stranger = engine::GameObject::Create("Stranger");
    stranger.AddComponent<JournalEffect>();
    journal_.clear();
    EXPECT_FALSE(engine::ObjectPool::Despawn(&stranger));
    EXPECT_TRUE(LogCapture().Contains("never handed out"));
    EXPECT_TRUE(journal_.empty());
    EXPECT_TRUE(stranger.ActiveSelf());

    EXPECT_FALSE(engine::ObjectPool::Despawn(nullptr));
    EXPECT_EQ(engine::ObjectPool::Spawn(nullptr), nullptr);
    // Four refusals, one error each: the second Despawn, the stranger, the null Despawn and the
    // null Spawn.
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 4);
}

TEST_F(ObjectPoolTest, ACopyDestroyedByItsUserIsForgotten) {
    engine::GameObject* copy = engine::ObjectPool::Spawn(spark_);
    engine::Destroy(copy);
    Step();
    // A destroyed copy must not count as sleeping, or the next Spawn could hand out a dead object.
    EXPECT_EQ(engine::ObjectPool::SleepingCount(*spark_), 0);
    engine::GameObject* fresh = engine::ObjectPool::Spawn(spark_);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->ActiveInHierarchy());
}

}  // namespace
}  // namespace tarnvale::test
