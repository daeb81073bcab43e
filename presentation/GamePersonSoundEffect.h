#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class GamePerson;
class GamePersonAnimation;

// Plays a unit's step, attack, idle and death sounds on its model's clip
// events, and keeps the list of every sound it may be playing so that a
// death can silence the rest.
class GamePersonSoundEffect : public CachedComponent {
public:
    struct Settings {
        std::string stepName;
        std::string attackName;
        std::string idleName;
        std::string deathName;
    };
    void Configure(const Settings& settings) {
        stepName_ = settings.stepName;
        attackName_ = settings.attackName;
        idleName_ = settings.idleName;
        deathName_ = settings.deathName;
    }

    const std::string& StepName() const { return stepName_; }
    const std::string& AttackName() const { return attackName_; }
    const std::string& IdleName() const { return idleName_; }
    const std::string& DeathName() const { return deathName_; }
    const std::vector<std::string>& AllSounds() const { return allSounds_; }

    // The animation and the person on the same object, looked up on first use.
    GamePersonAnimation* GetGamePersonAnimation();
    GamePerson* Owner();

    virtual void AddSound(const std::string& sound);
    virtual bool RemoveSound(const std::string& sound);
    virtual void Step();
    virtual void Attack();
    virtual void Idle();
    virtual void Death();
    virtual void StopSound(const std::string& sound);
    // Stops every listed sound but the one named, in list order.
    virtual void StopAnotherSounds(const std::string& targetSound);

protected:
    void OnStart() override;

    // At this component's position, not attached to anything.
    void PlayHere(std::string_view sound);

private:
    std::string stepName_;
    std::string attackName_;
    std::string idleName_;
    std::string deathName_;
    std::vector<std::string> allSounds_;
    engine::Ref<GamePersonAnimation> gamePersonAnimation_;
    engine::Ref<GamePerson> owner_;
};

}  // namespace tarnvale
