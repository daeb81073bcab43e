#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"
#include "screens/HeroStatsView.h"
#include "screens/things/IThingSlot.h"

namespace tarnvale {

namespace ui {
class EventListener;
class Label;
class ProgressBar;
}  // namespace ui

class DisplayedEffectsPanelControl;
class Hero;
class TalentTreeAbilityParameterButton;
class TalentTreeAbilityParameterDescriptionControl;
class TalentTreeBagSlot;
class TalentTreeInventorySlot;
class ThingDescriptionControl;
class TweensPlayer;

// The in-level talent tree, opened from the hero portrait: it spends the
// live hero's upgrade points, shows its level, bars, characteristics and
// active effects, and moves things between its inventory and the bag. The
// level's game panel shows and hides it.
class TalentTreePanelControl final : public PanelControl, public IThingSlotSource {
public:
    struct Settings : HeroStatsSettings {
        engine::Ref<ui::EventListener> backBtn;
        engine::Ref<ui::Label> pointsLbl;
        engine::Ref<TalentTreeAbilityParameterDescriptionControl> parameterDescription;
        engine::Ref<ThingDescriptionControl> thingDescription;
        std::vector<engine::Ref<TalentTreeAbilityParameterButton>> parameterButtons;
        engine::Ref<DisplayedEffectsPanelControl> effectsPanel;
        std::vector<engine::Ref<TalentTreeInventorySlot>> inventorySlots;
        std::vector<engine::Ref<TalentTreeBagSlot>> bagSlots;
        engine::Ref<TweensPlayer> shadowFilter;
    };
    void Configure(const Settings& settings);

    // The player asked to close the tree; the level's root hides it.
    engine::Event<void()> OnHidePanel;
    // Raised after every upgrade, a refused one too.
    static inline engine::StaticEvent<void()> OnAbilityUpgrade;

    void Show() override;
    void Hide() override;
    void Init() override;
    // The back button.
    void Close();

    // ---- IThingSlotSource ----
    std::vector<IThingSlot*> InventorySlots() const override;
    std::vector<IThingSlot*> BagSlots() const override;

    void SelectInInventoryAndBag(const std::optional<std::string>& thingId);
    static Hero* CurrentHero();

    void HeroSpawned(Hero& hero);
    void UpdateEffects(Hero& hero);
    void InventoryChanged(Hero& hero);
    void ClickParameter(TalentTreeAbilityParameterButton& button);
    void UpgradeParameter();
    void CloseDescription();
    void UpdateParametersButtons();
    void UpdateCharcteristics();
    void UpdateHeroInfo();
    void UpdateInventory(bool immediately);
    void InitInventorySlots();
    void InitBagSlots();
    void UpdateSlots(bool immediately);

    TalentTreeAbilityParameterButton* CurrentButton() const { return currentButton_.Get(); }
    const std::vector<engine::Ref<TalentTreeAbilityParameterButton>>& ParameterButtons() const {
        return settings_.parameterButtons;
    }

protected:
    void OnDestroy() override;

private:
    void HideDescriptions();

    Settings settings_;
    engine::Ref<TalentTreeAbilityParameterButton> currentButton_;
    // Follows the hero shown last; replaced on every Show.
    engine::ListenHandle thingsChanged_;
    // Follows the hero spawned last, so a respawn does not count it twice.
    engine::ListenHandle effectsChanged_;
};

TARNVALE_UI_DECLARE_SETTINGS(TalentTreePanelControl::Settings);

}  // namespace tarnvale
