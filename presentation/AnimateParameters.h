#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/engine/Curve.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

namespace ui {
class PositionTween;
class ScaleTween;
}  // namespace ui

enum class AnimatePlayMode : std::int32_t { OnlyAtCamera = 0, Always = 1 };
// Here rather than in a .cpp: the scenery and the particle controls both read it.
NLOHMANN_JSON_SERIALIZE_ENUM(AnimatePlayMode,
                             {{AnimatePlayMode::OnlyAtCamera, "OnlyAtCamera"}, {AnimatePlayMode::Always, "Always"}})

// One endless animation of a transform: a factor runs 0..1 (wrapping or
// reflecting), a curve turns it into a weight, and the weight blends `from`
// and `to` into the position, rotation or scale.
struct AnimateParameters {
    enum class AnimateStyle : std::int32_t { Loop = 0, PingPong = 1 };
    enum class Parameter : std::int32_t {
        Position = 0,
        Rotation = 1,
        Scale = 2,
        DeltaPosition = 3,
        DeltaRotation = 4,
        DeltaScale = 5,
    };

    Parameter parameter = Parameter::Position;
    engine::Vector3 from{0, 0, 0};
    engine::Vector3 to{0, 0, 0};
    float duration = 0;
    engine::Curve changeCurve;
    AnimateStyle animateStyle = AnimateStyle::Loop;
    engine::Vector2 spreadOfTime{0, 0};

    float factor = 0;
    float applyDuration = 0;
    float amountPerTime = 0;

    static AnimateParameters FromTween(const ui::PositionTween& tween);
    static AnimateParameters FromTween(const ui::ScaleTween& tween);

    // Moves the factor by one time step and returns it.
    float Step(float deltaTime);
    // Writes the blend at weight `w` into `target`; `start` is the captured
    // value of the delta kinds' own kind.
    void Sample(engine::Transform& target, float w, const engine::Vector3& start) const;
};

void to_json(nlohmann::json& j, const AnimateParameters& parameters);
void from_json(const nlohmann::json& j, AnimateParameters& parameters);

}  // namespace tarnvale
