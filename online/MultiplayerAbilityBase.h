#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "abilities/IInfo.h"
#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "units/GamePlayEffectType.h"

namespace tarnvale {

class Enemy;
class GamePerson;
class Hero;
class Timer;

// One of the player's multiplayer abilities in the player-against-player
// mode. A use costs the hero mana and puts the owner side on this player's
// battle for `lifeTime`; the mode sends it to the server, and the other
// player's game runs the opponent side for as long. When the owner side ends
// the ability cools down for `coolDownTime`. All three times are game time.
class MultiplayerAbilityBase : public CachedComponent, public IInfo {
public:
    struct Settings {
        std::string id;
        std::string abilityName;
        std::string abilityDescription;
        std::string abilityShortInfo;
        std::string abilityIconName;
        std::int32_t manaCost = 300;
        float lifeTime = 10.0f;
        float coolDownTime = 20.0f;
    };

    engine::Event<void(MultiplayerAbilityBase&)> OnOwnerEffectActivated;
    engine::Event<void(MultiplayerAbilityBase&)> OnOwnerEffectDeactivated;
    engine::Event<void(MultiplayerAbilityBase&)> OnOpponentEffectActivated;
    engine::Event<void(MultiplayerAbilityBase&)> OnOpponentEffectDeactivated;
    engine::Event<void(MultiplayerAbilityBase&)> OnOwnerAbilityCooldownEnded;
    engine::Event<void(MultiplayerAbilityBase&)> OnOwnerAbilityCooldownStarted;
    // The opponent side has no cooldown: these four are never raised.
    engine::Event<void(MultiplayerAbilityBase&)> OnOpponentAbilityCooldownEnded;
    engine::Event<void(MultiplayerAbilityBase&)> OnOpponentAbilityCooldownStarted;
    engine::Event<void(float)> OnOwnerAbilityCooldownProgressChange;
    engine::Event<void(float)> OnOwnerAbilityCooldownRemainingTimeChange;
    engine::Event<void(float)> OnOpponentAbilityCooldownProgressChange;
    engine::Event<void(float)> OnOpponentAbilityCooldownRemainingTimeChange;

    const std::string& Id() const { return settings_.id; }
    std::string Name() const override;
    std::string Description() const override;
    std::string ShortInfo() const override;
    std::string IconName() const override { return settings_.abilityIconName; }
    // The base is never usable: each kind answers whether its owner side runs.
    [[nodiscard]] virtual bool IsActive() const { return true; }
    std::int32_t ManaCost() const { return settings_.manaCost; }
    [[nodiscard]] bool EnoughMana() const;
    [[nodiscard]] bool CanActive() const;
    float LifeTime() const { return settings_.lifeTime; }
    float CoolDownTime() const { return settings_.coolDownTime; }

    // The player's own use: pays and starts the owner side when it can,
    // otherwise nothing.
    virtual void OwnerRun() = 0;
    // The other player used it: the opponent side starts at once, with no test.
    virtual void OpponentRun() = 0;

    void Stop();
    void StopCooldown(Timer& timer);
    void StopOwnerEffect();
    void StopOpponentEffect();

    // Each made on first use in game time, on this object; nullptr without a
    // timer manager in the scene. A timer the engine destroyed is made again.
    Timer* CooldownTimer();
    Timer* OwnerEffectTimer();
    Timer* OpponentEffectTimer();

    void OwnerEffectActivated();
    void OwnerEffectDeactivated();
    void OpponentEffectActivated();
    void OpponentEffectDeactivated();
    void OwnerCooldownStarted();
    void OwnerCooldownEnded();
    void OwnerCooldownProgress(float progress);
    void OwnerRemainingTime(float seconds);
    void OpponentCooldownStarted();
    void OpponentCooldownEnded();
    void OpponentCooldownProgress(float progress);
    void OpponentRemainingTime(float seconds);

protected:
    // Out-of-range numbers are logged and keep their defaults.
    void ConfigureAbility(const Settings& settings);

    [[nodiscard]] bool IsOwnerEffectRunning() const;
    [[nodiscard]] bool IsOpponentEffectRunning() const;
    // Game time the running side has lasted so far, and what is left of it.
    float OwnerEffectRemaining() const;
    float OpponentEffectRemaining() const;

    // The common frame of a use: when CanActive holds, the cost is taken from
    // the current hero and the kind's owner side is activated.
    void PayAndActivateOwnerEffect();
    virtual void ActivateOwnerEffect() = 0;
    virtual void ActivateOpponentEffect() = 0;

    // After a kind's side has put its effects on: the side's timer starts
    // with the lifetime, its time-out bound to the side's end, and the
    // side's activated event goes out.
    void StartOwnerSide();
    void StartOpponentSide();
    // The ends, bound to the side timers' time-outs: the kind's hook first,
    // then the timer stops, the deactivated event goes out and, for the
    // owner side, the cooldown starts.
    void DeactivateOwnerEffect();
    void DeactivateOpponentEffect();
    virtual void OwnerEffectEnding() {}
    virtual void OpponentEffectEnding() {}

    // Plays a mark under `on`'s transform (or its info-bar pivot) for
    // `lifeTime`; nothing on a level without the gameplay effects manager.
    static void PlayMark(GamePlayEffectType type, const engine::Vector3& localPosition, GamePerson& on,
                         bool underInfoBar, float lifeTime);
    // The living enemies of this game, as they stand now.
    static std::vector<engine::Ref<GamePerson>> EnemiesNow();
    // Hands every enemy spawned from now on to the kind's handler until
    // `handle` is dropped; a side started again listens once, not twice.
    template <class Kind>
    void ListenEnemySpawned(engine::ListenHandle& handle, void (Kind::*handler)(Enemy&)) {
        ListenEnemySpawned(handle, [handler](MultiplayerAbilityBase& ability, Enemy& enemy) {
            (static_cast<Kind&>(ability).*handler)(enemy);
        });
    }
    void ListenEnemySpawned(engine::ListenHandle& handle, std::function<void(MultiplayerAbilityBase&, Enemy&)> handler);

private:
    Timer* MakeTimer(engine::Ref<Timer>& kept);

    Settings settings_;
    engine::Ref<Timer> cooldownTimer_;
    engine::Ref<Timer> ownerEffectTimer_;
    engine::Ref<Timer> opponentEffectTimer_;
    engine::ListenHandle cooldownTimeOut_;
    engine::ListenHandle cooldownProgress_;
    engine::ListenHandle cooldownRemaining_;
    engine::ListenHandle ownerEffectTimeOut_;
    engine::ListenHandle opponentEffectTimeOut_;
};

void to_json(nlohmann::json& j, const MultiplayerAbilityBase::Settings& settings);
void from_json(const nlohmann::json& j, MultiplayerAbilityBase::Settings& settings);

}  // namespace tarnvale
