/*
 * Runs the in-level talent tree for the current hero, which is looked up anew at each use, so a
 * missing hero turns most refreshes into no-ops. Init wires the buttons, the node description and
 * the spawn event; Show refreshes nodes, stats and slots before the panel appears. A tapped node
 * is kept in currentButton_, and the description's upgrade button later acts on that node and has
 * nodes and stats redrawn. The back button only raises OnHidePanel; the hiding is left to whoever
 * listens.
 */
#include "screens/heroes/TalentTreePanelControl.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "abilities/AbilityBase.h"
#include "combat/IAbility.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "items/Inventory.h"
#include "items/ThingsManager.h"
#include "levels/DisplayedEffectsPanelControl.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Widget.h"
#include "presentation/AudioManager.h"
#include "presentation/TweensPlayer.h"
#include "profile/LocalizationExtentions.h"
#include "screens/heroes/HeroThingSlots.h"
#include "screens/heroes/TalentTreeAbilityParameterButton.h"
#include "screens/heroes/TalentTreeAbilityParameterDescriptionControl.h"
#include "screens/things/DragAndDropControl.h"
#include "screens/things/TalentTreeBagSlot.h"
#include "screens/things/TalentTreeInventorySlot.h"
#include "screens/things/ThingDescriptionControl.h"
#include "units/Hero.h"
#include "units/HeroManager.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(TalentTreePanelControl::Settings, HeroStatsSettings, backBtn, pointsLbl,
                              parameterDescription, thingDescription, parameterButtons, effectsPanel, inventorySlots,
                              bagSlots, shadowFilter)
TARNVALE_REGISTER_COMPONENT(TalentTreePanelControl);

namespace {

void TalentTreePanelSetText(const engine::Ref<ui::Label>& label, const std::string& text) {
    HeroStatsView::SetText(label, text);
}

std::string TalentTreePanelWhole(float value) { return HeroStatsView::Whole(value); }

// value / maximum in 0..1; a maximum below 1 counts 1, so nothing divides by zero.
void TalentTreePanelSetBar(const engine::Ref<ui::ProgressBar>& bar, int value, int maximum) {
    // The division is done in floats: 30 of 120 gives 0.25, where integers would give 0. 150 of
    // 120 is clamped to 1, and 5 of 0 becomes 5 / 1, also clamped to 1.
    const float whole = static_cast<float>(std::max(maximum, 1));
    HeroStatsView::SetBar(bar, std::clamp(static_cast<float>(value) / whole, 0.0f, 1.0f));
}

}  // namespace

void TalentTreePanelControl::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    settings_ = settings;
}

Hero* TalentTreePanelControl::CurrentHero() { return HeroManager::CurrentHero(); }

// The handles of these listeners are not kept, so nothing here could drop them before a second
// call added them again: this has to run once per panel. Show, which runs on every opening,
// therefore adds none of them.
void TalentTreePanelControl::Init() {
    for (const engine::Ref<TalentTreeAbilityParameterButton>& ref : settings_.parameterButtons) {
        if (TalentTreeAbilityParameterButton* button = ref.Get())
            Listen(button->OnClick, [this](TalentTreeAbilityParameterButton& tapped) { ClickParameter(tapped); });
    }
    if (ui::EventListener* back = settings_.backBtn.Get())
        Listen(back->OnClick(), [this](engine::GameObject&) { Close(); });
    if (TalentTreeAbilityParameterDescriptionControl* description = settings_.parameterDescription.Get()) {
        Listen(description->OnClickUpgrade, [this] { UpgradeParameter(); });
        Listen(description->OnClickBack, [this] { CloseDescription(); });
    }
    Listen(HeroManager::OnHeroSpawned, [this](Hero& hero) { HeroSpawned(hero); });
    // The panel hands itself over as the IThingSlotSource, so the description reaches the
    // inventory and bag slots through that interface.
    if (ThingDescriptionControl* description = settings_.thingDescription.Get()) description->InitSlotSource(this);
    UpdateSlots(true);
}

void TalentTreePanelControl::OnDestroy() {
    PanelControl::OnDestroy();
    // The event is static and outlives the panel. Clearing it removes the listeners of every
    // subscriber, so code that wants upgrades from a later panel has to subscribe again.
    OnAbilityUpgrade.Clear();
}

void TalentTreePanelControl::Close() {
    AudioManager::PlayGUIsound(GuiSounds::ClickBackward);
    ActionExtension::SafeInvoke(OnHidePanel);
}

void TalentTreePanelControl::HeroSpawned(Hero& hero) {
    // Drawn directly, because the listener added below reports only changes raised after this
    // point.
    UpdateEffects(hero);
    Drop(effectsChanged_);
    effectsChanged_ = Listen(hero.OnUpdateDisplayedEffects, [this](Hero& changed) { UpdateEffects(changed); });
}

void TalentTreePanelControl::UpdateEffects(Hero& hero) {
    DisplayedEffectsPanelControl* panel = settings_.effectsPanel.Get();
    if (panel == nullptr) return;
    const std::vector<IDisplayedEffect*> effects = hero.DisplayedEffects();
    panel->UpdatePanel(effects);
}

void TalentTreePanelControl::Show() {
    // Dropped even when there is no hero now, so a hero shown earlier no longer refreshes this
    // panel.
    Drop(thingsChanged_);
    if (Hero* hero = CurrentHero())
        thingsChanged_ = Listen(hero->OnThingsChanged, [this](Hero& changed) { InventoryChanged(changed); });
    UpdateParametersButtons();
    UpdateCharcteristics();
    UpdateHeroInfo();
    UpdateInventory(true);
    HideDescriptions();
    HeroThingSlots::SetAvailable(settings_.inventorySlots, true);
    HeroThingSlots::SetAvailable(settings_.bagSlots, true);
    // Comes last, so the panel does not appear with the values of the previous opening.
    PanelControl::Show();
}

// Undoes what the opening and a selection left behind, then lets the base hide the panel. The
// listener in thingsChanged_ is not dropped here, so InventoryChanged can still run while the
// panel is hidden.
void TalentTreePanelControl::Hide() {
    HideDescriptions();
    DragAndDropControl::Relese();
    if (TweensPlayer* shadow = settings_.shadowFilter.Get()) {
        shadow->PlayReverse();
        // Switched off at once rather than after the reverse tween, so a shade that is still
        // fading takes no touches.
        if (ui::Widget* hit = shadow->GetGameObject().GetComponent<ui::Widget>()) hit->SetColliderEnabled(false);
    }
    HeroThingSlots::Release(settings_.inventorySlots);
    HeroThingSlots::Release(settings_.bagSlots);
    PanelControl::Hide();
}

void TalentTreePanelControl::HideDescriptions() {
    if (ThingDescriptionControl* things = settings_.thingDescription.Get()) things->Hide();
    if (TalentTreeAbilityParameterDescriptionControl* node = settings_.parameterDescription.Get()) node->Hide();
}

// The hero passed in is not used, since each refresh looks up the current one. Stats and effects
// are redrawn, but the slots are not rebuilt.
void TalentTreePanelControl::InventoryChanged(Hero&) {
    UpdateCharcteristics();
    UpdateHeroInfo();
    if (Hero* hero = CurrentHero()) UpdateEffects(*hero);
}

void TalentTreePanelControl::UpdateParametersButtons() {
    Hero* hero = CurrentHero();
    if (hero == nullptr) return;
    std::vector<AbilityBase*> abilities;
    for (IAbility* ability : hero->Abilities()) {
        // RefreshButtons takes AbilityBase pointers, so an ability of another kind is left out.
        // The hero type passed with them comes from the selection, not from the live hero.
        if (auto* base = dynamic_cast<AbilityBase*>(ability)) abilities.push_back(base);
    }
    TalentTreeAbilityParameterButton::RefreshButtons(settings_.parameterButtons, abilities,
                                                     SelectHeroManager::SelectedHeroType());
}

void TalentTreePanelControl::ClickParameter(TalentTreeAbilityParameterButton& button) {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    // Remembered before the checks below, so a tap on a node without level or info still replaces
    // the earlier choice, although the description is not refreshed.
    currentButton_ = &button;
    TalentTreeAbilityParameterDescriptionControl* description = settings_.parameterDescription.Get();
    ILevel* level = button.LevelInfo();
    IInfo* info = button.BaseInfo();
    if (description == nullptr || level == nullptr || info == nullptr) return;
    Hero* hero = CurrentHero();
    // The flag tells only whether a point is left: 0 points give false, 1 gives true. The node's
    // own state is in the level passed beside it.
    description->UpdateDescription(*level, *info, hero != nullptr && hero->UpgradeFreePoints() > 0);
    description->MoveToImmediately(button.CachedTransform());
    description->Show();
}

void TalentTreePanelControl::UpgradeParameter() {
    TalentTreeAbilityParameterButton* button = currentButton_.Get();
    Hero* hero = CurrentHero();
    // The points are tested again here, as the flag given to the description dates from the tap.
    // This return raises no event; past it, the redraw and OnAbilityUpgrade follow even if the
    // button has no level to raise.
    if (button == nullptr || hero == nullptr || hero->UpgradeFreePoints() <= 0) return;
    // The ability tells the hero, which stores its level data.
    if (ILevel* level = button->LevelInfo()) {
        level->LevelUp();
        Console::Log("TalentTreePanelControl", "raised", button->NodeId(), "to", level->Level(), "points left",
                     hero->UpgradeFreePoints());
    }
    // All nodes are redrawn, not just the raised one, because connectors on other icons may depend
    // on its level.
    UpdateParametersButtons();
    UpdateCharcteristics();
    UpdateHeroInfo();
    if (TalentTreeAbilityParameterDescriptionControl* description = settings_.parameterDescription.Get())
        description->Hide();
    ActionExtension::SafeInvoke(OnAbilityUpgrade);
}

void TalentTreePanelControl::CloseDescription() {
    if (TalentTreeAbilityParameterDescriptionControl* description = settings_.parameterDescription.Get())
        description->Hide();
}

void TalentTreePanelControl::UpdateCharcteristics() {
    Hero* hero = CurrentHero();
    if (hero == nullptr) return;
    // The values are matched by position, so their order must stay agility, strength,
    // intelligence, damage, physical and magic resistance. Damage is formatted by FloatText, the
    // others by Whole.
    HeroStatsView::ShowCharacteristics(
        settings_, {TalentTreePanelWhole(hero->Agility()), TalentTreePanelWhole(hero->Strength()),
                    TalentTreePanelWhole(hero->Intelligence()), TextFormat::FloatText(hero->Damage()),
                    TalentTreePanelWhole(hero->PhysicsResist()), TalentTreePanelWhole(hero->MagicResist())});
    Console::Log("TalentTreePanelControl", ToString(hero->Type()), "agility", TalentTreePanelWhole(hero->Agility()),
                 "strength", TalentTreePanelWhole(hero->Strength()), "intelligence",
                 TalentTreePanelWhole(hero->Intelligence()), "damage", TextFormat::FloatText(hero->Damage()));
}

void TalentTreePanelControl::UpdateHeroInfo() {
    Hero* hero = CurrentHero();
    if (hero == nullptr) return;
    const int level = hero->Level();
    HeroStatsView::ShowTitle(settings_, level);
    const int experience = hero->Experience();
    const int toNext = hero->ExperienceToNextLevel(level);
    // The text shows the raw numbers while the bar is clamped: 40 of 160 reads 40/160 with the bar
    // at 0.25, and 180 of 160 reads 180/160 with a full bar. Health and mana work the same way.
    TalentTreePanelSetText(settings_.expValueLbl, std::to_string(experience) + "/" + std::to_string(toNext));
    TalentTreePanelSetBar(settings_.expPrg, experience, toNext);
    const int health = hero->Health();
    const int maxHealth = hero->MaxHealth();
    TalentTreePanelSetText(settings_.healthValueLbl, std::to_string(health) + "/" + std::to_string(maxHealth));
    TalentTreePanelSetBar(settings_.hpPrg, health, maxHealth);
    const int mana = hero->Mana();
    const int maxMana = hero->MaxMana();
    TalentTreePanelSetText(settings_.manaValueLbl, std::to_string(mana) + "/" + std::to_string(maxMana));
    TalentTreePanelSetBar(settings_.manaPrg, mana, maxMana);
    TalentTreePanelSetText(settings_.pointsLbl, " " + std::to_string(hero->UpgradeFreePoints()));
}

// The slots are set up from the hero's inventory and the bag before the redraw, which relies on
// that. Without a hero or a ThingsManager the matching setup is skipped, yet UpdateSlots still
// runs on both groups.
void TalentTreePanelControl::UpdateInventory(bool immediately) {
    InitInventorySlots();
    InitBagSlots();
    UpdateSlots(immediately);
}

void TalentTreePanelControl::InitInventorySlots() {
    Hero* hero = CurrentHero();
    if (hero == nullptr) return;
    HeroThingSlots::InitInventorySlots(settings_.inventorySlots, hero->Inventory().Slots());
}

void TalentTreePanelControl::InitBagSlots() {
    ThingsManager* things = ThingsManager::ExistingInstance();
    if (things == nullptr) return;
    // The callback holds a reference instead of a bare this, so a selection that arrives after the
    // panel is destroyed finds null and does nothing.
    const engine::Ref<TalentTreePanelControl> self(this);
    HeroThingSlots::InitBagSlots(settings_.bagSlots, things->Bag().SlotCount(),
                                 [self](const std::optional<std::string>& thingId) {
                                     if (TalentTreePanelControl* screen = self.Get())
                                         screen->SelectInInventoryAndBag(thingId);
                                 });
}

void TalentTreePanelControl::UpdateSlots(bool immediately) {
    HeroThingSlots::UpdateSlots(settings_.inventorySlots, immediately);
    HeroThingSlots::UpdateSlots(settings_.bagSlots, immediately);
}

std::vector<IThingSlot*> TalentTreePanelControl::InventorySlots() const {
    return HeroThingSlots::Slots(settings_.inventorySlots);
}

std::vector<IThingSlot*> TalentTreePanelControl::BagSlots() const { return HeroThingSlots::Slots(settings_.bagSlots); }

void TalentTreePanelControl::SelectInInventoryAndBag(const std::optional<std::string>& thingId) {
    const Hero* hero = CurrentHero();
    // The carrier is the live hero's type, or None without a hero. It is passed apart from the
    // selected type because the two come from different managers.
    const HeroType carrier = hero != nullptr ? hero->Type() : HeroType::None;
    const bool present = HeroThingSlots::Mark(settings_.inventorySlots, settings_.bagSlots, thingId,
                                              SelectHeroManager::SelectedHeroType(), carrier);
    if (TweensPlayer* shadow = settings_.shadowFilter.Get()) {
        if (present) {
            shadow->PlayForward();
        } else {
            shadow->PlayReverse();
        }
        // Follows the same result as the tween: the shade takes touches when Mark reports true and
        // lets them through as soon as it starts to play back.
        if (ui::Widget* hit = shadow->GetGameObject().GetComponent<ui::Widget>()) hit->SetColliderEnabled(present);
    }
}

}  // namespace tarnvale
