#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/GameManager.h"
#include "levels/HeroSpawnPoint.h"
#include "levels/TrainingGround.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/nav/Grid.h"
#include "platform/nav/Navigation.h"
#include "presentation/TouchManager.h"
#include "statistics/StatisticManager.h"
#include "tests/support/SceneFixture.h"
#include "units/EnemyManager.h"
#include "units/Hero.h"
#include "units/HeroAnimation.h"
#include "units/HeroManager.h"
#include "units/TrainingTarget.h"

namespace tarnvale::test {
namespace {

// Beside both targets, past the wall the walk has to go round.
const engine::Vector3 kTapPoint(1.6f, 0, 2.4f);

// The hero's training level read from its data, with taps fed as a phone's
// fingers through the camera, the way the runner's input script feeds them.
class HeroTrainingSceneTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        TouchManager::SetLikeIPhone(true);
        TrainingGround::RegisterScene();
        ASSERT_NE(engine::SceneManager::LoadSceneAsync(TrainingGround::kSceneName), nullptr);
        for (int i = 0; i < 10 && engine::SceneManager::ActiveSceneName() != TrainingGround::kSceneName; ++i) Step();
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), TrainingGround::kSceneName);
        Step();
        hero_ = HeroManager::CurrentHero();
        ASSERT_NE(hero_, nullptr);
        near_ = Target("NearTarget");
        far_ = Target("FarTarget");
        ASSERT_NE(near_.Get(), nullptr);
        ASSERT_NE(far_.Get(), nullptr);
        // Input is routed a few times a second: the level runs a moment first,
        // as the runner's script lets it.
        RunFor(0.5f);
    }
    void TearDown() override {
        subscriptions_.clear();
        SceneFixture::TearDown();
    }

    static engine::Ref<TrainingTarget> Target(const std::string& containerName) {
        for (engine::GameObject* object : engine::SceneManager::ActiveScene().Objects()) {
            if (object->Name() == containerName) {
                return engine::Ref<TrainingTarget>(object->GetComponentInChildren<TrainingTarget>());
            }
        }
        return {};
    }

    // A tap on the screen where the main camera shows the point.
    void Tap(const engine::Vector3& point) {
        engine::Camera* camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        const engine::Vector3 screen = camera->WorldToScreenPoint(point);
        engine::Touch touch;
        touch.position = {screen.x, screen.y};
        touch.phase = engine::TouchPhase::Began;
        engine::Input::QueueTouch(touch);
        Step(3);
        touch.phase = engine::TouchPhase::Ended;
        engine::Input::QueueTouch(touch);
        Step();
    }

    // Frames until the condition holds, at most the given game time.
    template <class Condition>
    bool RunUntil(Condition condition, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }

    // The errors and warnings so far, one a line, for a failure's message.
    std::string Complaints() {
        std::string text;
        for (const engine::CaptureLogSink::Line& line : LogCapture().Lines()) {
            if (line.level != engine::LogLevel::Message) text += line.text + "\n";
        }
        return text;
    }

    static bool IsDead(const engine::Ref<TrainingTarget>& target) { return !target || target->IsDeath(); }

    Hero* hero_ = nullptr;
    engine::Ref<TrainingTarget> near_;
    engine::Ref<TrainingTarget> far_;
    std::vector<engine::Subscription> subscriptions_;
};

TEST_F(HeroTrainingSceneTest, TheHeroSpawnsAtTheStartAndBothTargetsAreInPlay) {
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0) << Complaints();
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Game);
    HeroSpawnPoint* start = HeroSpawnPoint::GetStartSpawnPoint();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(hero_->Position(), start->SpawnPoint().Position());
    EXPECT_FALSE(hero_->IsDeath());
    EXPECT_EQ(hero_->Health(), hero_->MaxHealth());
    EXPECT_GT(hero_->MaxHealth(), 0);
    ASSERT_NE(EnemyManager::ExistingInstance(), nullptr);
    EXPECT_EQ(EnemyManager::ExistingInstance()->EnemiesInGame().size(), 2u);
    EXPECT_GT(near_->Health(), 0);

    // Out of reach of both, the hero stands where it appeared until tapped.
    RunFor(1.5f);
    EXPECT_EQ(hero_->Position(), start->SpawnPoint().Position());
    EXPECT_EQ(near_->Health(), near_->MaxHealth());
}

TEST_F(HeroTrainingSceneTest, ATapWalksTheHeroToTheCellAndItKillsTheNearerTargetFirstThroughItsBlows) {
    std::optional<engine::Vector3> destination;
    subscriptions_.push_back(
        hero_->OnSetTouchDestination.Subscribe([&](Hero&, engine::Vector3 cell, float) { destination = cell; }));
    int blows = 0;
    subscriptions_.push_back(hero_->Animator()->OnAttackHitted.Subscribe([&] { ++blows; }));
    int kills = 0;
    subscriptions_.push_back(hero_->OnKill.Subscribe([&](Hero&) { ++kills; }));

    Tap(kTapPoint);
    ASSERT_TRUE(destination.has_value()) << "the tap did not reach the hero";
    nav::Grid* grid = nav::Navigation::WorldGrid();
    ASSERT_NE(grid, nullptr);
    const std::optional<int> tappedCell = grid->CellAt(kTapPoint);
    ASSERT_TRUE(tappedCell.has_value());
    EXPECT_EQ(*destination, grid->CellPosition(*tappedCell)) << "the cell's centre, not the tapped point";

    ASSERT_TRUE(RunUntil([&] { return IsDead(near_); }, 30.0f)) << "the nearer target outlived the fight";
    EXPECT_FALSE(IsDead(far_)) << "the farther target fell first";
    EXPECT_EQ(far_->Health(), far_->MaxHealth());
    const engine::Vector3 stood = hero_->Position() - *destination;
    EXPECT_LT(stood.x * stood.x + stood.z * stood.z, 1.0f) << "the hero fought from somewhere else";
    // 30 health against blows of 12 give or take 5 %: three blows at least,
    // each one a moment of the attack clip.
    EXPECT_GE(blows, 3);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(EnemyManager::ExistingInstance()->EnemiesInGame().size(), 1u);

    // The fight goes on with the one left in reach; both kills are counted.
    ASSERT_TRUE(RunUntil([&] { return IsDead(far_); }, 30.0f));
    EXPECT_EQ(kills, 2);
    ASSERT_NE(StatisticManager::ExistingInstance(), nullptr);
    EXPECT_EQ(StatisticManager::ExistingInstance()->GetStatistic(*hero_).kills, 2);
    EXPECT_FALSE(hero_->IsDeath());

    // A fallen target leaves the level a moment later.
    RunFor(GamePerson::kDestroyDelay + 0.5f);
    EXPECT_FALSE(near_);
    EXPECT_FALSE(far_);
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0) << Complaints();
}

// A training level needs its start point: without one nothing starts.
class TrainingGroundTest : public SceneFixture {};

TEST_F(TrainingGroundTest, WithoutAStartPointNoGameStartsAndItIsLogged) {
    engine::GameObject::Create("Game").AddComponent<GameManager>();
    engine::GameObject::Create("Training").AddComponent<TrainingGround>();
    int spawnCalls = 0;
    auto spawn = GameManager::OnSpawnHero.Subscribe([&] { ++spawnCalls; });
    Step(2);
    EXPECT_NE(GameManager::CurrentState(), GameStateEnum::Game);
    EXPECT_EQ(spawnCalls, 0);
    EXPECT_TRUE(LogCapture().Contains("no start point for the hero"));
}

}  // namespace
}  // namespace tarnvale::test
