#pragma once

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

class DemoAnimation;
class GamePerson;

// A showroom hero's ability effects: each ability's effect moment plays its
// particle system. The kinds add their shots.
class DemoHeroAbilityEffects : public CachedComponent {
public:
    struct Settings {
        engine::Ref<engine::ParticleEmitter> firstAbility;
        engine::Ref<engine::ParticleEmitter> secondAbility;
        engine::Ref<engine::ParticleEmitter> thirdAbility;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // Plays the effect, when the ability has one.
    virtual void ActivateEffect(engine::ParticleEmitter* effect);

protected:
    void OnStart() override;
    // The kinds' own bindings, made when the scene starts.
    virtual void BindKind(DemoAnimation& /*animation*/) {}
    DemoAnimation* Animation();

private:
    Settings settings_;
    engine::Ref<DemoAnimation> gamePersonAnimation_;
};

// The hawk: its first call fires an explosive shot, its second a normal one.
class DemoHawkAbilityEffects final : public DemoHeroAbilityEffects {
public:
    struct Settings : DemoHeroAbilityEffects::Settings {
        engine::TemplateRef bulletTemplate;
        engine::TemplateRef explosiveBulletTemplate;
        engine::Ref<engine::Transform> shotPivot;
        engine::Ref<GamePerson> target;
    };
    void Configure(const Settings& settings) {
        DemoHeroAbilityEffects::Configure(settings);
        hawk_ = settings;
    }

    void ExplosiveShot();
    void Shot();

protected:
    void BindKind(DemoAnimation& animation) override;

private:
    Settings hawk_;
};

// The salamander: a fireball on its first call, a meteor rain on its third.
class DemoSalamanderAbilityEffects final : public DemoHeroAbilityEffects {
public:
    struct Settings : DemoHeroAbilityEffects::Settings {
        engine::TemplateRef fireBallTemplate;
        engine::Ref<engine::Transform> shotPivot;
        engine::Ref<GamePerson> target;
        engine::TemplateRef meteorsTempalte;
    };
    void Configure(const Settings& settings) {
        DemoHeroAbilityEffects::Configure(settings);
        salamander_ = settings;
    }

    void FireBall();
    void MeteorRain();

protected:
    void BindKind(DemoAnimation& animation) override;

private:
    Settings salamander_;
};

}  // namespace tarnvale
