#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "presentation/LabelClickEffect.h"
#include "presentation/SpriteClickEffect.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

using State = ui::Button::State;

class LabelClickEffectTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject& object = engine::GameObject::Create("Play");
        button_ = &object.AddComponent<ui::Button>();
        engine::GameObject& caption = engine::GameObject::Create("Caption", &object.GetTransform());
        caption.AddComponent<ui::Label>();
        caption_ = &caption.GetTransform();
        caption_->SetLocalPosition({0, 5, 0});
        icon_ = &engine::GameObject::Create("Icon", &object.GetTransform()).GetTransform();
        icon_->SetLocalPosition({2, 1, 0});
        LabelClickEffect::Settings settings;
        settings.clickElements.emplace_back(icon_);
        effect_ = &object.AddComponent<LabelClickEffect>(settings);
        Step();
    }

    ui::Button* button_ = nullptr;
    engine::Transform* caption_ = nullptr;
    engine::Transform* icon_ = nullptr;
    LabelClickEffect* effect_ = nullptr;
};

TEST_F(LabelClickEffectTest, RecordsTheListedElementsThenTheLabel) {
    EXPECT_EQ(effect_->StaticPositions(), (std::vector<engine::Vector3>{{2, 1, 0}, {0, 5, 0}}));
}

TEST_F(LabelClickEffectTest, PressedButtonLowersEveryElementOnceAndReleaseRestoresThem) {
    button_->SetState(State::Pressed);
    Step(5);
    EXPECT_EQ(icon_->LocalPosition(), engine::Vector3(2, 0, 0));
    EXPECT_EQ(caption_->LocalPosition(), engine::Vector3(0, 4, 0));

    button_->SetState(State::Normal);
    Step();
    EXPECT_EQ(icon_->LocalPosition(), engine::Vector3(2, 1, 0));
    EXPECT_EQ(caption_->LocalPosition(), engine::Vector3(0, 5, 0));
}

TEST_F(LabelClickEffectTest, HoverCountsAsReleased) {
    button_->SetState(State::Pressed);
    Step();
    button_->SetState(State::Hover);
    Step();
    EXPECT_EQ(caption_->LocalPosition(), engine::Vector3(0, 5, 0));
}

struct SpriteClickCase {
    std::string name;
    bool buttonOnParent;
    bool withButton;
    bool withSprite;
    bool kept;
};

class SpriteClickEffectTest : public SceneFixture, public ::testing::WithParamInterface<SpriteClickCase> {};

TEST_P(SpriteClickEffectTest, SwapsTheImageWhileHeldOrSwitchesOffWithoutItsParts) {
    const SpriteClickCase& c = GetParam();
    engine::GameObject& parent = engine::GameObject::Create("Frame");
    engine::GameObject& object = engine::GameObject::Create("Knob", &parent.GetTransform());
    ui::Sprite* sprite = nullptr;
    if (c.withSprite) {
        sprite = &object.AddComponent<ui::Sprite>();
        sprite->SetSpriteName("knob_up");
    }
    ui::Button* button = nullptr;
    if (c.withButton) button = &(c.buttonOnParent ? parent : object).AddComponent<ui::Button>();
    SpriteClickEffect::Settings settings;
    settings.clickSpriteName = "knob_down";
    engine::Ref<SpriteClickEffect> effect(object.AddComponent<SpriteClickEffect>(settings));
    Step(2);
    ASSERT_TRUE(effect);
    ASSERT_EQ(effect->Enabled(), c.kept);
    if (!c.kept) return;

    button->SetState(State::Pressed);
    Step();
    EXPECT_EQ(sprite->SpriteName(), "knob_down");
    button->SetState(State::Hover);
    Step();
    EXPECT_EQ(sprite->SpriteName(), "knob_up");
}

INSTANTIATE_TEST_SUITE_P(Setups, SpriteClickEffectTest,
                         ::testing::Values(SpriteClickCase{"ButtonOnTheObject", false, true, true, true},
                                           SpriteClickCase{"ButtonOnTheParent", true, true, true, true},
                                           SpriteClickCase{"NoButton", false, false, true, false},
                                           SpriteClickCase{"NoSprite", false, true, false, false}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

}  // namespace
}  // namespace tarnvale::test
