#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJson.h"
#include "platform/ui/Sprite.h"

namespace tarnvale {

class BoostBase;

// One boost's button on the stage start panel: shows the boost, how many
// the player holds and whether it is chosen for the level, and toggles the
// choice; a boost not held sends the player to the shop and is chosen once
// bought.
class BoosterControl final {
public:
    static constexpr float kMoveTime = 0.25f;
    static constexpr float kSelectorFadeTime = 0.25f;
    static constexpr float kCounterFadeTime = 0.1f;

    // The widgets, authored on the start panel.
    struct Settings {
        engine::Ref<engine::GameObject> selector;
        engine::Ref<ui::Button> btn;
        engine::Ref<ui::Label> count;
        engine::Ref<ui::Label> title;
        engine::Ref<ui::Sprite> icon;
        engine::Ref<engine::Transform> staticStatePivot;
        engine::Ref<engine::Transform> activeStatePivot;
    };

    BoosterControl() = default;
    explicit BoosterControl(const Settings& settings) : widgets_(settings) {}
    BoosterControl(const BoosterControl&) = delete;
    BoosterControl& operator=(const BoosterControl&) = delete;
    ~BoosterControl() { Relese(); }

    void Init(const BoostBase& boost);
    void OnClick();
    void ActivateBoosterButton();
    void DeactivateBoosterButton();
    // The answer to a change of the held boosts while waiting on the shop.
    void TrySelectBooster(const std::string& boostId, int count);
    // Ends the wait on the shop; the start panel calls it when it goes.
    void Relese();

    void ShowSelector();
    void HideSelector();
    void SwitchCounter(bool isOn);
    void SetIcon(const std::string& name);
    void SetTitle(const std::string& text);
    void SetCount(int n);

    const std::string& BoostId() const { return boostId_; }
    [[nodiscard]] bool IsWaitingForPurchase() const { return purchaseWait_.IsHeld(); }

private:
    [[nodiscard]] static bool IsChosen(const std::string& id);
    static void Choose(const std::string& id);
    void FadeSelector(float alpha);
    void MoveButton(engine::Transform* from, engine::Transform* to);

    Settings widgets_;
    std::string boostId_;
    engine::Subscription click_;
    engine::Subscription purchaseWait_;
};

TARNVALE_UI_DECLARE_SETTINGS(BoosterControl::Settings);

}  // namespace tarnvale
