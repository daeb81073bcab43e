#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class AbilityBase;
class AbilityButton;
class AbilityDescriptionPanelControl;
class GamePerson;
class Hero;
class ProgressControl;
class Timer;

// The ability bar: each active ability of the hero bound to one button,
// the buttons set on the bar's places (open abilities first, by kind), a
// short lock of every button after any ability starts its animation, the
// cooldown seconds, and the description on a long press. The abilities
// decide for themselves whether they run; the bar only asks.
class AbilitiesPanelControl final : public CachedComponent {
public:
    struct Settings {
        std::vector<engine::Ref<AbilityButton>> buttons;
        std::vector<engine::Ref<engine::Transform>> points;
        engine::Ref<AbilityDescriptionPanelControl> description;
        engine::Ref<engine::GameObject> targetInfoLbl;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // Binds one ability to one button for as long as the hero stays. Its
    // subscriptions are the bar's, so none outlives the bar.
    class Bridge {
    public:
        Bridge(AbilitiesPanelControl& panel, AbilityBase& ability, AbilityButton& button);
        Bridge(const Bridge&) = delete;
        Bridge& operator=(const Bridge&) = delete;

        engine::Event<void(AbilityBase&)> OnSelectEvent;
        engine::Event<void(AbilityBase&)> OnDeselectEvent;
        engine::Event<void(Bridge&)> OnClickedEvent;

        AbilityBase* Ability() const { return ability_.Get(); }
        AbilityButton* Button() const { return button_.Get(); }
        ProgressControl* LockProgress() const { return lockProgress_.Get(); }
        Timer* LockTimer() const { return lockTimer_.Get(); }
        bool IsLock() const { return isLock_; }

        void RunAbility();
        void LockTheAbility(float time);
        void UnlockAbility(Timer& timer);
        // Refreshes the button from the ability (icon, open, mana).
        void Update();
        // The ability stops, then starts over.
        void Reset();
        // Lets go of the ability and the button; the bridge is dead after it.
        void Burn();

        void OnClick();
        void OnSelect(AbilityBase& ability);
        void OnDeselect(AbilityBase& ability);
        void OnLevelChange(AbilityBase& ability);
        void CooldownEnded(AbilityBase& ability);
        void OnRemainingTime(float time);

    private:
        AbilitiesPanelControl& panel_;
        engine::Ref<AbilityBase> ability_;
        engine::Ref<AbilityButton> button_;
        engine::Ref<ProgressControl> lockProgress_;
        engine::Ref<Timer> lockTimer_;
        std::vector<engine::ListenHandle> handles_;
        engine::ListenHandle lockHandle_;
        bool isLock_ = false;
        bool burnt_ = false;
    };

    void Init(Hero& owner);
    void UpdateOrder();
    void LockAbilityButtons(AbilityBase& ability);
    void AbilityClicked(Bridge& bridge);
    void ShowTargetInfoLbl(AbilityBase& ability);
    void HideTargetInfoLbl(AbilityBase& ability);
    void AbilitiesChanged(Hero& owner);
    void CheckAmountMana(GamePerson& person, int current, int max);
    void ResetAbilities(GamePerson& person);
    void OnClampButtonStarted(AbilityButton& button);
    void OnClampButtonEnded(AbilityButton& button);
    // Open abilities before closed ones, open ones by kind; as a three-way answer.
    static int SortByTypeAndOpenFlag(const Bridge& x, const Bridge& y);

    const std::vector<std::unique_ptr<Bridge>>& CurrentBridges() const { return currentBridges_; }
    const std::vector<engine::Ref<AbilityButton>>& Buttons() const { return settings_.buttons; }
    const std::vector<engine::Ref<engine::Transform>>& Points() const { return settings_.points; }
    AbilityDescriptionPanelControl* Description() const { return settings_.description.Get(); }
    engine::GameObject* TargetInfoLbl() const { return settings_.targetInfoLbl.Get(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void BurnBridges();
    void HideDescription();

    Settings settings_;
    std::vector<std::unique_ptr<Bridge>> currentBridges_;
    std::vector<engine::ListenHandle> bridgeHandles_;
    std::vector<engine::ListenHandle> ownerHandles_;
};

TARNVALE_UI_DECLARE_SETTINGS(AbilitiesPanelControl::Settings);

}  // namespace tarnvale
