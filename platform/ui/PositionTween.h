/*
 * A tween that blends two stored end points and writes the result to the object's local or world
 * position, as worldSpace_ says.
 */
#pragma once

#include <array>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Tween.h"

namespace tarnvale::ui {

// Moves the object's local position (or its world position).
class PositionTween final : public Tween {
public:
    struct Settings : Tween::Settings {
        std::array<float, 3> from{0, 0, 0};
        std::array<float, 3> to{0, 0, 0};
        bool worldSpace = false;
    };
    void Configure(const Settings& settings);

    // Begins at the object's current local position and switches world space off.
    static PositionTween& Start(engine::GameObject& object, float duration, const engine::Vector3& position,
                                float delay = 0);

    engine::Vector3 From() const { return from_; }
    engine::Vector3 To() const { return to_; }
    // Moves nothing by itself; the new end counts from the next Apply.
    void SetFrom(const engine::Vector3& v) { from_ = v; }
    void SetTo(const engine::Vector3& v) { to_ = v; }
    // The object's actual position now, not one worked out from the ends.
    engine::Vector3 Value() const;

protected:
    void Apply(float eased) override;

private:
    engine::Vector3 from_{0, 0, 0};
    engine::Vector3 to_{0, 0, 0};
    bool worldSpace_ = false;
};

TARNVALE_UI_DECLARE_SETTINGS(PositionTween::Settings);

}  // namespace tarnvale::ui
