#pragma once

namespace tarnvale {

// What an ability asks of its hero beyond a plain unit: whether the hero
// heeds the taps that reach it, and the lock on its turn towards its target.
// The hero implements it; an owner without it simply has neither. An ability
// that wants the taps itself goes on the input focus stack instead
// (combat/InputFocus.h); these only quiet the hero where it stands, as a
// volley does while it flies.
class AbilityOwnerControls {
public:
    virtual ~AbilityOwnerControls() = default;
    virtual void ListenInput() = 0;
    virtual void DontListenInput() = 0;
    [[nodiscard]] virtual bool ManualLockRotation() const = 0;
    virtual void SetManualLockRotation(bool value) = 0;
};

}  // namespace tarnvale
