/*
 * Moves an emitter in and out of a camera's view and checks that the control pauses and resumes
 * it, or leaves it alone in Always mode. The camera stands at z = -10 and the emitter starts at
 * the origin, in view; 5000 units to the side is out of view. The control reacts at a frame, so a
 * Step follows a move before its effect is checked.
 */
#include "presentation/ParticleSystemControl.h"

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Renderer.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

class ParticleSystemControlTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject& camera = engine::GameObject::Create("Camera");
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.AddComponent<engine::Camera>();
    }

    // The emitter is added before the control, which takes its target from its own object when the
    // settings name none.
    ParticleSystemControl& Make(AnimatePlayMode mode, bool loop) {
        engine::GameObject& object = engine::GameObject::Create("Torch");
        object.AddComponent<engine::Renderer>();
        engine::ParticleEmitter::Settings fire;
        fire.loop = loop;
        fire.duration = 0.2f;
        fire.startLifetime = 0.2f;
        emitter_ = &object.AddComponent<engine::ParticleEmitter>(fire);
        ParticleSystemControl::Settings settings;
        settings.playMode = mode;
        return object.AddComponent<ParticleSystemControl>(settings);
    }
    void MoveAway() { emitter_->GetTransform().SetPosition({5000, 0, 0}); }
    void MoveBack() { emitter_->GetTransform().SetPosition({0, 0, 0}); }

    // Set by Make, so MoveAway and MoveBack need a Make first and act on the emitter it made last.
    engine::ParticleEmitter* emitter_ = nullptr;
};

TEST_F(ParticleSystemControlTest, PausesOffScreenAndResumesInView) {
    ParticleSystemControl& control = Make(AnimatePlayMode::OnlyAtCamera, true);
    Step();
    ASSERT_EQ(control.Target(), emitter_);
    ASSERT_TRUE(emitter_->IsPlaying());
    MoveAway();
    Step();
    EXPECT_TRUE(emitter_->IsPaused());
    MoveBack();
    Step();
    EXPECT_TRUE(emitter_->IsPlaying());
}

TEST_F(ParticleSystemControlTest, AFinishedSystemIsNeverRestarted) {
    Make(AnimatePlayMode::OnlyAtCamera, false);
    // Emission ends after 0.2 s and the last particle lives 0.2 s more, so by 0.4 s the system has
    // run out. It is finished and not paused, and coming back into view must not start it.
    RunFor(1.0f);
    ASSERT_FALSE(emitter_->HasLiveParticles());
    MoveAway();
    Step();
    MoveBack();
    RunFor(0.1f);
    EXPECT_FALSE(emitter_->IsPlaying());
    EXPECT_FALSE(emitter_->IsEmitting());
}

TEST_F(ParticleSystemControlTest, AlwaysModeLeavesTheSystemAlone) {
    Make(AnimatePlayMode::Always, true);
    Step();
    MoveAway();
    Step(3);
    EXPECT_FALSE(emitter_->IsPaused());
    EXPECT_TRUE(emitter_->IsPlaying());
}

TEST_F(ParticleSystemControlTest, AnAuthoredTargetWinsOverTheObjectsOwn) {
    ParticleSystemControl& own = Make(AnimatePlayMode::OnlyAtCamera, true);
    engine::GameObject& other = engine::GameObject::Create("Other");
    engine::ParticleEmitter& sparks = other.AddComponent<engine::ParticleEmitter>();
    ParticleSystemControl::Settings settings;
    settings.target = &sparks;
    ParticleSystemControl& aimed = other.AddComponent<ParticleSystemControl>(settings);
    EXPECT_EQ(own.Target(), emitter_);
    EXPECT_EQ(aimed.Target(), &sparks);
    // The Other object has no renderer, so the control has a target but no renderer for it.
    EXPECT_EQ(aimed.TargetRenderer(), nullptr);
}

}  // namespace
}  // namespace tarnvale::test
