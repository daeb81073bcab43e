#pragma once

#include <string>

#include "presentation/GamePersonSoundEffect.h"

namespace tarnvale {

// A boss's sounds: two alternating idle sounds, steps only while it moves,
// and a super-attack sound on the first custom sound event of its clips.
class BossSoundEffect : public GamePersonSoundEffect {
public:
    // Below this agent speed the boss is standing.
    static constexpr float kStepSpeedFilter = 0.01f;

    struct Settings : GamePersonSoundEffect::Settings {
        std::string superAttackName;
    };
    void Configure(const Settings& settings) {
        GamePersonSoundEffect::Configure(settings);
        superAttackName_ = settings.superAttackName;
    }

    const std::string& SuperAttackName() const { return superAttackName_; }

    void Step() override;
    void Attack() override;
    void Idle() override;
    void Death() override;
    virtual void SuperAttack();
    virtual void StopIdleSound();

protected:
    void OnStart() override;

private:
    std::string superAttackName_;
};

}  // namespace tarnvale
