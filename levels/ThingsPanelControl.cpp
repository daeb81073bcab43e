/*
 * Fills the HUD's item buttons from the hero's bottle and scroll slots and keeps them in step with
 * the inventory. Init rebuilds everything: it burns the old bridges, gives each non-empty stack
 * the next button through a new ThingButtonBridge, restores a running lock and listens for the
 * next change. A click goes from the button through its bridge to ClickThingButton, which locks
 * the thing's id and has the bridge use the first thing. That use may bring on another Init while
 * the bridge is still on the call stack, so burnt bridges wait in retiredBridges_ until
 * OnLateUpdate frees them.
 */
#include "levels/ThingsPanelControl.h"

#include <string>

#include <nlohmann/json.hpp>

#include "foundation/flow/GameManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "items/Inventory.h"
#include "items/InventorySlot.h"
#include "items/InventoryType.h"
#include "items/ThingBase.h"
#include "items/ThingBottle.h"
#include "items/ThingWithCooldown.h"
#include "items/ThingsManager.h"
#include "levels/ThingButton.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "presentation/AudioManager.h"
#include "units/Hero.h"
#include "units/HeroManager.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(ThingsPanelControl::Settings, buttons)
TARNVALE_REGISTER_COMPONENT(ThingsPanelControl);

// ---- ThingButtonBridge -----------------------------------------------------------------

ThingsPanelControl::ThingButtonBridge::ThingButtonBridge(ThingsPanelControl& panel, Hero& owner,
                                                         const std::vector<ThingBase*>& things, ThingButton& button)
    : panel_(panel), owner_(&owner), thingButtonControl_(&button) {
    for (ThingBase* thing : things) things_.emplace_back(thing);
    // The lambda holds this bridge while the panel owns the listening, so Burn has to drop the
    // handle through the panel before the bridge is freed.
    clickHandle_ = panel_.Listen(button.OnClickButton, [this] { Click(); });
    ThingBase* first = FirstThing();
    if (ui::Button* body = button.Button(); body != nullptr && first != nullptr) body->SetIsEnabled(true);
    if (ui::Sprite* icon = button.Icon(); icon != nullptr && first != nullptr) icon->SetSpriteName(first->IconName());
    if (ui::Label* amount = button.Amount()) amount->SetText(std::to_string(Things().size()));
    button.Show();
}

// References that no longer resolve are left out, so the count can be lower than things_.size().
std::vector<ThingBase*> ThingsPanelControl::ThingButtonBridge::Things() const {
    std::vector<ThingBase*> alive;
    for (const engine::Ref<ThingBase>& held : things_) {
        if (ThingBase* thing = held.Get()) alive.push_back(thing);
    }
    return alive;
}

ThingBase* ThingsPanelControl::ThingButtonBridge::FirstThing() const {
    for (const engine::Ref<ThingBase>& held : things_) {
        if (ThingBase* thing = held.Get()) return thing;
    }
    return nullptr;
}

void ThingsPanelControl::ThingButtonBridge::Run() {
    ThingBase* first = FirstThing();
    Hero* owner = Owner();
    // Using the thing may change the inventory and so burn this bridge; the line after it touches
    // no member.
    if (first != nullptr && owner != nullptr) first->Run(*owner);
    AudioManager::PlayGUIsound(GuiSounds::Click);
}

void ThingsPanelControl::ThingButtonBridge::Click() { ActionExtension::SafeInvoke(OnClick, *this); }

void ThingsPanelControl::ThingButtonBridge::LockButton(float time) {
    if (ThingButton* button = ThingButtonControl()) button->LockButton(time);
}

void ThingsPanelControl::ThingButtonBridge::UnlockButton() {
    if (ThingButton* button = ThingButtonControl()) button->UnlockButton();
}

// Empties the bridge without freeing it, so a call still under way finds no thing to run and no
// button to lock.
void ThingsPanelControl::ThingButtonBridge::Burn() {
    panel_.Drop(clickHandle_);
    owner_ = nullptr;
    things_.clear();
    thingButtonControl_ = nullptr;
}

// ---- the panel --------------------------------------------------------------------------

bool ThingsPanelControl::IsHealing(const ThingBase& thing) {
    const std::string& id = thing.Id();
    // Our own ids read the other way round ("LifeBottle"), so the kind decides as well.
    const bool lifeBottle =
        dynamic_cast<const ThingBottle*>(&thing) != nullptr &&
        (id.find("BottleLife") != std::string::npos || dynamic_cast<const ThingBottleLife*>(&thing) != nullptr);
    const bool regeneration = id.find("BottleRegeneration") != std::string::npos ||
                              dynamic_cast<const ThingBottleRegeneration*>(&thing) != nullptr;
    return lifeBottle || regeneration;
}

void ThingsPanelControl::OnCreate() {
    Listen(HeroManager::OnHeroHealthChanged,
           [this](Hero& hero, int health, int maxHealth) { UpdateBlinkEffect(hero, health, maxHealth); });
    Listen(HeroManager::OnHeroKilled, [this](Hero& hero) { TurnOnBlinkEffect(hero); });
    Listen(HeroManager::OnHeroSpawned, [this](Hero& hero) { Init(hero); });
}

void ThingsPanelControl::OnStart() {
    // A hero spawned before OnCreate began listening is fetched here. If the spawn event was heard
    // as well, the second Init merely rebuilds the same buttons.
    if (Hero* hero = HeroManager::CurrentHero()) Init(*hero);
}

void ThingsPanelControl::OnLateUpdate() {
    if (!retiredBridges_.empty()) retiredBridges_.clear();
}

void ThingsPanelControl::OnDestroy() {
    // This moves the live bridges into retiredBridges_, so the clear has to come second.
    BurnBridges();
    retiredBridges_.clear();
}

void ThingsPanelControl::BurnBridges() {
    for (engine::ListenHandle& handle : bridgeHandles_) Drop(handle);
    bridgeHandles_.clear();
    for (std::unique_ptr<ThingButtonBridge>& bridge : currentBridges_) {
        bridge->Burn();
        retiredBridges_.push_back(std::move(bridge));
    }
    currentBridges_.clear();
}

void ThingsPanelControl::Init(Hero& owner) {
    BurnBridges();
    std::size_t next = 0;
    for (const InventorySlot& slot : owner.Inventory().Slots()) {
        if (!slot.SupportType(InventoryType::Bottles) && !slot.SupportType(InventoryType::Scrolls)) continue;
        if (next >= settings_.buttons.size()) break;
        const std::vector<ThingBase*> things = slot.Things();
        // Skipped before next moves on, so the buttons fill without gaps: stacks of 3, 0 and 2
        // things take buttons 0 and 1.
        if (things.empty()) continue;
        // The index advances even when the reference is missing; the following stack then takes
        // the following button, and the log has to name next - 1.
        ThingButton* button = settings_.buttons[next++].Get();
        if (button == nullptr) {
            Console::Error("ThingsPanelControl", "Init()", GetGameObject().Name(), "button", next - 1,
                           "is missing; stack", things.front()->Id(), "is not shown");
            continue;
        }
        // Refers to the bridge itself and not to its unique_ptr in the vector, so it stays valid
        // when currentBridges_ grows.
        auto& bridge =
            *currentBridges_.emplace_back(std::make_unique<ThingButtonBridge>(*this, owner, things, *button));
        bridgeHandles_.push_back(
            Listen(bridge.OnClick, [this](ThingButtonBridge& tapped) { ClickThingButton(tapped); }));
        // Without a things manager no lock was ever kept.
        const ThingsManager* manager = ThingsManager::ExistingInstance();
        // Bridges are rebuilt on each change, so the lock is looked up by id in the manager: a
        // thing with 4 seconds left resumes its countdown at 4.
        const ThingsManager::LockedThing* lock =
            manager != nullptr ? manager->GetLockedThing(things.front()->Id()) : nullptr;
        if (lock != nullptr) {
            bridge.LockButton(lock->RemainingTime());
        } else {
            // The button may still be locked for the stack it showed before.
            bridge.UnlockButton();
        }
    }
    // With five buttons and two stacks this clears buttons 2 to 4. Unlocking comes first, because
    // Hide leaves the progress showing on a locked button.
    for (std::size_t i = next; i < settings_.buttons.size(); ++i) {
        if (ThingButton* button = settings_.buttons[i].Get()) {
            button->UnlockButton();
            button->Hide();
        }
    }
    // Without the drop each Init would add another listener, and a former hero's changes would
    // still rebuild the panel.
    Drop(ownerHandle_);
    ownerHandle_ = Listen(owner.OnThingsChanged, [this](Hero& hero) { Init(hero); });
}

void ThingsPanelControl::ClickThingButton(ThingButtonBridge& bridge) {
    if (GameManager::IsGameOver()) return;
    Hero* owner = bridge.Owner();
    ThingBase* first = bridge.FirstThing();
    if (owner != nullptr && !owner->IsDeath() && first != nullptr) {
        if (const auto* consumable = dynamic_cast<const ThingWithCooldown*>(first)) {
            if (ThingsManager* manager = ThingsManager::Instance()) {
                // Locked before the use, so that a rebuild set off by Run already finds the lock,
                // and while consumable still points to a thing known to be there.
                manager->LockThing(consumable->Id(), consumable->Cooldown());
            }
        }
    }
    bridge.Run();
}

void ThingsPanelControl::UpdateBlinkEffect(GamePerson& /*hero*/, int health, int maxHealth) {
    // The guard rules out division by zero, and the casts keep the fraction: as integers, 3 / 10
    // would be 0. A share exactly equal to kLowHealthShare is not low.
    const bool low = maxHealth > 0 && static_cast<float>(health) / static_cast<float>(maxHealth) < kLowHealthShare;
    for (const std::unique_ptr<ThingButtonBridge>& bridge : currentBridges_) {
        ThingBase* first = bridge->FirstThing();
        ThingButton* button = bridge->ThingButtonControl();
        if (first == nullptr || button == nullptr) continue;
        // Switched only on a change, since another SwitchBlink(true) at each health event would
        // keep starting the swing over.
        if (IsHealing(*first)) {
            // Back at the threshold or above, the healing stacks calm down too.
            if (low != button->IsBlinking()) button->SwitchBlink(low);
        } else if (button->IsBlinking()) {
            button->SwitchBlink(false);
        }
    }
}

void ThingsPanelControl::TurnOnBlinkEffect(GamePerson& /*hero*/) {
    for (const std::unique_ptr<ThingButtonBridge>& bridge : currentBridges_) {
        // Runs when the hero is killed and stops the blink on each bridged button, whatever its
        // stack holds.
        if (ThingButton* button = bridge->ThingButtonControl()) button->SwitchBlink(false);
    }
}

void ThingsPanelControl::BlinkThing(std::string_view id, bool isOn) {
    for (const std::unique_ptr<ThingButtonBridge>& bridge : currentBridges_) {
        ThingBase* first = bridge->FirstThing();
        ThingButton* button = bridge->ThingButtonControl();
        // Stacks sharing the id all switch. The setting lasts only until the next health change,
        // when UpdateBlinkEffect judges each button afresh and calms those that do not heal.
        if (first != nullptr && button != nullptr && first->Id() == id) button->SwitchBlink(isOn);
    }
}

}  // namespace tarnvale
