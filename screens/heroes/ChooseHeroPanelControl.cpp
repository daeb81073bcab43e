/*
 * Runs the hero screen, where avatars choose the hero and an info page and an inventory page take
 * turns through SetPages. Init connects the listeners, and Show refreshes everything for the
 * selected hero. A tapped avatar leads through ClickHeroAvatar to InitForHero, which redraws
 * stats, abilities and slots. The selected hero lives in SelectHeroManager and the inventory in
 * ThingsManager, so both must be current before UpdateInfo reads them. Slots are first initialised
 * and then updated, and marking a thing in them drives the shadow overlay.
 */
#include "screens/heroes/ChooseHeroPanelControl.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "abilities/AbilitiesManager.h"
#include "abilities/AbilityBase.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "foundation/ui/PanelDepthToggle.h"
#include "items/Inventory.h"
#include "items/ThingsManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Widget.h"
#include "presentation/AudioManager.h"
#include "presentation/TweensPlayer.h"
#include "profile/LocalizationExtentions.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"
#include "screens/heroes/ChooseHeroAbilityItem.h"
#include "screens/heroes/ChooseHeroAvatar.h"
#include "screens/heroes/ChooseHeroTalentTreePanelControl.h"
#include "screens/heroes/HeroRenderCamera.h"
#include "screens/heroes/HeroThingSlots.h"
#include "screens/things/ChooseHeroBagSlot.h"
#include "screens/things/ChooseHeroInventorySlot.h"
#include "screens/things/DragAndDropControl.h"
#include "screens/things/ThingDescriptionControl.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(ChooseHeroPanelControl::Settings, PanelControl::Settings, backBtn, info, showInfoListener,
                              showInfoTween, showInfoSize, nameLbl, classLbl, descriptionLbl, levelLbl, experiencePrg,
                              experienceLbl, agilityLbl, strengthLbl, inteligenceLbl, damageLbl, physicResistLbl,
                              magicResistLbl, abilityItems, talentTree, inventory, scrollView, showInventoryListener,
                              showInventoryTween, showInventorySize, dragScrollListener, inventorySlots, bagSlots,
                              shadowFilter, shadow, thingDescription, heroAvatars, heroRotation, heroCamera, lockScreen)
TARNVALE_REGISTER_COMPONENT(ChooseHeroPanelControl);

namespace {

void ChooseHeroSetText(const engine::Ref<ui::Label>& label, const std::string& text) {
    if (ui::Label* shown = label.Get()) shown->SetText(text);
}

// A stat cut to a whole number toward zero.
std::string ChooseHeroWhole(float value) { return std::to_string(static_cast<long long>(value)); }

// The alpha is set to 1 whether the toggle goes on or off, so a page that is off is not left
// transparent for its next turn.
void ChooseHeroToggle(const engine::Ref<PanelDepthToggle>& toggle, bool on) {
    PanelDepthToggle* each = toggle.Get();
    if (each == nullptr) return;
    each->SetIsToggle(on);
    if (ui::Panel* panel = each->Panel()) panel->SetAlpha(1);
}

// Places the tweens without playing them. Each reset is named for the play that follows: ready for
// reverse means standing at the end, ready for forward means standing at the start.
void ChooseHeroSetAtEnd(const engine::Ref<TweensPlayer>& player, bool end) {
    TweensPlayer* each = player.Get();
    if (each == nullptr) return;
    if (end) {
        each->ResetForReversePlaying();
    } else {
        each->ResetForForwardPlaying();
    }
}

// To the end when `forward`, back to the start otherwise; at once or animated.
void ChooseHeroMove(const engine::Ref<TweensPlayer>& player, bool forward, bool immediately) {
    TweensPlayer* each = player.Get();
    if (each == nullptr) return;
    if (immediately) {
        ChooseHeroSetAtEnd(player, forward);
    } else if (forward) {
        each->PlayForward();
    } else {
        each->PlayReverse();
    }
}

// Switches just the widget's collider, so the object stays active while it stops taking touches. A
// listener whose object has no widget is left as it is.
void ChooseHeroHitArea(const engine::Ref<ui::EventListener>& listener, bool on) {
    if (ui::EventListener* each = listener.Get()) {
        if (ui::Widget* hit = each->GetGameObject().GetComponent<ui::Widget>()) hit->SetColliderEnabled(on);
    }
}

}  // namespace

// The base keeps its own copy of the shared part, so both calls are needed: settings_ alone would
// leave the base unconfigured.
void ChooseHeroPanelControl::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    settings_ = settings;
}

void ChooseHeroPanelControl::Init() {
    if (ui::EventListener* back = settings_.backBtn.Get())
        Listen(back->OnClick(), [this](engine::GameObject& touched) { Back(touched); });
    ChooseHeroToggle(settings_.info, true);
    // The false passed to ShowInfo here, and to ShowInventory below, means animated, not hidden.
    if (ui::EventListener* show = settings_.showInfoListener.Get())
        Listen(show->OnClick(), [this](engine::GameObject&) { ShowInfo(false); });
    // Together with the inventory calls further down this gives the same layout as SetPages(true,
    // true): info tweens at their end, inventory tweens at their start.
    ChooseHeroSetAtEnd(settings_.showInfoTween, true);
    ChooseHeroSetAtEnd(settings_.showInfoSize, true);
    for (const engine::Ref<ChooseHeroAbilityItem>& ref : settings_.abilityItems) {
        // Every item opens the same tree, and which ability was tapped is not passed on.
        if (ChooseHeroAbilityItem* item = ref.Get()) Listen(item->OnSelectAbility, [this] { ShowTalentTree(); });
    }
    if (ChooseHeroTalentTreePanelControl* tree = settings_.talentTree.Get()) {
        // Closing the tree undoes what ShowTalentTree did: the tree is hidden and the back button
        // returns. The info is read again in between, because abilities may have been upgraded in
        // the tree.
        Listen(tree->OnHidePanel, [this] {
            if (ChooseHeroTalentTreePanelControl* shown = settings_.talentTree.Get()) shown->Hide();
            UpdateInfo();
            if (ui::EventListener* back = settings_.backBtn.Get()) back->GetGameObject().SetActive(true);
        });
    }
    ChooseHeroToggle(settings_.inventory, false);
    ChooseHeroToggle(settings_.scrollView, false);
    if (ui::EventListener* show = settings_.showInventoryListener.Get())
        Listen(show->OnClick(), [this](engine::GameObject&) { ShowInventory(false); });
    if (ui::EventListener* drag = settings_.dragScrollListener.Get())
        Listen(drag->OnDragStart(), [this](engine::GameObject&) { HideDescription(); });
    ChooseHeroSetAtEnd(settings_.showInventoryTween, false);
    ChooseHeroSetAtEnd(settings_.showInventorySize, false);
    if (ThingDescriptionControl* description = settings_.thingDescription.Get()) description->InitSlotSource(this);
    UpdateSlots(true);
    for (const engine::Ref<ChooseHeroAvatar>& ref : settings_.heroAvatars) {
        ChooseHeroAvatar* avatar = ref.Get();
        if (avatar == nullptr) continue;
        // Until Show marks the avatars as shown, changes of selection are set at once instead of
        // animated.
        avatar->Hide();
        Listen(avatar->OnSelected, [this](HeroType hero) { ClickHeroAvatar(hero); });
    }
    if (ui::EventListener* rotation = settings_.heroRotation.Get())
        Listen(rotation->OnDrag(),
               [this](engine::GameObject& touched, engine::Vector2 delta) { RotateHero(touched, delta); });
    if (ui::EventListener* lock = settings_.lockScreen.Get())
        Listen(lock->OnClick(), [this](engine::GameObject& touched) { Back(touched); });
}

void ChooseHeroPanelControl::OnStart() {
    const HeroType selected = SelectHeroManager::SelectedHeroType();
    for (const engine::Ref<ChooseHeroAvatar>& ref : settings_.heroAvatars) {
        ChooseHeroAvatar* avatar = ref.Get();
        if (avatar == nullptr) continue;
        // The Select without an argument changes the look only. The overload that takes the
        // touched object would raise OnSelected and run the whole hero change from here.
        if (avatar->Type() == selected) {
            avatar->Select();
        } else {
            avatar->Deselect();
        }
    }
    InitInventorySlots();
    InitBagSlots();
    PanelControl::OnStart();
}

void ChooseHeroPanelControl::OnUpdate() {
    const ui::Widget* shadow = settings_.shadow.Get();
    TweensPlayer* filter = settings_.shadowFilter.Get();
    // Nothing is moved while the overlay is fully transparent.
    if (shadow == nullptr || filter == nullptr || !(shadow->Alpha() > 0)) return;
    // The overlay lies on the stage's floor whatever the page tweens did to it.
    engine::Transform& place = filter->GetGameObject().GetTransform();
    const engine::Vector3 at = place.Position();
    // Only the height is overwritten: a position of (3, 12, 5) becomes (3, 0, 5). It is repeated
    // each frame, because a running tween can move the overlay again.
    place.SetPosition({at.x, 0, at.z});
}

void ChooseHeroPanelControl::Show() {
    // Comes first, because the steps below read the selected hero from SelectHeroManager.
    if (SelectHeroManager* select = SelectHeroManager::Instance()) select->UpdateSelectedHero();
    ChooseHeroHitArea(settings_.heroRotation, true);
    HideDescription();
    for (const engine::Ref<ChooseHeroAvatar>& ref : settings_.heroAvatars) {
        // The avatars are marked as shown before InitForHero runs, so the deselections made there
        // are animated.
        if (ChooseHeroAvatar* avatar = ref.Get()) avatar->Show();
    }
    if (HeroRenderCamera* camera = settings_.heroCamera.Get()) camera->TurnOn();
    InitForHero(SelectHeroManager::SelectedHeroType());
    // InitForHero has already refreshed the slots, but in the animated form meant for a hero
    // change on the open screen. This call sets them at once for the opening.
    UpdateInventory(true);
    // The screen opens on the info page whatever page was left last, and the true also keeps the
    // bag sound silent.
    ShowInfo(true);
    PanelControl::Show();
}

void ChooseHeroPanelControl::Hide() {
    ChooseHeroHitArea(settings_.heroRotation, false);
    HideDescription();
    // Ends a drag before the slots it may involve are released below.
    DragAndDropControl::Relese();
    for (const engine::Ref<ChooseHeroAvatar>& ref : settings_.heroAvatars) {
        if (ChooseHeroAvatar* avatar = ref.Get()) avatar->Hide();
    }
    // Once released, the slots have to be filled again, which the next Show does through
    // UpdateInventory.
    HeroThingSlots::Release(settings_.inventorySlots);
    HeroThingSlots::Release(settings_.bagSlots);
    ChooseHeroSetAtEnd(settings_.shadowFilter, false);
    if (ui::Widget* shadow = settings_.shadow.Get()) shadow->SetColliderEnabled(false);
    if (ui::EventListener* lock = settings_.lockScreen.Get()) {
        if (ui::Widget* hit = lock->GetGameObject().GetComponent<ui::Widget>()) {
            // Losing both its collider and its alpha, the lock screen can neither be seen nor
            // catch touches after the screen has closed.
            hit->SetColliderEnabled(false);
            hit->SetAlpha(0);
        }
    }
    if (HeroRenderCamera* camera = settings_.heroCamera.Get()) camera->TurnOff();
    PanelControl::Hide();
}

void ChooseHeroPanelControl::HideDescription() {
    if (ThingDescriptionControl* description = settings_.thingDescription.Get()) description->Hide();
}

void ChooseHeroPanelControl::ClickHeroAvatar(HeroType selectHero) {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    // A tap on the hero already selected gets its click sound but causes no reload.
    if (selectHero == SelectHeroManager::SelectedHeroType()) return;
    PlayersManager* players = PlayersManager::ExistingInstance();
    SelectHeroManager* select = SelectHeroManager::Instance();
    if (players == nullptr || select == nullptr) return;  // the look-ups have logged it
    players->SetLastSelectHeroBeforeBonus(selectHero);
    // Has to precede InitForHero, because the refresh started there asks SelectHeroManager for the
    // hero.
    select->SelectHero(selectHero);
    Console::Log("ChooseHeroPanelControl", "selects", ToString(selectHero), "lastSelectHero",
                 ToString(players->LastSelectHero()), "lastSelectHero_menu",
                 ToString(players->LastSelectHeroBeforeBonus()));
    InitForHero(selectHero);
}

// The hero passed in must already be the selected one. The camera and the avatars use the
// argument, but UpdateInfo and the slots go by the managers, so a different value would mix two
// heroes on one screen.
void ChooseHeroPanelControl::InitForHero(HeroType selectHero) {
    if (HeroRenderCamera* camera = settings_.heroCamera.Get()) {
        camera->Reset();
        camera->UpdateAvatar(selectHero);
    }
    for (const engine::Ref<ChooseHeroAvatar>& ref : settings_.heroAvatars) {
        ChooseHeroAvatar* avatar = ref.Get();
        // The chosen avatar is skipped because it has already marked itself; deselecting it would
        // play its animation backwards.
        if (avatar != nullptr && avatar->Type() != selectHero) avatar->Deselect();
    }
    // The next use of the inventory builds the selected hero's from the profile.
    if (ThingsManager* things = ThingsManager::ExistingInstance()) things->SetInventory(nullptr);
    // Must follow the dropping of the inventory above: read any earlier, the stats would still be
    // those of the previous hero.
    UpdateInfo();
    UpdateInventory(false);
}

// The refs are resolved anew at each call and empty ones left out, so the result can be shorter
// than currentAbilities_ and its positions need not match those of the ability items.
std::vector<AbilityBase*> ChooseHeroPanelControl::CurrentAbilities() const {
    std::vector<AbilityBase*> alive;
    for (const engine::Ref<AbilityBase>& ref : currentAbilities_) {
        if (AbilityBase* ability = ref.Get()) alive.push_back(ability);
    }
    return alive;
}

// Each source is checked on its own, so if one is absent its labels keep their previous text while
// the others are still updated. The hero comes from SelectHeroManager, which must be current.
void ChooseHeroPanelControl::UpdateInfo() {
    const HeroType hero = SelectHeroManager::SelectedHeroType();
    const SelectHeroManager::HeroInfoContainer* entry = SelectHeroManager::SelectedHero();
    PlayersManager* players = PlayersManager::ExistingInstance();
    if (entry != nullptr) {
        ChooseHeroSetText(settings_.nameLbl, LocalizationExtentions::Localized(entry->HeroName()));
        ChooseHeroSetText(settings_.descriptionLbl, LocalizationExtentions::Localized(entry->Description()));
    }
    ChooseHeroSetText(settings_.classLbl,
                      LocalizationExtentions::Localized(SelectHeroManager::SelectedCharacterClassType()));
    if (players != nullptr) {
        const int level = players->GetHeroLevel(hero, false);
        ChooseHeroSetText(settings_.levelLbl, std::to_string(level));
        const int experience = players->GetHeroExperience(hero);
        // Read at the stored level; a need below 1 counts 1, so the bar stays in 0..1.
        const int toNext = players->GetHeroExperienceToNextHeroLevel(hero, level);
        // With 150 experience and a need of 200 the bar stands at 0.75. A need of 0 is raised to
        // 1, which avoids a division by zero, and the clamp then holds any surplus at 1.
        const float need = static_cast<float>(std::max(toNext, 1));
        if (ui::ProgressBar* bar = settings_.experiencePrg.Get())
            bar->SetValue(std::clamp(static_cast<float>(experience) / need, 0.0f, 1.0f));
        ChooseHeroSetText(settings_.experienceLbl,
                          TextFormat::AmountText(experience) + "/" + TextFormat::AmountText(toNext));
    }
    if (ThingsManager* things = ThingsManager::ExistingInstance()) {
        Inventory& inventory = things->Inventory();
        ChooseHeroSetText(settings_.agilityLbl, ChooseHeroWhole(inventory.Agility()));
        ChooseHeroSetText(settings_.strengthLbl, ChooseHeroWhole(inventory.Strength()));
        ChooseHeroSetText(settings_.inteligenceLbl, ChooseHeroWhole(inventory.Intelligence()));
        // The two parts are added before the fraction is cut: 10.6 and 0.7 show as 11, whereas
        // cutting each part first would give 10.
        ChooseHeroSetText(settings_.damageLbl, ChooseHeroWhole(inventory.Damage() + inventory.AdditionalDamage()));
        ChooseHeroSetText(settings_.physicResistLbl, TextFormat::FloatText(inventory.PhysicsResist()));
        ChooseHeroSetText(settings_.magicResistLbl, TextFormat::FloatText(inventory.MagicResist()));
        Console::Log("ChooseHeroPanelControl", ToString(hero), "agility", ChooseHeroWhole(inventory.Agility()),
                     "strength", ChooseHeroWhole(inventory.Strength()), "intelligence",
                     ChooseHeroWhole(inventory.Intelligence()), "damage",
                     ChooseHeroWhole(inventory.Damage() + inventory.AdditionalDamage()));
    }
    // Cleared ahead of the early return, so a hero without an entry leaves the list empty.
    // ShowTalentTree then opens nothing instead of showing the previous hero's abilities.
    currentAbilities_.clear();
    AbilitiesManager* abilities = AbilitiesManager::Instance();
    if (entry == nullptr || abilities == nullptr || players == nullptr) return;
    const std::vector<AbilityBase*> loaded = abilities->GetTemplatesAbilities(entry->AbilitiesKey());
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        AbilityBase* ability = loaded[i];
        if (ability == nullptr) continue;
        // Kept before an item is looked up, so an ability that finds no item on the page still
        // reaches the talent tree.
        currentAbilities_.emplace_back(ability);
        ability->InitForMenu(players->GetHeroAbility(hero, ability->Id(), false));
        // Abilities and items are paired by index. With five abilities and four items, the one at
        // index 4 finds no item, is logged and is skipped; the bounds check keeps the read inside
        // the list.
        ChooseHeroAbilityItem* item = i < settings_.abilityItems.size() ? settings_.abilityItems[i].Get() : nullptr;
        if (item == nullptr) {
            Console::Error("ChooseHeroPanelControl", "UpdateInfo()", "no ability item for", ability->Id(), "of",
                           ToString(hero), "; it is not shown");
            continue;
        }
        item->UpdateItem(hero, ability->IconName(), players->HeroAbilityIsUpgraded(hero, ability->Id()));
    }
}

// Refreshed before the page turns, so that changes made on the inventory page already show in the
// stats.
void ChooseHeroPanelControl::ShowInfo(bool immediately) {
    UpdateInfo();
    SetPages(true, immediately);
}

void ChooseHeroPanelControl::ShowInventory(bool immediately) { SetPages(false, immediately); }

// The one flag drives both pages in opposite directions, so they cannot both be on. A page change
// that happens at once is silent, while an animated one plays the sound of the bag opening or
// closing.
void ChooseHeroPanelControl::SetPages(bool infoPage, bool immediately) {
    infoPage_ = infoPage;
    if (!immediately) AudioManager::PlayGUIsound(infoPage ? GuiSounds::CloseBag : GuiSounds::OpenBag);
    HideDescription();
    ChooseHeroToggle(settings_.info, infoPage);
    ChooseHeroToggle(settings_.inventory, !infoPage);
    ChooseHeroToggle(settings_.scrollView, !infoPage);
    // The two Tween players jump to their place even when the change is animated; just the Size
    // players and the shadow are actually played.
    ChooseHeroSetAtEnd(settings_.showInfoTween, infoPage);
    ChooseHeroMove(settings_.showInfoSize, infoPage, immediately);
    ChooseHeroSetAtEnd(settings_.showInventoryTween, !infoPage);
    ChooseHeroMove(settings_.showInventorySize, !infoPage, immediately);
    // The shadow goes back to its start whichever page comes, so a mark made earlier does not
    // leave it over the new page.
    ChooseHeroMove(settings_.shadowFilter, false, immediately);
    // Both groups of slots are made available only along with the inventory page.
    HeroThingSlots::SetAvailable(settings_.inventorySlots, !infoPage);
    HeroThingSlots::SetAvailable(settings_.bagSlots, !infoPage);
    Console::Log("ChooseHeroPanelControl", "shows the", infoPage ? "info" : "inventory", "page");
}

// Initialising comes first, so the update that follows works on the slots of the current inventory
// and bag.
void ChooseHeroPanelControl::UpdateInventory(bool immediately) {
    InitInventorySlots();
    InitBagSlots();
    UpdateSlots(immediately);
}

void ChooseHeroPanelControl::InitInventorySlots() {
    ThingsManager* things = ThingsManager::ExistingInstance();
    // With no ThingsManager alive the slots keep what they had.
    if (things == nullptr) return;
    HeroThingSlots::InitInventorySlots(settings_.inventorySlots, things->Inventory().Slots());
}

void ChooseHeroPanelControl::InitBagSlots() {
    ThingsManager* things = ThingsManager::ExistingInstance();
    if (things == nullptr) return;
    // The slots may hold on to the callback, so it carries a Ref and not a bare pointer: when the
    // Ref no longer resolves to a screen, the selection is ignored.
    const engine::Ref<ChooseHeroPanelControl> self(this);
    HeroThingSlots::InitBagSlots(settings_.bagSlots, things->Bag().SlotCount(),
                                 [self](const std::optional<std::string>& thingId) {
                                     if (ChooseHeroPanelControl* screen = self.Get())
                                         screen->SelectInInventoryAndBag(thingId);
                                 });
}

void ChooseHeroPanelControl::UpdateSlots(bool immediately) {
    HeroThingSlots::UpdateSlots(settings_.inventorySlots, immediately);
    HeroThingSlots::UpdateSlots(settings_.bagSlots, immediately);
}

std::vector<IThingSlot*> ChooseHeroPanelControl::InventorySlots() const {
    return HeroThingSlots::Slots(settings_.inventorySlots);
}

std::vector<IThingSlot*> ChooseHeroPanelControl::BagSlots() const { return HeroThingSlots::Slots(settings_.bagSlots); }

void ChooseHeroPanelControl::SelectInInventoryAndBag(const std::optional<std::string>& thingId) {
    const HeroType hero = SelectHeroManager::SelectedHeroType();
    // One result decides both the shadow's tween and its collider. They have to change together,
    // or an unseen overlay would go on catching touches.
    const bool present = HeroThingSlots::Mark(settings_.inventorySlots, settings_.bagSlots, thingId, hero, hero);
    ChooseHeroMove(settings_.shadowFilter, present, false);
    if (ui::Widget* shadow = settings_.shadow.Get()) shadow->SetColliderEnabled(present);
}

void ChooseHeroPanelControl::RotateHero(engine::GameObject&, engine::Vector2 delta) {
    HeroRenderCamera* camera = settings_.heroCamera.Get();
    if (camera == nullptr) return;
    const float width = static_cast<float>(std::max(engine::Application::ScreenWidth(), 1));
    // Dragging across the full screen width makes one whole turn, whatever the resolution: on a
    // width of 1080 a delta of 270 gives -90 degrees. Vertical movement is ignored, and the lower
    // bound of 1 on the width rules out a division by zero.
    camera->Rotate(delta.x * -360.0f / width);
}

void ChooseHeroPanelControl::ShowTalentTree() {
    // Taken from what the last UpdateInfo stored, so the tree gets the same abilities as the page,
    // including any that had no item there.
    const std::vector<AbilityBase*> abilities = CurrentAbilities();
    if (abilities.empty()) return;
    if (ui::EventListener* back = settings_.backBtn.Get()) back->GetGameObject().SetActive(false);
    AudioManager::PlayGUIsound(GuiSounds::Click);
    ChooseHeroTalentTreePanelControl* tree = settings_.talentTree.Get();
    if (tree == nullptr) return;
    tree->Show(abilities);
    Console::Log("ChooseHeroPanelControl", "opens the talent tree of", ToString(SelectHeroManager::SelectedHeroType()),
                 "free points", tree->UpgradeFreePoints());
}

// Serves both the back button and a tap on the lock screen. It only asks the menu for the previous
// screen; nothing is hidden here, and Hide does the cleaning up when it is called.
void ChooseHeroPanelControl::Back(engine::GameObject&) {
    AudioManager::PlayGUIsound(GuiSounds::ClickBackward);
    if (MenuManager* menu = MenuManager::Instance()) menu->OnShowPrevious();
}

}  // namespace tarnvale
