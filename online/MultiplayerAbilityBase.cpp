/*
 * Runs the life of an ability: payment, a timed effect on the owner side, then a cooldown, plus a
 * separately timed opponent side with no cost or cooldown. A derived kind puts its effects on and
 * calls StartOwnerSide or StartOpponentSide; the side's timer later calls the matching Deactivate
 * method, which lets the kind clean up first. The owner's end starts the cooldown timer, whose
 * ticks and time-out are passed on as events for the HUD. The three timers are made on demand and
 * held by reference, so each use checks whether its timer still exists.
 */
#include "online/MultiplayerAbilityBase.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/GamePlayEffectsManager.h"
#include "profile/LocalizationExtentions.h"
#include "units/EnemyManager.h"
#include "units/GamePerson.h"
#include "units/Hero.h"
#include "units/HeroManager.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(MultiplayerAbilityBase::Settings, id, abilityName, abilityDescription, abilityShortInfo,
                     abilityIconName, manaCost, lifeTime, coolDownTime)

void MultiplayerAbilityBase::ConfigureAbility(const Settings& settings) {
    // A default-constructed Settings supplies the fallback numbers, so they are written down only
    // in the struct.
    const Settings defaults;
    settings_ = settings;
    // Zero is accepted and makes the ability free; a cost of -5 would be replaced by 300.
    if (settings.manaCost < 0) {
        Console::Error("MultiplayerAbilityBase", "Configure()", settings.id, "mana cost", settings.manaCost,
                       "is below 0; the default", defaults.manaCost, "is kept");
        settings_.manaCost = defaults.manaCost;
    }
    // Testing for a good value and negating it also catches NaN and infinity, which a plain
    // comparison with zero could let through.
    if (!(std::isfinite(settings.lifeTime) && settings.lifeTime > 0.0f)) {
        Console::Error("MultiplayerAbilityBase", "Configure()", settings.id, "life time", settings.lifeTime,
                       "is not a positive time; the default", defaults.lifeTime, "is kept");
        settings_.lifeTime = defaults.lifeTime;
    }
    if (!(std::isfinite(settings.coolDownTime) && settings.coolDownTime > 0.0f)) {
        Console::Error("MultiplayerAbilityBase", "Configure()", settings.id, "cooldown", settings.coolDownTime,
                       "is not a positive time; the default", defaults.coolDownTime, "is kept");
        settings_.coolDownTime = defaults.coolDownTime;
    }
}

std::string MultiplayerAbilityBase::Name() const { return LocalizationExtentions::Localized(settings_.abilityName); }

std::string MultiplayerAbilityBase::Description() const {
    return LocalizationExtentions::Localized(settings_.abilityDescription);
}

std::string MultiplayerAbilityBase::ShortInfo() const {
    return LocalizationExtentions::Localized(settings_.abilityShortInfo);
}

bool MultiplayerAbilityBase::EnoughMana() const {
    Hero* hero = HeroManager::CurrentHero();
    // Having exactly the cost is enough: 300 mana pays for 300. Without a current hero the answer
    // is false, even for a free ability.
    return hero != nullptr && hero->Mana() >= ManaCost();
}

bool MultiplayerAbilityBase::CanActive() const {
    const Timer* cooldown = cooldownTimer_.Get();
    // A cooldown timer that was never made counts as no cooldown, so the first use is not blocked.
    // IsActive is answered by the kind; the base returns true and so blocks any use.
    return !IsActive() && EnoughMana() && !(cooldown != nullptr && cooldown->IsStarted());
}

// Ends both sides but leaves a cooldown that is already running untouched.
void MultiplayerAbilityBase::Stop() {
    StopOwnerEffect();
    StopOpponentEffect();
}

// Bound to the cooldown's time-out. The timer is stopped and reset before the event goes out, so a
// listener that asks CanActive is not held back by it.
void MultiplayerAbilityBase::StopCooldown(Timer& timer) {
    timer.StopTimer();
    timer.ResetTimer();
    OwnerCooldownEnded();
}

// Ends the side early. Unlike DeactivateOwnerEffect it skips the kind's ending hook and starts no
// cooldown, and the deactivated event goes out even if no timer was ever made.
void MultiplayerAbilityBase::StopOwnerEffect() {
    if (Timer* timer = ownerEffectTimer_.Get()) {
        timer->StopTimer();
        timer->ResetTimer();
    }
    OwnerEffectDeactivated();
}

void MultiplayerAbilityBase::StopOpponentEffect() {
    if (Timer* timer = opponentEffectTimer_.Get()) {
        timer->StopTimer();
        timer->ResetTimer();
    }
    OpponentEffectDeactivated();
}

// Returns the timer already held in the given reference, or gets one from the manager and stores
// it there. Callers must handle null, which means the scene has no timer manager.
Timer* MultiplayerAbilityBase::MakeTimer(engine::Ref<Timer>& kept) {
    if (Timer* made = kept.Get()) return made;
    TimerManager* timers = TimerManager::ExistingInstance();
    if (timers == nullptr) {
        Console::Error("MultiplayerAbilityBase", "Timer", Id(), "no timer manager in the scene");
        return nullptr;
    }
    Timer& timer = timers->GetTimer(GetGameObject(), false);
    kept = &timer;
    return &timer;
}

Timer* MultiplayerAbilityBase::CooldownTimer() {
    // A live timer already carries its three bindings, so returning here keeps them from being
    // added twice.
    if (Timer* made = cooldownTimer_.Get()) return made;
    Timer* timer = MakeTimer(cooldownTimer_);
    if (timer == nullptr) return nullptr;
    // A remade timer replaces the bindings of the one destroyed.
    Drop(cooldownTimeOut_);
    Drop(cooldownProgress_);
    Drop(cooldownRemaining_);
    // The callbacks hold a reference instead of a bare pointer, so a tick that arrives after the
    // ability is gone finds null and does nothing.
    engine::Ref<MultiplayerAbilityBase> self(this);
    cooldownTimeOut_ = Listen(timer->OnTimeOutTick, [self](Timer& ended) {
        if (MultiplayerAbilityBase* ability = self.Get()) ability->StopCooldown(ended);
    });
    cooldownProgress_ = Listen(timer->OnTimeOutTickProgress, [self](float progress) {
        if (MultiplayerAbilityBase* ability = self.Get()) ability->OwnerCooldownProgress(progress);
    });
    cooldownRemaining_ = Listen(timer->OnTimeOutTickRemainingTime, [self](float seconds) {
        if (MultiplayerAbilityBase* ability = self.Get()) ability->OwnerRemainingTime(seconds);
    });
    return timer;
}

Timer* MultiplayerAbilityBase::OwnerEffectTimer() { return MakeTimer(ownerEffectTimer_); }

Timer* MultiplayerAbilityBase::OpponentEffectTimer() { return MakeTimer(opponentEffectTimer_); }

bool MultiplayerAbilityBase::IsOwnerEffectRunning() const {
    const Timer* timer = ownerEffectTimer_.Get();
    return timer != nullptr && timer->IsStarted();
}

bool MultiplayerAbilityBase::IsOpponentEffectRunning() const {
    const Timer* timer = opponentEffectTimer_.Get();
    return timer != nullptr && timer->IsStarted();
}

float MultiplayerAbilityBase::OwnerEffectRemaining() const {
    const Timer* timer = ownerEffectTimer_.Get();
    // With a lifetime of 10 and 4 seconds accumulated, 6 are left; an overshoot to 10.2 is clamped
    // to 0. Without a timer nothing has elapsed, so the full lifetime is returned.
    return std::max(0.0f, LifeTime() - (timer != nullptr ? timer->TimeOutAccumulator() : 0.0f));
}

float MultiplayerAbilityBase::OpponentEffectRemaining() const {
    const Timer* timer = opponentEffectTimer_.Get();
    return std::max(0.0f, LifeTime() - (timer != nullptr ? timer->TimeOutAccumulator() : 0.0f));
}

// The one place where mana is taken. All tests come before the debit, so a refused use costs
// nothing.
void MultiplayerAbilityBase::PayAndActivateOwnerEffect() {
    if (!CanActive()) return;
    Hero* hero = HeroManager::CurrentHero();
    if (hero == nullptr) return;
    hero->DebitMana(ManaCost());
    ActivateOwnerEffect();
}

void MultiplayerAbilityBase::StartOwnerSide() {
    Timer* timer = OwnerEffectTimer();
    if (timer == nullptr) return;
    // The old binding goes before the new one is made; otherwise a side started again would run
    // its end twice on one time-out.
    Drop(ownerEffectTimeOut_);
    timer->StartTimer(LifeTime());
    engine::Ref<MultiplayerAbilityBase> self(this);
    ownerEffectTimeOut_ = Listen(timer->OnTimeOutTick, [self](Timer&) {
        if (MultiplayerAbilityBase* ability = self.Get()) ability->DeactivateOwnerEffect();
    });
    // Sent last, so listeners find the timer started and its end already bound.
    OwnerEffectActivated();
}

void MultiplayerAbilityBase::StartOpponentSide() {
    Timer* timer = OpponentEffectTimer();
    if (timer == nullptr) return;
    Drop(opponentEffectTimeOut_);
    timer->StartTimer(LifeTime());
    engine::Ref<MultiplayerAbilityBase> self(this);
    opponentEffectTimeOut_ = Listen(timer->OnTimeOutTick, [self](Timer&) {
        if (MultiplayerAbilityBase* ability = self.Get()) ability->DeactivateOpponentEffect();
    });
    OpponentEffectActivated();
}

// The natural end of the owner side, reached through the timer's time-out. The order matters: the
// kind's hook, the timer reset, the deactivated event, and only then the cooldown.
void MultiplayerAbilityBase::DeactivateOwnerEffect() {
    // Runs before the timer is touched, so the kind can still read the side's timer while it
    // removes its effects.
    OwnerEffectEnding();
    Drop(ownerEffectTimeOut_);
    if (Timer* timer = ownerEffectTimer_.Get()) {
        timer->StopTimer();
        timer->ResetTimer();
    }
    OwnerEffectDeactivated();
    // Counted from the end of the effect, not from the use: with a lifetime of 10 and a cooldown
    // of 20, the ability is ready about 30 seconds after the tap.
    if (Timer* cooldown = CooldownTimer()) cooldown->StartTimer(CoolDownTime());
    OwnerCooldownStarted();
}

// Mirrors the owner's end, but no cooldown follows.
void MultiplayerAbilityBase::DeactivateOpponentEffect() {
    OpponentEffectEnding();
    Drop(opponentEffectTimeOut_);
    if (Timer* timer = opponentEffectTimer_.Get()) {
        timer->StopTimer();
        timer->ResetTimer();
    }
    OpponentEffectDeactivated();
}

void MultiplayerAbilityBase::PlayMark(GamePlayEffectType type, const engine::Vector3& localPosition, GamePerson& on,
                                      bool underInfoBar, float lifeTime) {
    GamePlayEffectsManager* effects = GamePlayEffectsManager::ExistingInstance();
    if (effects == nullptr) return;
    engine::Transform* pivot = underInfoBar ? on.InfoBarPivot() : nullptr;
    // A unit without an info-bar pivot carries the mark itself, not the world origin.
    engine::Transform& parent = pivot != nullptr ? *pivot : on.GetTransform();
    (void)effects->PlayEffect(localPosition, type, &parent, lifeTime, &on);
}

void MultiplayerAbilityBase::ListenEnemySpawned(engine::ListenHandle& handle,
                                                std::function<void(MultiplayerAbilityBase&, Enemy&)> handler) {
    // The handle is the caller's, one for each subscription; dropping what it held first replaces
    // the old listener.
    Drop(handle);
    engine::Ref<MultiplayerAbilityBase> self(this);
    // The handler is moved into the callback and lives as long as the subscription does.
    handle = Listen(EnemyManager::OnEnemySpawned, [self, handler = std::move(handler)](Enemy& enemy) {
        if (MultiplayerAbilityBase* ability = self.Get()) handler(*ability, enemy);
    });
}

std::vector<engine::Ref<GamePerson>> MultiplayerAbilityBase::EnemiesNow() {
    const EnemyManager* enemies = EnemyManager::ExistingInstance();
    // No enemy manager is treated as no enemies, so callers can loop over the result without a
    // test.
    if (enemies == nullptr) return {};
    return enemies->EnemiesInGame();
}

// This and the methods below only raise their events. They change no timer or state, so calling
// one directly tells listeners of a change without making it.
void MultiplayerAbilityBase::OwnerEffectActivated() {
    (void)ActionExtension::SafeInvoke(OnOwnerEffectActivated, *this);
}

void MultiplayerAbilityBase::OwnerEffectDeactivated() {
    (void)ActionExtension::SafeInvoke(OnOwnerEffectDeactivated, *this);
}

void MultiplayerAbilityBase::OpponentEffectActivated() {
    (void)ActionExtension::SafeInvoke(OnOpponentEffectActivated, *this);
}

void MultiplayerAbilityBase::OpponentEffectDeactivated() {
    (void)ActionExtension::SafeInvoke(OnOpponentEffectDeactivated, *this);
}

void MultiplayerAbilityBase::OwnerCooldownStarted() {
    (void)ActionExtension::SafeInvoke(OnOwnerAbilityCooldownStarted, *this);
}

void MultiplayerAbilityBase::OwnerCooldownEnded() {
    (void)ActionExtension::SafeInvoke(OnOwnerAbilityCooldownEnded, *this);
}

void MultiplayerAbilityBase::OwnerCooldownProgress(float progress) {
    (void)ActionExtension::SafeInvoke(OnOwnerAbilityCooldownProgressChange, progress);
}

void MultiplayerAbilityBase::OwnerRemainingTime(float seconds) {
    (void)ActionExtension::SafeInvoke(OnOwnerAbilityCooldownRemainingTimeChange, seconds);
}

void MultiplayerAbilityBase::OpponentCooldownStarted() {
    (void)ActionExtension::SafeInvoke(OnOpponentAbilityCooldownStarted, *this);
}

void MultiplayerAbilityBase::OpponentCooldownEnded() {
    (void)ActionExtension::SafeInvoke(OnOpponentAbilityCooldownEnded, *this);
}

void MultiplayerAbilityBase::OpponentCooldownProgress(float progress) {
    (void)ActionExtension::SafeInvoke(OnOpponentAbilityCooldownProgressChange, progress);
}

void MultiplayerAbilityBase::OpponentRemainingTime(float seconds) {
    (void)ActionExtension::SafeInvoke(OnOpponentAbilityCooldownRemainingTimeChange, seconds);
}

}  // namespace tarnvale
