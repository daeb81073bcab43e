#pragma once

#include <string>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class DemoAnimation;
class GamePerson;

// A showroom unit's sounds, played where the unit stands as its clips ask.
class DemoGamePersonSoundEffect : public CachedComponent {
public:
    struct Settings {
        std::string stepName;
        std::string attackName;
        std::string idleName;
        std::string deathName;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    virtual void Step();
    virtual void Attack();
    virtual void Idle();
    virtual void Death();

protected:
    void OnStart() override;
    virtual void BindKind(DemoAnimation& /*animation*/) {}
    // What the idle moment plays; a hero has a sound for each idle clip.
    virtual std::string IdleSoundName(DemoAnimation& /*animation*/) const { return settings_.idleName; }
    DemoAnimation* Animation();
    void PlayHere(const std::string& name);
    const Settings& Names() const { return settings_; }

private:
    Settings settings_;
    engine::Ref<DemoAnimation> gamePersonAnimation_;
};

// A hero's: two idle clips, the ability sounds, and the idle cut short by
// every other sound.
class DemoHeroSoundEffect final : public DemoGamePersonSoundEffect {
public:
    struct Settings : DemoGamePersonSoundEffect::Settings {
        std::string levelUpName;
        std::string firstAbilityName;
        std::string secondAbilityName;
        std::string thirdAbilityName;
    };
    void Configure(const Settings& settings) {
        DemoGamePersonSoundEffect::Configure(settings);
        hero_ = settings;
    }

    void Attack() override;
    void Death() override;
    // Nothing in the showroom raises it; a scene binding may.
    void LevelUP(GamePerson& sender, int level);
    void FirstAbility();
    void SecondAbility();
    void ThirdAbility();
    void StopIdleSound();

protected:
    void BindKind(DemoAnimation& animation) override;
    std::string IdleSoundName(DemoAnimation& animation) const override;

private:
    Settings hero_;
};

}  // namespace tarnvale
