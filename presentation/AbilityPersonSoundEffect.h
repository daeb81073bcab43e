#pragma once

#include <string>

#include "presentation/GamePersonSoundEffect.h"

namespace tarnvale {

class BaseMovementAgent;

// The sounds the hero and its partner share: the unit's, plus level-up and
// ability sounds, two alternating idle sounds, no steps while standing, and
// attack and ability sounds cut when the move breaks.
class AbilityPersonSoundEffect : public GamePersonSoundEffect {
public:
    // Below this agent speed the unit is standing.
    static constexpr float kStepSpeedFilter = 0.01f;

    struct Settings : GamePersonSoundEffect::Settings {
        std::string levelUpName;
        std::string firstAbilityName;
        std::string secondAbilityName;
        std::string thirdAbilityName;
    };
    void Configure(const Settings& settings) {
        GamePersonSoundEffect::Configure(settings);
        levelUpName_ = settings.levelUpName;
        firstAbilityName_ = settings.firstAbilityName;
        secondAbilityName_ = settings.secondAbilityName;
        thirdAbilityName_ = settings.thirdAbilityName;
    }

    const std::string& LevelUpName() const { return levelUpName_; }
    const std::string& FirstAbilityName() const { return firstAbilityName_; }
    const std::string& SecondAbilityName() const { return secondAbilityName_; }
    const std::string& ThirdAbilityName() const { return thirdAbilityName_; }

    void Step() override;
    void Attack() override;
    void Idle() override;
    void Death() override;
    void StopAnotherSounds(const std::string& targetSound) override;

    virtual void FirstAbility();
    virtual void SecondAbility();
    virtual void ThirdAbility();
    virtual void StopAbility();
    virtual void StopAttack();
    virtual void StopIdleSound();

protected:
    void OnStart() override;

    // Ties the level-up sound to the unit's own level event.
    virtual void ListenLevelChanges() = 0;
    // The agent whose speed tells walking from standing; nullptr without one.
    virtual BaseMovementAgent* StepAgent() = 0;
    void PlayLevelUp() { PlayHere(levelUpName_); }

private:
    void PlayAbility(const std::string& sound);

    std::string levelUpName_;
    std::string firstAbilityName_;
    std::string secondAbilityName_;
    std::string thirdAbilityName_;
};

}  // namespace tarnvale
