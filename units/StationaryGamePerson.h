#pragma once

#include "units/GamePerson.h"

namespace tarnvale {

// A person that stands for something fixed in the level: it never shows hit
// texts, never goes away by itself and leaves its parameters out of its
// effects' changes.
class StationaryGamePerson final : public GamePerson {
public:
    // It has no kind of its own.
    tarnvale::PersonType PersonType() const override { return tarnvale::PersonType::None; }
    void ShowInfo(const std::string& /*text*/, const DamageProperties& /*properties*/) override {}
    void DestroySelf() override {}
    // The first of the list, whatever its state; nullptr for an empty list.
    GamePerson* GetMovementTarget(const Targets& targets) override;

protected:
    [[nodiscard]] bool RefreshesParametersOnEffects() const override { return false; }
};

}  // namespace tarnvale
