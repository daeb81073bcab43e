/*
 * Binds the current hero's abilities to the button bar and passes clicks, locks, cooldowns and
 * mana changes between them. Init pairs each ability with a button through a Bridge; a tap goes
 * from the button to its bridge and on to AbilityClicked, which runs the ability. When an
 * ability's animation starts, its lock time is put on every bridge of the bar. Listeners capture
 * raw pointers to bridges, so BurnBridges drops them before the bridges are destroyed.
 * Subscriptions to the hero sit in a separate list that Init renews.
 */
#include "levels/AbilitiesPanelControl.h"

#include <algorithm>
#include <cstddef>

#include <nlohmann/json.hpp>

#include "abilities/AbilityBase.h"
#include "abilities/AbilityCooldownBase.h"
#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/ui/ProgressControl.h"
#include "levels/AbilityButton.h"
#include "levels/AbilityDescriptionPanelControl.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/AudioManager.h"
#include "units/Hero.h"
#include "units/HeroManager.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(AbilitiesPanelControl::Settings, buttons, points, description, targetInfoLbl)
TARNVALE_REGISTER_COMPONENT(AbilitiesPanelControl);

// ---- Bridge -----------------------------------------------------------------------------

AbilitiesPanelControl::Bridge::Bridge(AbilitiesPanelControl& panel, AbilityBase& ability, AbilityButton& button)
    : panel_(panel), ability_(&ability), button_(&button), lockProgress_(button.LockProgress()) {
    // The button may have served another hero before, so it takes the new icon and state, and a
    // bar left showing is hidden below. A cooldown that is still running brings the bar back
    // through OnRemainingTime.
    button.Init(ability);
    handles_.push_back(panel_.Listen(button.OnClicked, [this] { OnClick(); }));
    if (ProgressControl* progress = LockProgress()) progress->HideProgress();
    handles_.push_back(panel_.Listen(ability.OnAbilityLevelChanged, [this](AbilityBase& a) { OnLevelChange(a); }));
    handles_.push_back(panel_.Listen(ability.OnAbilitySelected, [this](AbilityBase& a) { OnSelect(a); }));
    handles_.push_back(panel_.Listen(ability.OnAbilityDeselected, [this](AbilityBase& a) { OnDeselect(a); }));
    // These two events exist only on abilities derived from AbilityCooldownBase; for the others
    // the bar shows the lock alone.
    if (auto* cooldown = dynamic_cast<AbilityCooldownBase*>(&ability)) {
        handles_.push_back(
            panel_.Listen(cooldown->OnAbilityCooldownEnded, [this](AbilityBase& a) { CooldownEnded(a); }));
        handles_.push_back(panel_.Listen(cooldown->OnAbilityCooldownRemainingTimeChange,
                                         [this](float time) { OnRemainingTime(time); }));
    }
}

// Turns a click into an attempt to run. A lock or the Wait state swallows the click silently;
// otherwise the sound plays and the hero halts before Run() is asked, so both happen even when the
// ability then refuses to start.
void AbilitiesPanelControl::Bridge::RunAbility() {
    AbilityBase* ability = Ability();
    if (ability == nullptr || isLock_ || ability->State() == AbilityState::Wait) return;
    AudioManager::PlayGUIsound(GuiSounds::Click);
    if (Hero* hero = HeroManager::CurrentHero()) hero->StopMovement();
    // Whether it starts is the ability's own decision (mana, cooldown, owner).
    if (ability->Run()) {
        Console::Log("AbilitiesPanelControl", "RunAbility()", "the hero uses", ability->Id());
    } else {
        Console::Log("AbilitiesPanelControl", "RunAbility()", ability->Id(), "does not start");
    }
}

void AbilitiesPanelControl::Bridge::LockTheAbility(float time) {
    AbilityBase* ability = Ability();
    if (ability == nullptr) return;
    // Written as a negation so that NaN, for which every comparison is false, is refused along
    // with zero and negative times.
    if (!(time > 0)) {
        // A timer without a positive time-out never runs out: the bar would stay locked.
        Console::Error("AbilitiesPanelControl", "LockTheAbility()", ability->Id(), "refused a lock of", time,
                       "seconds");
        return;
    }
    // A lock that arrives during another one reuses its timer and its listener: the timer is
    // started again with the new time, and UnlockAbility is not subscribed twice.
    Timer* timer = LockTimer();
    if (timer == nullptr) {
        TimerManager* timers = TimerManager::Instance();
        if (timers == nullptr) return;
        timer = &timers->GetTimer(ability->GetGameObject(), false);
        lockTimer_ = timer;
    }
    isLock_ = true;
    if (!panel_.IsListening(lockHandle_)) {
        lockHandle_ = panel_.Listen(timer->OnTimeOutTick, [this](Timer& ended) { UnlockAbility(ended); });
    }
    timer->StartTimer(time);
    if (ProgressControl* progress = LockProgress()) progress->ShowProgress(0);
}

// Runs from the timer's own time-out event. The timer is given up completely, so the next
// LockTheAbility fetches one and listens to it afresh.
void AbilitiesPanelControl::Bridge::UnlockAbility(Timer& timer) {
    isLock_ = false;
    panel_.Drop(lockHandle_);
    engine::Destroy(&timer);
    lockTimer_ = nullptr;
    const auto* cooldown = dynamic_cast<const AbilityCooldownBase*>(Ability());
    // Lock and cooldown share one bar. If a 1 s lock ends inside a 10 s cooldown, the bar stays up
    // and CooldownEnded hides it later.
    const bool coolingDown = cooldown != nullptr && cooldown->IsCoolingDown();
    if (ProgressControl* progress = LockProgress(); progress != nullptr && !coolingDown) progress->HideProgress();
}

// Binds the same pair again, which makes the button ask the ability anew whether it is open and
// has enough mana.
void AbilitiesPanelControl::Bridge::Update() {
    AbilityBase* ability = Ability();
    AbilityButton* button = Button();
    if (ability != nullptr && button != nullptr) button->Init(*ability);
}

void AbilitiesPanelControl::Bridge::Reset() {
    AbilityBase* ability = Ability();
    if (ability == nullptr) return;
    ability->Stop();
    ability->Reset();
}

// Cuts the bridge off from button, ability and timer; a second call does nothing. The handlers
// capture this bridge, so they must be gone before the panel destroys it, and a pending lock timer
// goes too so that it doesn't outlive its lock.
void AbilitiesPanelControl::Bridge::Burn() {
    if (burnt_) return;
    burnt_ = true;
    for (engine::ListenHandle& handle : handles_) panel_.Drop(handle);
    handles_.clear();
    panel_.Drop(lockHandle_);
    ability_ = nullptr;
    button_ = nullptr;
    if (Timer* timer = LockTimer()) engine::Destroy(timer);
    lockTimer_ = nullptr;
}

// The bridge doesn't run the ability here but hands itself to the panel, which also has to update
// the other abilities.
void AbilitiesPanelControl::Bridge::OnClick() { ActionExtension::SafeInvoke(OnClickedEvent, *this); }

void AbilitiesPanelControl::Bridge::OnSelect(AbilityBase& ability) {
    ActionExtension::SafeInvoke(OnSelectEvent, ability);
}

void AbilitiesPanelControl::Bridge::OnDeselect(AbilityBase& ability) {
    ActionExtension::SafeInvoke(OnDeselectEvent, ability);
}

void AbilitiesPanelControl::Bridge::OnLevelChange(AbilityBase& ability) {
    if (AbilityButton* button = Button()) button->UpgradeAbility(ability);
}

void AbilitiesPanelControl::Bridge::CooldownEnded(AbilityBase& /*ability*/) {
    if (ProgressControl* progress = LockProgress()) progress->HideProgress();
}

// Shows the cooldown's remaining time. ShowProgress is called only when the bar is off, so a bar
// already raised by a lock or an earlier tick is just updated.
void AbilitiesPanelControl::Bridge::OnRemainingTime(float time) {
    ProgressControl* progress = LockProgress();
    if (progress == nullptr) return;
    if (!progress->IsOn()) progress->ShowProgress(0);
    progress->UpdateTimer(ProgressControl::CountdownSeconds(time));
}

// ---- the bar ----------------------------------------------------------------------------

void AbilitiesPanelControl::OnCreate() {
    // Covers heroes that spawn after this point; OnStart picks up one that is already there.
    // Should both happen for the same hero, Init simply rebuilds the bindings.
    Listen(HeroManager::OnHeroSpawned, [this](Hero& hero) { Init(hero); });
}

void AbilitiesPanelControl::OnStart() {
    HideDescription();
    if (Hero* hero = HeroManager::CurrentHero()) Init(*hero);
    // The hold events belong to the buttons, not to a hero, so they are subscribed once here and
    // not in Init, which would add another listener at each rebinding.
    for (const engine::Ref<AbilityButton>& held : settings_.buttons) {
        AbilityButton* button = held.Get();
        if (button == nullptr) continue;
        Listen(button->OnClampedStarted, [this](AbilityButton& pressed) { OnClampButtonStarted(pressed); });
        Listen(button->OnClampedEnded, [this](AbilityButton& pressed) { OnClampButtonEnded(pressed); });
    }
    HideDescription();
}

void AbilitiesPanelControl::OnDestroy() {
    BurnBridges();
    StopAllRoutines();
}

void AbilitiesPanelControl::HideDescription() {
    if (AbilityDescriptionPanelControl* description = Description()) description->Hide();
}

// The panel's own subscriptions go first, as some of them capture the panel for events held inside
// a bridge; then each bridge drops its own, and only then are the bridges freed.
void AbilitiesPanelControl::BurnBridges() {
    for (engine::ListenHandle& handle : bridgeHandles_) Drop(handle);
    bridgeHandles_.clear();
    for (const std::unique_ptr<Bridge>& bridge : currentBridges_) bridge->Burn();
    currentBridges_.clear();
}

// Rebuilds the whole bar for the given hero. It may be called repeatedly, as the old bridges and
// hero subscriptions are released before new ones are stored.
void AbilitiesPanelControl::Init(Hero& owner) {
    std::vector<AbilityBase*> abilities;
    for (IAbility* held : owner.Abilities()) {
        auto* ability = dynamic_cast<AbilityBase*>(held);
        // Passive abilities have no button.
        if (ability != nullptr && ability->Type() != AttackTypeEnum::Default) abilities.push_back(ability);
    }
    if (engine::GameObject* hint = TargetInfoLbl()) hint->SetActive(false);
    BurnBridges();
    // The shorter list decides: 5 abilities and 4 buttons give 4 bridges, and the fifth ability
    // gets no button.
    const std::size_t count = std::min(abilities.size(), settings_.buttons.size());
    for (std::size_t i = 0; i < count; ++i) {
        AbilityButton* button = settings_.buttons[i].Get();
        if (button == nullptr) {
            Console::Error("AbilitiesPanelControl", "Init()", GetGameObject().Name(), "button", i,
                           "is missing; ability", abilities[i]->Id(), "gets none");
            // The ability is skipped, not moved to the next button, so the index keeps matching
            // abilities to buttons.
            continue;
        }
        AbilityBase& ability = *abilities[i];
        auto& bridge = *currentBridges_.emplace_back(std::make_unique<Bridge>(*this, ability, *button));
        bridgeHandles_.push_back(
            Listen(ability.OnAbilityAnimationStarted, [this](AbilityBase& started) { LockAbilityButtons(started); }));
        bridgeHandles_.push_back(
            Listen(ability.OnAbilitySelected, [this](AbilityBase& selected) { ShowTargetInfoLbl(selected); }));
        bridgeHandles_.push_back(
            Listen(ability.OnAbilityDeselected, [this](AbilityBase& deselected) { HideTargetInfoLbl(deselected); }));
        bridgeHandles_.push_back(Listen(bridge.OnClickedEvent, [this](Bridge& clicked) { AbilityClicked(clicked); }));
    }
    // Needs the complete list of bridges, since a button's place depends on how its ability
    // compares with the rest.
    UpdateOrder();
    // Dropped first, so a hero bound again is never followed twice.
    for (engine::ListenHandle& handle : ownerHandles_) Drop(handle);
    ownerHandles_.clear();
    ownerHandles_.push_back(Listen(owner.OnAbilitiesChanged, [this](Hero& hero) { AbilitiesChanged(hero); }));
    ownerHandles_.push_back(Listen(owner.OnManaChanged, [this](GamePerson& person, int current, int max) {
        CheckAmountMana(person, current, max);
    }));
    ownerHandles_.push_back(Listen(owner.OnDeath, [this](GamePerson& person) { ResetAbilities(person); }));
}

// Three-way comparison: negative puts x first, zero leaves the two as they are. Open abilities
// come before closed ones and are ordered by type, so open types 1 and 3 give -2 and type 1 leads.
// A missing ability counts as closed, and two closed ones compare equal.
int AbilitiesPanelControl::SortByTypeAndOpenFlag(const Bridge& x, const Bridge& y) {
    const AbilityBase* a = x.Ability();
    const AbilityBase* b = y.Ability();
    const bool xOpen = a != nullptr && a->IsOpen();
    const bool yOpen = b != nullptr && b->IsOpen();
    if (!xOpen) return yOpen ? 1 : 0;
    if (!yOpen) return -1;
    return static_cast<int>(a->Type()) - static_cast<int>(b->Type());
}

void AbilitiesPanelControl::UpdateOrder() {
    // The test below zero gives the strict ordering the sort requires. Being stable, the sort
    // keeps equal entries in their previous order, so buttons of closed abilities don't swap
    // places at each update.
    std::stable_sort(currentBridges_.begin(), currentBridges_.end(),
                     [](const std::unique_ptr<Bridge>& x, const std::unique_ptr<Bridge>& y) {
                         return SortByTypeAndOpenFlag(*x, *y) < 0;
                     });
    // Buttons are moved to the points in sorted order. With more bridges than points, the buttons
    // at the end keep their present parent.
    const std::size_t count = std::min(currentBridges_.size(), settings_.points.size());
    for (std::size_t i = 0; i < count; ++i) {
        engine::Transform* point = settings_.points[i].Get();
        AbilityButton* button = currentBridges_[i]->Button();
        if (point == nullptr || button == nullptr) continue;
        button->SetParent(point);
        button->ResetLocal();
    }
}

// The started ability sets one time for the whole bar, its own button included: a LockTime() of
// 1.5 locks each bridge for 1.5 s. A time of zero or less is refused by each bridge and leaves its
// lock state unchanged.
void AbilitiesPanelControl::LockAbilityButtons(AbilityBase& ability) {
    const float time = ability.LockTime();
    for (const std::unique_ptr<Bridge>& bridge : currentBridges_) bridge->LockTheAbility(time);
}

// The clicked ability gets its attempt first. The others are updated whether or not it started,
// even when a lock swallowed the click.
void AbilitiesPanelControl::AbilityClicked(Bridge& bridge) {
    bridge.RunAbility();
    // Any other ability waiting for its target tap gives up now.
    for (const std::unique_ptr<Bridge>& other : currentBridges_) {
        if (other.get() == &bridge) continue;
        if (AbilityBase* ability = other->Ability()) ability->UpdateState();
    }
}

void AbilitiesPanelControl::ShowTargetInfoLbl(AbilityBase& /*ability*/) {
    if (engine::GameObject* hint = TargetInfoLbl()) hint->SetActive(true);
}

void AbilitiesPanelControl::HideTargetInfoLbl(AbilityBase& /*ability*/) {
    if (engine::GameObject* hint = TargetInfoLbl()) hint->SetActive(false);
}

// Only the order is renewed, for example when a newly opened ability moves ahead of closed ones.
// Bridges are neither added nor removed here; that takes Init.
void AbilitiesPanelControl::AbilitiesChanged(Hero& owner) {
    if (!owner.IsDeath()) UpdateOrder();
}

// The reported amounts are ignored because each ability answers for its own cost when its button
// is bound again.
void AbilitiesPanelControl::CheckAmountMana(GamePerson& /*person*/, int /*current*/, int /*max*/) {
    for (const std::unique_ptr<Bridge>& bridge : currentBridges_) bridge->Update();
}

// On the hero's death the abilities are stopped and reset but the bridges stay. The hint is hidden
// directly, without relying on a deselect event.
void AbilitiesPanelControl::ResetAbilities(GamePerson& /*person*/) {
    for (const std::unique_ptr<Bridge>& bridge : currentBridges_) bridge->Reset();
    if (engine::GameObject* hint = TargetInfoLbl()) hint->SetActive(false);
}

// Reads the ability from the button itself, so no search through the bridges is needed. The panel
// is placed before it is shown.
void AbilitiesPanelControl::OnClampButtonStarted(AbilityButton& button) {
    AbilityBase* ability = button.CurrentAbility();
    AbilityDescriptionPanelControl* description = Description();
    if (ability == nullptr || description == nullptr) return;
    description->SetLocalPosition(button.LocalPosition());
    description->ShowDescription(*ability);
}

void AbilitiesPanelControl::OnClampButtonEnded(AbilityButton& /*button*/) { HideDescription(); }

}  // namespace tarnvale
