/*
 * Checks that DifficultButton shows either its lock or its label and passes taps on only while it
 * is on. A ui::Button on the same object supplies the click, and the subscription made in SetUp
 * records which button the event carried.
 */
#include "profile/DifficultButton.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

class DifficultButtonTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        auto& object = engine::GameObject::Create("ImpossibleButton");
        lock_ = &engine::GameObject::Create("Lock");
        label_ = &engine::GameObject::Create("Label");
        lock_->GetTransform().SetParent(&object.GetTransform());
        label_->GetTransform().SetParent(&object.GetTransform());
        button_ = &object.AddComponent<ui::Button>();
        difficult_ = &object.AddComponent<DifficultButton>({lock_, label_, DifficultyEnum::Impossible, true});
        // The handler stores the sender's address, so a test can check both how often the event
        // fired and for whom. The button starts on, which the tap test relies on by clicking
        // before any SwitchState.
        token_ = difficult_->OnClickEvent.Subscribe([this](DifficultButton& b) { clicked_.push_back(&b); });
        Step();
    }
    void TearDown() override {
        // Released before the base tears down, while the button and its event still exist. A test
        // may already have released it, so a second Release must do no harm.
        token_.Release();
        SceneFixture::TearDown();
    }

    engine::GameObject* lock_ = nullptr;
    engine::GameObject* label_ = nullptr;
    ui::Button* button_ = nullptr;
    DifficultButton* difficult_ = nullptr;
    engine::Subscription token_;
    std::vector<DifficultButton*> clicked_;
};

TEST_F(DifficultButtonTest, SwitchingShowsTheLockWhileOffAndTheLabelWhileOn) {
    EXPECT_EQ(difficult_->Difficult(), DifficultyEnum::Impossible);
    difficult_->SwitchState(false);
    EXPECT_FALSE(difficult_->IsOn());
    EXPECT_TRUE(lock_->ActiveSelf());
    EXPECT_FALSE(label_->ActiveSelf());
    difficult_->SwitchState(true);
    EXPECT_TRUE(difficult_->IsOn());
    EXPECT_FALSE(lock_->ActiveSelf());
    EXPECT_TRUE(label_->ActiveSelf());
}

TEST_F(DifficultButtonTest, ATapRaisesTheEventWithTheButtonOnlyWhileOn) {
    button_->Click();
    ASSERT_EQ(clicked_.size(), 1u);
    EXPECT_EQ(clicked_[0], difficult_);

    difficult_->SwitchState(false);
    button_->Click();
    EXPECT_EQ(clicked_.size(), 1u) << "a tap on a button that is off raises nothing";

    difficult_->SwitchState(true);
    token_.Release();
    button_->Click();  // no subscriber: nothing to raise, nothing breaks
    EXPECT_EQ(clicked_.size(), 1u);
}

}  // namespace
}  // namespace tarnvale
