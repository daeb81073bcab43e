#pragma once

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class Hero;

// Plays the particles of a hero's three abilities at their effect moments
// in the clips, and shows the passive ability's object once it is learned.
// Each system may be absent.
class HeroParticalEffect : public CachedComponent {
public:
    struct Settings {
        engine::Ref<engine::GameObject> passibeAbility;
        engine::Ref<engine::ParticleEmitter> firstAbility;
        engine::Ref<engine::ParticleEmitter> secondAbility;
        engine::Ref<engine::ParticleEmitter> thirdAbility;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // The hero on the same object, looked up on first use.
    Hero* Owner();

    // Switches the passive object on once the hero holds a learned passive;
    // it is never switched off again.
    virtual void AbilitiesChanged(Hero& hero);
    virtual void ActivateFirstAbility() { Play(settings_.firstAbility); }
    virtual void ActivateSecondAbility() { Play(settings_.secondAbility); }
    virtual void ActivateThirdAbility() { Play(settings_.thirdAbility); }

protected:
    void OnStart() override;

    engine::ParticleEmitter* FirstAbility() const { return settings_.firstAbility.Get(); }
    engine::ParticleEmitter* SecondAbility() const { return settings_.secondAbility.Get(); }
    static void Play(const engine::Ref<engine::ParticleEmitter>& system);
    // Plays a system that is set and not playing yet.
    static void PlayIfIdle(engine::ParticleEmitter* system);
    // Stops a system that is set and playing.
    static void StopIfPlaying(engine::ParticleEmitter* system);

private:
    Settings settings_;
    engine::Ref<Hero> owner_;
};

}  // namespace tarnvale
