#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "foundation/tools/FrameOrder.h"
#include "foundation/ui/ButtonPress.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class AbilityBase;
class ProgressControl;

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// One button of the ability bar: the ability's icon, a frame that turns grey
// while the mana falls short, the lock and cooldown display, and its own
// press tracking, which tells a short tap (a click) from a long hold (the
// description).
class AbilityButton final : public CachedComponent {
public:
    static constexpr float CLAMPED_TIME = 0.5f;
    static constexpr float kFadeSeconds = 0.1f;

    struct Settings {
        engine::Ref<engine::GameObject> manaIdentifier;
        engine::Ref<ui::Button> bodyBtn;
        engine::Ref<ProgressControl> lockPrg;
        engine::Ref<ui::Sprite> iconSprt;
        engine::Ref<ui::Label> timerLbl;
        std::string activeFrameName = "ic_task_base";
        std::string activeFrameOnclickName = "ic_task_base_onclick";
        std::string inactiveFrameName = "grey_frame";
        std::string inactiveFrameOnclickName = "grey_frame_onclick";
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void(AbilityButton&)> OnClampedStarted;
    engine::Event<void(AbilityButton&)> OnClampedEnded;
    engine::Event<void()> OnClicked;

    void Init(AbilityBase& ability);
    void UpgradeAbility(AbilityBase& ability);
    void EnableButton();
    void DisableButton();
    void UpdateManaIdentifier(bool isOn);
    void SwitchState(bool value) { isEnable_ = value; }

    AbilityBase* CurrentAbility() const { return ability_.Get(); }
    ProgressControl* LockProgress() const { return settings_.lockPrg.Get(); }
    ui::Label* TimerLbl() const { return settings_.timerLbl.Get(); }
    ui::Button* BodyBtn() const { return settings_.bodyBtn.Get(); }
    ui::Sprite* IconSprt() const { return settings_.iconSprt.Get(); }
    engine::GameObject* ManaIdentifier() const { return settings_.manaIdentifier.Get(); }
    bool IsEnable() const { return isEnable_; }
    float PressedTime() const { return press_.PressedTime(); }

    int ExecutionOrder() const override { return FrameOrder::kHud; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void TrackPress(ui::Button::State state);

    Settings settings_;
    engine::Ref<AbilityBase> ability_;
    ButtonPress press_;
    bool isEnable_ = false;
    // Followed from the game's events, so the press check of every frame asks no manager.
    bool gameOver_ = false;
};

TARNVALE_UI_DECLARE_SETTINGS(AbilityButton::Settings);

}  // namespace tarnvale
