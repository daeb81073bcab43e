#pragma once

#include <cstdint>
#include <optional>

#include "abilities/AbilityCooldownBase.h"
#include "combat/InputFocus.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace tarnvale {

// A cooldown ability aimed by a tap on the ground: Run pushes it on the input
// focus stack over the hero, so it waits for the tap instead of the hero; a
// ground hit plays its animation and it takes effect on the animation's
// event, and only then does it leave the stack; the sky, an interface touch,
// another ability's button or the hero's death put it back to Ready. The
// kinds choose how the hero turns and whether it keeps the point.
class TargetTapAbility : public AbilityCooldownBase, public InputFocus {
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

    // What the focus stack hands it while it is on top: taken only while it
    // waits for its tap, the raw screen touch or the routed point and object
    // as the kind asks; the rest is swallowed, so the hero below gets nothing.
    void TakeTouchToPoint(const engine::Vector3& point) final;
    void TakeTouchToObject(engine::GameObject& object, std::int32_t enemyMask) final;
    void TakeTouch(const engine::Vector2& screenPosition) final;
    void TakeTouchUI(engine::GameObject& widget) final;

protected:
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

    // The enemy layers the router gave with the last object touched.
    std::int32_t TouchEnemyMask() const { return touchEnemyMask_; }

    void StartListenInput();
    // Stops taking taps; the ability stays over the hero until OwnerListensAgain.
    void EndListenInput();
    void OnTouch(const engine::Vector2& screenPosition);
    void OnTouchUI(engine::GameObject& touched);
    void HeroDead();
    void ActivateAbility() override;
    // Back to Ready with the taps handed back to the hero.
    void CancelAim();
    void DeferEndListenInput() { StartRoutine(DeffedEndListenInput()); }
    // Off the focus stack: the hero takes the taps again.
    void OwnerListensAgain();
    void Face(const engine::Vector3& point);
    // Faces the point, plays the animation and awaits its event.
    void StartActivating(const engine::Vector3& point);

private:
    engine::Routine DeffedEndListenInput();

    std::optional<engine::Vector3> targetPoint_;
    engine::ListenHandle ownerDeath_;
    std::int32_t touchEnemyMask_ = 0;
    bool takesTaps_ = false;
};

}  // namespace tarnvale
