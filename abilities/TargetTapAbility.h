#pragma once

#include <optional>

#include "abilities/AbilityCooldownBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace tarnvale {

// A cooldown ability aimed by a tap on the ground: Run makes it wait for
// the tap instead of the hero; a ground hit plays its animation and it takes
// effect on the animation's event; the sky, an interface touch, another
// ability's button or the hero's death put it back to Ready. The kinds
// choose how the hero turns and whether it keeps the point.
class TargetTapAbility : public AbilityCooldownBase {
public:
    // How the hero faces the tapped point.
    enum class Facing { None, Full, OwnHeight };

    // An interface touch cancels a waiting aim after this long, unless a ground tap came.
    static constexpr float kDeferredCancelDelay = 0.2f;

    [[nodiscard]] bool Run() override;
    // Another ability's button was pressed: cancel the aim shortly.
    void UpdateState() override { DeferEndListenInput(); }

    // The tapped point, until the effect took place (kinds that need it).
    const std::optional<engine::Vector3>& TargetPoint() const { return targetPoint_; }

protected:
    void OnDestroy() override;

    [[nodiscard]] virtual bool LocksRotation() const { return false; }
    virtual Facing FacesTarget() const { return Facing::None; }
    // Kinds that do nothing at the event without a kept point (the rains).
    [[nodiscard]] virtual bool NeedsTargetPoint() const { return false; }
    // The deferred cancel stops listening whatever the state is (the explosive bullet).
    [[nodiscard]] virtual bool CancelsInAnyState() const { return false; }
    // Kinds aimed at what the input routing reports (a unit, a ground point)
    // instead of a raw screen tap; they handle both themselves.
    [[nodiscard]] virtual bool TakesRoutedTaps() const { return false; }
    virtual void OnTouchToObject(engine::GameObject& /*touched*/) {}
    virtual void OnTouchToPoint(const engine::Vector3& /*point*/) {}

    void StartListenInput();
    void EndListenInput();
    void OnTouch(const engine::Vector2& screenPosition);
    void OnTouchUI(engine::GameObject& touched);
    void HeroDead();
    void ActivateAbility() override;
    // Back to Ready with the taps handed back to the hero.
    void CancelAim();
    void DeferEndListenInput() { StartRoutine(DeffedEndListenInput()); }
    void OwnerListensAgain();
    void Face(const engine::Vector3& point);
    // Faces the point, plays the animation and awaits its event.
    void StartActivating(const engine::Vector3& point);

private:
    engine::Routine DeffedEndListenInput();

    std::optional<engine::Vector3> targetPoint_;
    engine::Subscription ownerDeath_;
    engine::Subscription touch_;
    engine::Subscription touchObject_;
    engine::Subscription touchUi_;
};

}  // namespace tarnvale
