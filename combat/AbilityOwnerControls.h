#pragma once

namespace tarnvale {

// What an ability asks of its hero beyond a plain unit: whether the hero
// takes taps itself, and the lock on its turn towards its target. The hero
// implements it; an owner without it simply has neither.
class AbilityOwnerControls {
public:
    virtual ~AbilityOwnerControls() = default;
    virtual void ListenInput() = 0;
    virtual void DontListenInput() = 0;
    [[nodiscard]] virtual bool ManualLockRotation() const = 0;
    virtual void SetManualLockRotation(bool value) = 0;
};

}  // namespace tarnvale
