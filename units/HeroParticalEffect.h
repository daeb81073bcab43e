#pragma once

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class Hero;

// Plays the particles of a hero's three abilities at their effect moments
// in the clips, and shows the passive ability's object once it is learned.
// Each system and the object may be absent.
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

    // Switches the passive object on when a passive ability has a level;
    // never switches it off.
    virtual void AbilitiesChanged(Hero& hero);
    virtual void ActivateFirstAbility() { Play(settings_.firstAbility); }
    virtual void ActivateSecondAbility() { Play(settings_.secondAbility); }
    virtual void ActivateThirdAbility() { Play(settings_.thirdAbility); }

protected:
    void OnStart() override;

private:
    static void Play(const engine::Ref<engine::ParticleEmitter>& system);

    Settings settings_;
    engine::Ref<Hero> owner_;
};

}  // namespace tarnvale
