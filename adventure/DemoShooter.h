#pragma once

#include "platform/engine/TemplateRef.h"
#include "units/GamePerson.h"

namespace tarnvale {

class GamePersonAnimation;

// The showroom's dummy shooter: each hit moment of its attack clip fires its
// own shot at the target. It shows no titles and never goes away.
class DemoShooter : public GamePerson {
public:
    struct Settings : GamePerson::Settings {
        engine::Ref<GamePerson> target;
    };
    void Configure(const Settings& settings) {
        GamePerson::Configure(settings);
        shooter_ = settings;
    }

    tarnvale::PersonType PersonType() const override { return tarnvale::PersonType::Hero; }
    void ShowInfo(const std::string& /*text*/, const DamageProperties& /*properties*/) override {}
    void DestroySelf() override {}
    GamePerson* GetMovementTarget(const Targets& targets) override;
    virtual void ShotActivate();

    GamePerson* Target() const { return shooter_.target.Get(); }

protected:
    void PersonStart() override;
    GamePersonAnimation* ShooterAnimation();

private:
    Settings shooter_;
    engine::Ref<GamePersonAnimation> animator_;
};

// The Scat: its first custom call fires its super shot as well.
class DemoScatAbilitiesEffects final : public DemoShooter {
public:
    struct Settings : DemoShooter::Settings {
        engine::TemplateRef superShotEffect;
    };
    void Configure(const Settings& settings) {
        DemoShooter::Configure(settings);
        superShotEffect_ = settings.superShotEffect;
    }

    void SuperShot();

protected:
    void PersonStart() override;

private:
    engine::TemplateRef superShotEffect_;
};

}  // namespace tarnvale
