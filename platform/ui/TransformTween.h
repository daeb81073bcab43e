#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Tween.h"

namespace tarnvale::ui {

// Moves the object between the placements of two other objects: world
// position and rotation, and local scale.
class TransformTween final : public Tween {
public:
    struct Settings : Tween::Settings {
        engine::Ref<engine::Transform> from;
        engine::Ref<engine::Transform> to;
    };
    void Configure(const Settings& settings);

    // Takes over the object's transform tween, between `from` and `to`.
    static TransformTween& Start(engine::GameObject& object, float duration, engine::Transform* from,
                                 engine::Transform* to);

    const engine::Ref<engine::Transform>& From() const { return from_; }
    const engine::Ref<engine::Transform>& To() const { return to_; }
    void SetFrom(engine::Transform* t) { from_ = t; }
    void SetTo(engine::Transform* t) { to_ = t; }

protected:
    void Apply(float eased) override;

private:
    engine::Ref<engine::Transform> from_;
    engine::Ref<engine::Transform> to_;
};

TARNVALE_UI_DECLARE_SETTINGS(TransformTween::Settings);

}  // namespace tarnvale::ui
