#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class GamePerson;
class Hero;
class ThingBase;
class ThingButton;

// The HUD's consumable buttons: one per carried stack of bottles or
// scrolls, in the order of the hero's inventory slots. A tap uses one thing
// and locks its id for the thing's cooldown; the lock lives in the things
// manager, so a rebuild of the buttons finds it again.
class ThingsPanelControl final : public CachedComponent {
public:
    // Below this share of the maximum health the healing stacks blink.
    static constexpr float kLowHealthShare = 0.4f;

    struct Settings {
        std::vector<engine::Ref<ThingButton>> buttons;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // One shown stack and its button.
    class ThingButtonBridge {
    public:
        ThingButtonBridge(ThingsPanelControl& panel, Hero& owner, const std::vector<ThingBase*>& things,
                          ThingButton& button);
        ThingButtonBridge(const ThingButtonBridge&) = delete;
        ThingButtonBridge& operator=(const ThingButtonBridge&) = delete;

        engine::Event<void(ThingButtonBridge&)> OnClick;

        Hero* Owner() const { return owner_.Get(); }
        // The stack's things still alive, in order.
        std::vector<ThingBase*> Things() const;
        ThingBase* FirstThing() const;
        ThingButton* ThingButtonControl() const { return thingButtonControl_.Get(); }

        void Run();
        void Click();
        void LockButton(float time);
        void UnlockButton();
        void Burn();

    private:
        ThingsPanelControl& panel_;
        engine::Ref<Hero> owner_;
        std::vector<engine::Ref<ThingBase>> things_;
        engine::Ref<ThingButton> thingButtonControl_;
        engine::ListenHandle clickHandle_;
    };

    void Init(Hero& owner);
    void ClickThingButton(ThingButtonBridge& bridge);
    void UpdateBlinkEffect(GamePerson& hero, int health, int maxHealth);
    void TurnOnBlinkEffect(GamePerson& hero);
    void BlinkThing(std::string_view id, bool isOn);

    // A life bottle or a regeneration bottle.
    static bool IsHealing(const ThingBase& thing);

    const std::vector<std::unique_ptr<ThingButtonBridge>>& CurrentBridges() const { return currentBridges_; }
    const std::vector<engine::Ref<ThingButton>>& Buttons() const { return settings_.buttons; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void BurnBridges();

    Settings settings_;
    std::vector<std::unique_ptr<ThingButtonBridge>> currentBridges_;
    // A use rebuilds the buttons from inside the tapped bridge's own call:
    // the old bridges live to the end of the frame.
    std::vector<std::unique_ptr<ThingButtonBridge>> retiredBridges_;
    std::vector<engine::ListenHandle> bridgeHandles_;
    engine::ListenHandle ownerHandle_;
};

TARNVALE_UI_DECLARE_SETTINGS(ThingsPanelControl::Settings);

}  // namespace tarnvale
