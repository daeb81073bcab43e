#include "presentation/ChestsEffectControl.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Sprite.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

class ChestsEffectControlTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        body_ = &engine::GameObject::Create("ChestBody").AddComponent<ui::Sprite>();
        icon_ = &engine::GameObject::Create("HeroIcon").GetTransform();
        icon_->SetPosition({10, 20, 0});
        ChestsEffectControl::Settings settings;
        settings.chestBody = body_;
        settings.heroIcon = icon_;
        control_ = &engine::GameObject::Create("Chests").AddComponent<ChestsEffectControl>(settings);
        finished_ = control_->OnChestsEffectFinished.Subscribe([this] { ++finishedCount_; });
    }
    void TearDown() override {
        finished_.Release();
        SceneFixture::TearDown();
    }

    ui::Sprite* body_ = nullptr;
    engine::Transform* icon_ = nullptr;
    ChestsEffectControl* control_ = nullptr;
    engine::Subscription finished_;
    int finishedCount_ = 0;
};

TEST_F(ChestsEffectControlTest, BodyIsHiddenUntilPlayed) {
    EXPECT_FALSE(body_->GetGameObject().ActiveSelf());
    EXPECT_EQ(ChestsEffectControl::ExistingInstance(), control_);
}

TEST_F(ChestsEffectControlTest, BodyFliesFromTheMapPointToTheHeroIconInOneSecond) {
    control_->PlayChestAnimation({-4, 2, 0});
    EXPECT_TRUE(body_->GetGameObject().ActiveSelf());
    EXPECT_EQ(body_->GetTransform().Position(), engine::Vector3(-4, 2, 0));

    RunFor(0.5f);
    const engine::Vector3 halfway = body_->GetTransform().Position();
    EXPECT_GT(halfway.x, -4.0f);
    EXPECT_LT(halfway.x, 10.0f);
    EXPECT_EQ(finishedCount_, 0);
    EXPECT_TRUE(body_->GetGameObject().ActiveSelf());

    RunFor(0.55f);
    EXPECT_EQ(finishedCount_, 1);
    EXPECT_FALSE(body_->GetGameObject().ActiveSelf());
    const engine::Vector3 landed = body_->GetTransform().Position();
    EXPECT_NEAR(landed.x, 10.0f, 1e-3f);
    EXPECT_NEAR(landed.y, 20.0f, 1e-3f);
}

TEST_F(ChestsEffectControlTest, EndEffectRaisesAndHides) {
    control_->PlayChestAnimation({0, 0, 0});
    control_->EndEffect();
    EXPECT_EQ(finishedCount_, 1);
    EXPECT_FALSE(body_->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace tarnvale::test
