/*
 * Runs an endless transform animation from plain data that can be read from JSON or copied from a
 * UI toolkit tween. Step moves the factor and Sample writes a blended value to the transform.
 * Neither applies changeCurve, so turning Step's factor into Sample's weight is left to the
 * caller. Step keeps its rate and direction in the struct, so each running animation needs its own
 * copy.
 */
#include "presentation/AnimateParameters.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/MathJson.h"
#include "platform/ui/PositionTween.h"
#include "platform/ui/ScaleTween.h"

namespace tarnvale {

// An unknown name reads as the first pair listed, so "Loop" here and "Position" below are the
// fallbacks; reordering the pairs changes them.
NLOHMANN_JSON_SERIALIZE_ENUM(AnimateParameters::AnimateStyle, {{AnimateParameters::AnimateStyle::Loop, "Loop"},
                                                               {AnimateParameters::AnimateStyle::PingPong, "PingPong"}})
NLOHMANN_JSON_SERIALIZE_ENUM(AnimateParameters::Parameter,
                             {{AnimateParameters::Parameter::Position, "Position"},
                              {AnimateParameters::Parameter::Rotation, "Rotation"},
                              {AnimateParameters::Parameter::Scale, "Scale"},
                              {AnimateParameters::Parameter::DeltaPosition, "DeltaPosition"},
                              {AnimateParameters::Parameter::DeltaRotation, "DeltaRotation"},
                              {AnimateParameters::Parameter::DeltaScale, "DeltaScale"}})

// Only the authored fields travel; the run-time three start fresh.
void to_json(nlohmann::json& j, const AnimateParameters& p) {
    j = nlohmann::json{{"parameter", p.parameter},
                       {"from", p.from},
                       {"to", p.to},
                       {"duration", p.duration},
                       {"changeCurve", p.changeCurve},
                       {"animateStyle", p.animateStyle},
                       {"spreadOfTime", p.spreadOfTime}};
}

void from_json(const nlohmann::json& j, AnimateParameters& p) {
    // A missing key takes its value from a default-made struct, so the defaults live in the member
    // initialisers alone.
    const AnimateParameters defaults;
    p.parameter = j.value("parameter", defaults.parameter);
    p.from = j.value("from", defaults.from);
    p.to = j.value("to", defaults.to);
    p.duration = j.value("duration", defaults.duration);
    p.changeCurve = j.value("changeCurve", defaults.changeCurve);
    p.animateStyle = j.value("animateStyle", defaults.animateStyle);
    p.spreadOfTime = j.value("spreadOfTime", defaults.spreadOfTime);
}

namespace {
engine::Curve CurveOf(const ui::Tween& tween) {
    const auto& points = tween.CurvePoints();
    // A tween with no points gets the straight line from (0, 0) to (1, 1), so the weight equals
    // the factor.
    if (points.empty()) return engine::Curve::Linear(0, 0, 1, 1);
    // The toolkit's curve is straight pieces: each key's slopes are its neighbours'.
    std::vector<engine::CurveKey> keys;
    // For points (0, 0), (0.5, 1), (1, 1) the middle key gets inTangent 1 / 0.5 = 2 and outTangent
    // 0. Two points at the same time get slope 0 instead of a division by zero, and the outer
    // slopes of the first and last keys stay 0.
    for (std::size_t i = 0; i < points.size(); ++i) {
        engine::CurveKey key{points[i][0], points[i][1], 0, 0};
        if (i > 0) {
            const float span = points[i][0] - points[i - 1][0];
            key.inTangent = span > 0 ? (points[i][1] - points[i - 1][1]) / span : 0;
        }
        if (i + 1 < points.size()) {
            const float span = points[i + 1][0] - points[i][0];
            key.outTangent = span > 0 ? (points[i + 1][1] - points[i][1]) / span : 0;
        }
        keys.push_back(key);
    }
    return engine::Curve(std::move(keys));
}

// Any tween style other than PingPong becomes Loop.
AnimateParameters::AnimateStyle StyleOf(const ui::Tween& tween) {
    return tween.GetStyle() == ui::Tween::Style::PingPong ? AnimateParameters::AnimateStyle::PingPong
                                                          : AnimateParameters::AnimateStyle::Loop;
}
}  // namespace

AnimateParameters AnimateParameters::FromTween(const ui::PositionTween& tween) {
    AnimateParameters made;
    made.parameter = Parameter::Position;
    made.from = tween.From();
    made.to = tween.To();
    made.duration = tween.Duration();
    made.changeCurve = CurveOf(tween);
    made.animateStyle = StyleOf(tween);
    return made;
}

AnimateParameters AnimateParameters::FromTween(const ui::ScaleTween& tween) {
    AnimateParameters made;
    made.parameter = Parameter::Scale;
    made.from = tween.From();
    made.to = tween.To();
    made.duration = tween.Duration();
    made.changeCurve = CurveOf(tween);
    made.animateStyle = StyleOf(tween);
    return made;
}

float AnimateParameters::Step(float deltaTime) {
    // The rate is worked out again only when duration changes. Its sign is kept, so a reflecting
    // animation goes on in its current direction. A duration of 2 gives 0.5 per second.
    if (duration != applyDuration) {
        applyDuration = duration;
        const float sign = amountPerTime >= 0 ? 1.0f : -1.0f;
        // A zero-length pass would divide by zero: it runs as fast as the factor allows.
        amountPerTime = sign * (duration > 0 ? 1 / duration : 1000.0f);
    }
    factor += amountPerTime * deltaTime;
    if (animateStyle == AnimateStyle::PingPong) {
        if (factor > 1) {
            // Reflects the overshoot and turns the direction: 1.2 becomes 0.8, and in the branch
            // below -0.2 becomes 0.2. The floor keeps the result in range after a step longer than
            // a whole pass: 2.3 becomes 0.7.
            factor = 1 - (factor - std::floor(factor));
            amountPerTime = -amountPerTime;
        } else if (factor < 0) {
            factor = -factor - std::floor(-factor);
            amountPerTime = -amountPerTime;
        }
    } else if (factor > 1) {
        factor -= std::floor(factor);
    }
    return factor;
}

void AnimateParameters::Sample(engine::Transform& target, float w, const engine::Vector3& start) const {
    // Position and scale use the open blend, so a weight of 1.2 from 0 to 10 gives 12; rotation
    // uses the clamped one and stops at 10.
    const engine::Vector3 v = from * (1 - w) + to * w;
    const engine::Vector3 r = engine::LerpClamped(from, to, w);
    switch (parameter) {
        case Parameter::Position: target.SetLocalPosition(v); break;
        case Parameter::Rotation: target.SetLocalRotation(engine::Euler(r)); break;
        case Parameter::Scale: target.SetLocalScale(v); break;
        case Parameter::DeltaPosition: target.SetLocalPosition(start + v); break;
        case Parameter::DeltaRotation: target.SetLocalRotation(engine::Euler(start + r)); break;
        case Parameter::DeltaScale: target.SetLocalScale(start + v); break;
    }
}

}  // namespace tarnvale
