#include "presentation/CameraManager.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/DamageInfo.h"
#include "foundation/flow/GameManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Renderer.h"
#include "presentation/InputManager.h"
#include "presentation/TouchManager.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestHero.h"
#include "units/GamePerson.h"
#include "units/Hero.h"
#include "units/HeroManager.h"

namespace tarnvale {
namespace {

using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

// A unit the camera can follow; it takes no damage.
class FollowedUnit final : public GamePerson {
public:
    tarnvale::PersonType PersonType() const override { return tarnvale::PersonType::Hero; }
    float TakeDamage(const DamageInfo&) override { return 0; }
};

class CameraManagerTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        TouchManager::SetLikeIPhone(true);
        engine::GameObject::Create("Touches").AddComponent<TouchManager>();
        game_ = &engine::GameObject::Create("Game").AddComponent<GameManager>();
        game_->StartGame();
        engine::GameObject::Create("Input").AddComponent<InputManager>();

        rig_ = &engine::GameObject::Create("Rig");
        engine::Camera::Settings eye;
        eye.isMain = true;
        camera_ = &rig_->AddComponent<engine::Camera>(eye);
        hero_ = &engine::GameObject::Create("Hero").AddComponent<FollowedUnit>();

        CameraManager::Settings settings;
        settings.mainCamera = engine::Ref<engine::Camera>(camera_);
        settings.positionRoot = engine::Ref<engine::GameObject>(rig_);
        settings.rotationRoot = engine::Ref<engine::GameObject>(rig_);
        settings.limitX = {-50, 50};
        settings.limitZ = {-50, 50};
        settings.mapScale = {100, 100};
        Adjust(settings);
        manager_ = &engine::GameObject::Create("Camera").AddComponent<CameraManager>(settings);
        subs_.push_back(CameraManager::OnMoveDone.Subscribe([this](const Vector3&) { ++moveDone_; }));
        RunFor(0.2f);  // the routing clock fills
    }
    virtual void Adjust(CameraManager::Settings&) {}
    void TearDown() override {
        subs_.clear();
        SceneFixture::TearDown();
    }

    // Both fingers go down, then each frame moves them by the given steps.
    void Pinch(Vector2 a, Vector2 b, Vector2 stepA, Vector2 stepB, int frames) {
        engine::Input::QueueTouch({0, a, {0, 0}, TouchPhase::Began});
        engine::Input::QueueTouch({1, b, {0, 0}, TouchPhase::Began});
        Step();
        for (int i = 0; i < frames; ++i) {
            a += stepA;
            b += stepB;
            engine::Input::QueueTouch({0, a, {0, 0}, TouchPhase::Moved});
            engine::Input::QueueTouch({1, b, {0, 0}, TouchPhase::Moved});
            Step();
        }
    }

    GameManager* game_ = nullptr;
    engine::GameObject* rig_ = nullptr;
    engine::Camera* camera_ = nullptr;
    FollowedUnit* hero_ = nullptr;
    CameraManager* manager_ = nullptr;
    int moveDone_ = 0;
    std::vector<engine::Subscription> subs_;
};

TEST_F(CameraManagerTest, EasesToTheTargetSnapsAndReportsOnce) {
    hero_->GetTransform().SetPosition({10, 0, 0});
    manager_->Init(hero_, 0.25f);
    moveDone_ = 0;
    Step();
    EXPECT_NEAR(rig_->GetTransform().Position().x, 2.5f, 1e-4f);  // a quarter of the way per frame
    EXPECT_EQ(moveDone_, 0);
    RunFor(1.0f);
    EXPECT_EQ(rig_->GetTransform().Position(), Vector3(10, 0, 0));
    EXPECT_EQ(moveDone_, 1);
    // Moving away again earns a new report.
    hero_->GetTransform().SetPosition({20, 0, 0});
    RunFor(1.0f);
    EXPECT_EQ(moveDone_, 2);
}

TEST_F(CameraManagerTest, TheMainCamerasTransformIsKeptWhileTheCameraLives) {
    ASSERT_EQ(manager_->TransformOfMainCamera(), &camera_->GetTransform());
    EXPECT_EQ(manager_->TransformOfMainCamera(), &rig_->GetTransform()) << "asked again, the same one";
    engine::Destroy(rig_);
    Step();
    EXPECT_EQ(manager_->TransformOfMainCamera(), nullptr) << "a destroyed camera leaves it absent";
}

TEST_F(CameraManagerTest, DestinationStaysInsideTheLimits) {
    hero_->GetTransform().SetPosition({80, 0, -90});
    manager_->Init(hero_, 0.25f);
    RunFor(1.0f);
    EXPECT_EQ(manager_->Destination(), Vector3(50, 0, -50));
}

struct ZoomCase {
    const char* name;
    float spreadPerFrame;  // each finger, pixels
    float expected;
};

class CameraZoomTest : public CameraManagerTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(CameraZoomTest, SpreadZoomsWithinTheBounds) {
    const float s = GetParam().spreadPerFrame;
    Pinch({800, 540}, {1100, 540}, {-s, 0}, {s, 0}, 20);
    EXPECT_NEAR(manager_->Zoom(), GetParam().expected, 1e-4f);
}

// Screen 1920 x 1080: spreading both fingers by 2 px a frame widens the gap by
// 80 px over 20 frames, so zoom drops by 80 / 1080.
INSTANTIATE_TEST_SUITE_P(Zoom, CameraZoomTest,
                         ::testing::Values(ZoomCase{"Spread", 2, 1 - 80.0f / 1080},
                                           ZoomCase{"Pinch", -2, 1 + 80.0f / 1080},
                                           ZoomCase{"WideSpreadStopsAtMin", 40, 0.75f},
                                           ZoomCase{"TightPinchStopsAtMax", -7, 1.25f}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(CameraManagerTest, FingersMovingTogetherPanAndTheTargetReturnsAfterFiveSeconds) {
    hero_->GetTransform().SetPosition({0, 0, 0});
    manager_->Init(hero_, 0.25f);
    RunFor(0.5f);
    // The gap stays the same: within 3 % of the screen height.
    Pinch({800, 540}, {1100, 540}, {0, 5}, {0, 5}, 10);
    EXPECT_TRUE(manager_->MoveByFingers());
    EXPECT_FLOAT_EQ(manager_->Zoom(), 1.0f);
    const float panned = manager_->Destination().x;
    EXPECT_GT(panned, 0.0f);  // a drag up moves along world x
    // Fingers stay down but still.
    for (int i = 0; i < 60 * 4; ++i) {
        engine::Input::QueueTouch({0, {800, 590}, {0, 0}, TouchPhase::Stationary});
        engine::Input::QueueTouch({1, {1100, 590}, {0, 0}, TouchPhase::Stationary});
        Step();
    }
    EXPECT_TRUE(manager_->MoveByFingers());
    RunFor(1.5f);
    EXPECT_FALSE(manager_->MoveByFingers());
    RunFor(1.0f);
    EXPECT_NEAR(manager_->Destination().x, 0.0f, 1e-4f);
}

TEST_F(CameraManagerTest, GapChangeBeyondThreePercentZooms) {
    // 0.03 x 1080 = 32.4 px; one finger walks 40 px away.
    Pinch({800, 540}, {1100, 540}, {0, 0}, {4, 0}, 10);
    EXPECT_LT(manager_->Zoom(), 1.0f);
}

TEST_F(CameraManagerTest, CutSceneIsSampledAndItsDoneCallbackRunsOnce) {
    int done = 0;
    manager_->SetManualLock(true);
    manager_->PlayCutScene(
        CutSceneInfo({0, 0, 30}, engine::Curve::Linear(0, 1, 1, 1), 2.0f, [&done](const Vector3&) { ++done; }));
    Step();
    EXPECT_GT(manager_->Destination().z, 0.0f);
    RunFor(2.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(manager_->Destination(), Vector3(0, 0, 30));
}

struct HeroLifeCase {
    const char* name;
    engine::StaticEvent<void(Hero&)>* event;
};

void PrintTo(const HeroLifeCase& c, std::ostream* os) { *os << c.name; }

class CameraHeroLifeTest : public CameraManagerTest, public ::testing::WithParamInterface<HeroLifeCase> {};

TEST_P(CameraHeroLifeTest, TheHerosArrivalDropsThePanAndReturnsToTheStart) {
    Pinch({800, 540}, {1100, 540}, {0, 5}, {0, 5}, 10);
    ASSERT_TRUE(manager_->MoveByFingers());
    ASSERT_GT(manager_->Destination().x, 0.0f);
    Hero& hero = engine::GameObject::Create("Bear").AddComponent<test::TestHero>();
    GetParam().event->Raise(hero);
    EXPECT_FALSE(manager_->MoveByFingers());
    EXPECT_EQ(manager_->Destination(), Vector3(0, 0, 0)) << "where the rig stood at start";
}

INSTANTIATE_TEST_SUITE_P(Events, CameraHeroLifeTest,
                         ::testing::Values(HeroLifeCase{"Spawned", &HeroManager::OnHeroSpawned},
                                           HeroLifeCase{"Respawned", &HeroManager::OnHeroRespawned}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(CameraManagerTest, TheHerosDeathLeavesTheCameraWhereItIs) {
    Pinch({800, 540}, {1100, 540}, {0, 5}, {0, 5}, 10);
    const Vector3 panned = manager_->Destination();
    Hero& hero = engine::GameObject::Create("Bear").AddComponent<test::TestHero>();
    HeroManager::OnHeroKilled.Raise(hero);
    EXPECT_TRUE(manager_->MoveByFingers());
    EXPECT_EQ(manager_->Destination(), panned);
}

class CameraBackdropTest : public CameraManagerTest {
protected:
    void Adjust(CameraManager::Settings& settings) override {
        engine::Renderer::Settings sky;
        sky.mainTextureOffset = {0.4f, 0.6f};
        sky_ = &engine::GameObject::Create("Sky").AddComponent<engine::Renderer>(sky);
        settings.space = engine::Ref<engine::Renderer>(sky_);
    }
    engine::Renderer* sky_ = nullptr;
};

struct ScrollCase {
    const char* name;
    float direction;
    float expectedU;  // after a cycle and a half, modulo keeping its sign
};

void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

class CameraScrollTest : public CameraBackdropTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(CameraScrollTest, TheBackdropSlidesAgainstTheTurn) {
    EXPECT_EQ(sky_->MainTextureOffset(), Vector2(0, 0)) << "the rig starts the backdrop afresh";
    manager_->RunRotation(GetParam().direction);
    Step(90);  // one and a half turns at one turn a second
    EXPECT_NEAR(sky_->MainTextureOffset().x, GetParam().expectedU, 1e-3f);
    EXPECT_EQ(sky_->MainTextureOffset().y, 0.0f);
    manager_->StopRotation();
    const Vector2 stopped = sky_->MainTextureOffset();
    Step(10);
    EXPECT_EQ(sky_->MainTextureOffset(), stopped) << "no turn, no scroll";
}

INSTANTIATE_TEST_SUITE_P(Directions, CameraScrollTest,
                         ::testing::Values(ScrollCase{"Forward", 1, -0.5f}, ScrollCase{"Backward", -1, 0.5f}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(CameraBackdropTest, TheBackdropIsResetWhenTheRigGoes) {
    manager_->RunRotation(1);
    Step(20);
    ASSERT_NE(sky_->MainTextureOffset(), Vector2(0, 0));
    engine::DestroyNow(&manager_->GetGameObject());
    EXPECT_EQ(sky_->MainTextureOffset(), Vector2(0, 0));
}

}  // namespace
}  // namespace tarnvale
