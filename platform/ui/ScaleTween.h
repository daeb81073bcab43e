/*
 * A tween that keeps two scale vectors and writes their blend to the object's local scale.
 */
#pragma once

#include <array>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Tween.h"

namespace tarnvale::ui {

// Moves the object's local scale.
class ScaleTween final : public Tween {
public:
    struct Settings : Tween::Settings {
        std::array<float, 3> from{1, 1, 1};
        std::array<float, 3> to{1, 1, 1};
    };
    void Configure(const Settings& settings);

    // Begins at the object's current scale, so only the end is passed in.
    static ScaleTween& Start(engine::GameObject& object, float duration, const engine::Vector3& scale, float delay = 0);

    engine::Vector3 From() const { return from_; }
    engine::Vector3 To() const { return to_; }
    // Leaves the object as it is until the next Apply uses the new end.
    void SetFrom(const engine::Vector3& v) { from_ = v; }
    void SetTo(const engine::Vector3& v) { to_ = v; }

protected:
    void Apply(float eased) override;

private:
    engine::Vector3 from_{1, 1, 1};
    engine::Vector3 to_{1, 1, 1};
};

TARNVALE_UI_DECLARE_SETTINGS(ScaleTween::Settings);

}  // namespace tarnvale::ui
