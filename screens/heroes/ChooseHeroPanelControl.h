#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "combat/HeroType.h"
#include "foundation/ui/PanelControl.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"
#include "screens/things/IThingSlot.h"

namespace tarnvale {

namespace ui {
class EventListener;
class Label;
class ProgressBar;
class Widget;
}  // namespace ui

class AbilityBase;
class ChooseHeroAbilityItem;
class ChooseHeroAvatar;
class ChooseHeroBagSlot;
class ChooseHeroInventorySlot;
class ChooseHeroTalentTreePanelControl;
class HeroRenderCamera;
class PanelDepthToggle;
class ThingDescriptionControl;
class TweensPlayer;

// The menu screen on which the player picks the hero to play and equips it:
// one avatar per hero, the model on its stage, and an info page (stats,
// abilities, the talent tree) or an inventory page (the hero's slots and
// the shared bag). Every change is stored as it happens; the only way out
// is back to the previous menu screen.
class ChooseHeroPanelControl final : public PanelControl, public IThingSlotSource {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<ui::EventListener> backBtn;
        engine::Ref<PanelDepthToggle> info;
        engine::Ref<ui::EventListener> showInfoListener;
        engine::Ref<TweensPlayer> showInfoTween;
        engine::Ref<TweensPlayer> showInfoSize;
        engine::Ref<ui::Label> nameLbl;
        engine::Ref<ui::Label> classLbl;
        engine::Ref<ui::Label> descriptionLbl;
        engine::Ref<ui::Label> levelLbl;
        engine::Ref<ui::ProgressBar> experiencePrg;
        engine::Ref<ui::Label> experienceLbl;
        engine::Ref<ui::Label> agilityLbl;
        engine::Ref<ui::Label> strengthLbl;
        engine::Ref<ui::Label> inteligenceLbl;
        engine::Ref<ui::Label> damageLbl;
        engine::Ref<ui::Label> physicResistLbl;
        engine::Ref<ui::Label> magicResistLbl;
        std::vector<engine::Ref<ChooseHeroAbilityItem>> abilityItems;
        engine::Ref<ChooseHeroTalentTreePanelControl> talentTree;
        engine::Ref<PanelDepthToggle> inventory;
        engine::Ref<PanelDepthToggle> scrollView;
        engine::Ref<ui::EventListener> showInventoryListener;
        engine::Ref<TweensPlayer> showInventoryTween;
        engine::Ref<TweensPlayer> showInventorySize;
        engine::Ref<ui::EventListener> dragScrollListener;
        std::vector<engine::Ref<ChooseHeroInventorySlot>> inventorySlots;
        std::vector<engine::Ref<ChooseHeroBagSlot>> bagSlots;
        engine::Ref<TweensPlayer> shadowFilter;
        engine::Ref<ui::Widget> shadow;
        engine::Ref<ThingDescriptionControl> thingDescription;
        std::vector<engine::Ref<ChooseHeroAvatar>> heroAvatars;
        engine::Ref<ui::EventListener> heroRotation;
        engine::Ref<HeroRenderCamera> heroCamera;
        engine::Ref<ui::EventListener> lockScreen;
    };
    void Configure(const Settings& settings);

    void Show() override;
    void Hide() override;
    void Init() override;

    // ---- IThingSlotSource ----
    std::vector<IThingSlot*> InventorySlots() const override;
    std::vector<IThingSlot*> BagSlots() const override;

    void SelectInInventoryAndBag(const std::optional<std::string>& thingId);
    void ClickHeroAvatar(HeroType selectHero);
    void RotateHero(engine::GameObject& touched, engine::Vector2 delta);
    void ShowTalentTree();
    void Back(engine::GameObject& touched);
    void ShowInfo(bool immediately);
    void ShowInventory(bool immediately);

    void InitForHero(HeroType selectHero);
    void UpdateInfo();
    void UpdateInventory(bool immediately);
    void InitInventorySlots();
    void InitBagSlots();
    void UpdateSlots(bool immediately);

    // The abilities last loaded for the selected hero, still alive.
    std::vector<AbilityBase*> CurrentAbilities() const;
    [[nodiscard]] bool IsInfoPage() const { return infoPage_; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void HideDescription();
    void SetPages(bool infoPage, bool immediately);

    Settings settings_;
    std::vector<engine::Ref<AbilityBase>> currentAbilities_;
    bool infoPage_ = true;
};

TARNVALE_UI_DECLARE_SETTINGS(ChooseHeroPanelControl::Settings);

}  // namespace tarnvale
