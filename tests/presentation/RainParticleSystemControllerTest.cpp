/*
 * Checks which transform the rain follows: the level camera during the opening flight, then the
 * current hero. SetUp builds the heroes' manager, the camera and a silent emitter before adding
 * the controller, so the controller finds them all when it is created. The tests then move the
 * followed object, run a frame and compare positions. They also cover the loss of the hero and a
 * level with no camera.
 */
#include "presentation/RainParticleSystemController.h"

#include <gtest/gtest.h>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "presentation/CameraManager.h"
#include "presentation/StartLevelCameraManager.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestHero.h"
#include "units/Hero.h"
#include "units/HeroManager.h"

namespace tarnvale::test {
namespace {

class RainParticleSystemControllerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject::Create("Heroes").AddComponent<HeroManager>();
        camera_ = &engine::GameObject::Create("LevelCamera").AddComponent<CameraManager>();
        camera_->GetTransform().SetPosition({10, 20, 30});
        engine::GameObject& object = engine::GameObject::Create("Rain");
        engine::ParticleEmitter::Settings drops;
        drops.loop = true;
        // Since the emitter doesn't start itself, rain that is falling in a test was started by
        // the controller.
        drops.playOnCreate = false;
        rain_ = &object.AddComponent<engine::ParticleEmitter>(drops);
        controller_ = &object.AddComponent<RainParticleSystemController>();
    }

    CameraManager* camera_ = nullptr;
    engine::ParticleEmitter* rain_ = nullptr;
    RainParticleSystemController* controller_ = nullptr;
};

TEST_F(RainParticleSystemControllerTest, RainsOverTheCameraDuringTheFlyOver) {
    // Checked before any frame has run: the rain and its target must be set as soon as the
    // controller is added.
    EXPECT_TRUE(rain_->IsEmitting());
    EXPECT_EQ(controller_->Target(), &camera_->GetTransform());
    camera_->GetTransform().SetPosition({-5, 8, 2});
    Step();
    EXPECT_EQ(controller_->GetTransform().Position(), engine::Vector3(-5, 8, 2));
}

TEST_F(RainParticleSystemControllerTest, FollowsTheHeroOnceTheFlyOverEndsAndStaysWhenTheHeroIsGone) {
    Hero& hero = engine::GameObject::Create("Hero").AddComponent<test::TestHero>();
    HeroManager::SetCurrentHero(&hero);
    hero.GetTransform().SetPosition({1, 0, 2});
    // The static event is raised by hand, so no real flight is needed. The hero has to be current
    // by then, as this is the moment the controller changes its target.
    ActionExtension::SafeInvoke(StartLevelCameraManager::OnMoveOver);
    Step();
    EXPECT_EQ(controller_->GetTransform().Position(), engine::Vector3(1, 0, 2));
    hero.GetTransform().SetPosition({3, 0, 4});
    Step();
    EXPECT_EQ(controller_->GetTransform().Position(), engine::Vector3(3, 0, 4));

    engine::Destroy(&hero.GetGameObject());
    // Several frames with the target gone show that the rain keeps its last position and doesn't
    // drop back to the camera or the origin.
    Step(3);
    EXPECT_EQ(controller_->GetTransform().Position(), engine::Vector3(3, 0, 4));
}

TEST_F(RainParticleSystemControllerTest, WithoutALevelCameraItWaitsInPlace) {
    engine::GameObject& object = engine::GameObject::Create("LoneRain");
    object.GetTransform().SetPosition({7, 7, 7});
    object.AddComponent<engine::ParticleEmitter>();
    Step();
    engine::Destroy(&camera_->GetGameObject());
    // The camera must be gone before the second controller is created, or that controller would
    // find it. The fixture's first controller keeps running through these frames with its target
    // destroyed.
    Step();
    RainParticleSystemController& lone = object.AddComponent<RainParticleSystemController>();
    Step();
    EXPECT_EQ(lone.Target(), nullptr);
    EXPECT_EQ(object.GetTransform().Position(), engine::Vector3(7, 7, 7));
}

}  // namespace
}  // namespace tarnvale::test
