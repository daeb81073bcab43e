#pragma once

#include "levels/TrapState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"
#include "units/GamePerson.h"

namespace tarnvale {

class Timer;

// A stationary unit the hero switches on to fight enemies for a while. Its
// health is the time it has left to work, in seconds: refilled on every
// activation and lowered by one each second while it works.
class Trap : public GamePerson {
public:
    struct Settings : GamePerson::Settings {
        // The trap's stat template (a TrapClass).
        engine::TemplateRef trapParametersTemplate;
        // The working time never runs out, and no info bar shows on activation.
        bool infinityWorkTimer = false;
    };

    engine::Event<void()> OnShowInfoBar;
    engine::Event<void()> OnHideInfoBar;
    engine::Event<void(Trap&)> OnTrapActivate;
    engine::Event<void(Trap&)> OnTrapDeactivate;
    engine::Event<void(Trap&)> OnTrapPrepare;

    tarnvale::PersonType PersonType() const override { return PersonType::Trap; }

    // Stores the state, then activates, deactivates or prepares the trap.
    void UpdateState(TrapState state);
    virtual void ActivateTrap();
    virtual void DeactivateTrap();
    virtual void PrepareTrap();
    virtual void CreateMinimapPoint() {}

    TrapState CurrentTrapState() const { return trapState_; }
    [[nodiscard]] bool Used() const { return used_; }
    // A change marks the trap on the minimap when the traps' manager asks for that.
    void SetUsed(bool used);
    [[nodiscard]] bool InfinityWorkTimer() const { return trapSettings_.infinityWorkTimer; }
    [[nodiscard]] bool IsHeroNearTrap() const { return isHeroNearTrap_; }

protected:
    void ConfigureTrap(const Settings& settings) {
        GamePerson::Configure(settings);
        trapSettings_ = settings;
    }

    // The stat template as base parameters and health full; logged when it is unknown.
    void InitTrapParameters();
    void SetHeroNearTrap(bool near) { isHeroNearTrap_ = near; }

    // The game-time timer whose second ticks wear the working time down,
    // made on first use; nullptr (logged) without a timer manager.
    Timer* ActiveTimer();
    // (Re)subscribes the once-a-second step, so exactly one is subscribed.
    void SubscribeActiveTime();
    // One second of work: health down by one, and inactive at 0. Nothing
    // while the time is unlimited, the hero stands by, or the trap is not active.
    void UpdateActiveTime();

    // The person's start and end are the trap's; kinds add theirs here.
    void PersonStart() final;
    void PersonDestroy() final;
    virtual void TrapStart() {}
    virtual void TrapDestroy() {}

private:
    Settings trapSettings_;
    TrapState trapState_ = TrapState::Inactive;
    bool used_ = false;
    bool isHeroNearTrap_ = false;
    engine::Ref<Timer> activeTimer_;
    engine::ListenHandle activeTimeStep_;
};

}  // namespace tarnvale
