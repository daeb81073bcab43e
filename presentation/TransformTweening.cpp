/*
 * Each sample writes a mix of a start frame and the end transform's current frame into the target,
 * so an end that moves is followed. The start is a live transform or a frame captured once and
 * held until the run is done. One-off plays go through TweensPlayer::PlayOneOff, whose reset takes
 * the first sample and so makes the capture.
 */
#include "presentation/TransformTweening.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/TweensPlayer.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(TransformTweening::Settings, TweeningParameter::Settings, target, from, to)
TARNVALE_REGISTER_COMPONENT(TransformTweening);

namespace {
// Seven curves in one list: 0 to 2 drive position x, y and z, 3 the whole rotation, 4 to 6 scale
// x, y and z. kCurveCount must match this layout.
constexpr std::size_t kPositionCurve = 0;
constexpr std::size_t kRotationCurve = 3;
constexpr std::size_t kScaleCurve = 4;
}  // namespace

void TransformTweening::Configure(const Settings& settings) {
    ConfigureParameter(settings);
    target_ = settings.target;
    from_ = settings.from;
    to_ = settings.to;
    fromCurrent_.reset();
}

void TransformTweening::SetFrom(engine::Transform* from) {
    from_ = from;
    fromCurrent_.reset();
}

// The capture must outlive the first sample, because later ones have already moved the target.
// SetTarget leaves it in place. With no live target the default frame is stored.
const TransformTweening::TransformFrame& TransformTweening::FromCurrent() {
    if (!fromCurrent_) {
        TransformFrame frame;
        if (const engine::Transform* target = target_.Get()) {
            frame = TransformFrame{target->Position(), target->Rotation(), target->LocalScale()};
        }
        fromCurrent_ = frame;
    }
    return *fromCurrent_;
}

TransformTweening::TransformFrame TransformTweening::StartFrame() {
    // A start transform is read afresh every sample: it may move too.
    if (const engine::Transform* from = from_.Get()) return {from->Position(), from->Rotation(), from->LocalScale()};
    return FromCurrent();
}

float TransformTweening::Sample(float absolutFactor, bool isDone) {
    engine::Transform* target = target_.Get();
    const engine::Transform* to = to_.Get();
    if (target != nullptr && to != nullptr) {
        const TransformFrame start = StartFrame();
        if (Has(Type::Position))
            target->SetPosition(MixAxes(start.position, to->Position(), kPositionCurve, absolutFactor));
        if (Has(Type::Rotation)) {
            // Unlike position and scale, which may pass their ends when a curve leaves 0..1,
            // rotation is held between the two ends.
            const float c = std::clamp(CurveAt(kRotationCurve, absolutFactor), 0.0f, 1.0f);
            target->SetRotation(engine::Slerp(start.rotation, to->Rotation(), c));
        }
        if (Has(Type::Scale)) target->SetLocalScale(MixAxes(start.scale, to->LocalScale(), kScaleCurve, absolutFactor));
    }
    // The next run starts from wherever this one left the target.
    if (isDone) fromCurrent_.reset();
    return absolutFactor;
}

TransformTweening& TransformTweening::PlayTo(engine::Transform& transform, float duration, Type flags,
                                             engine::Transform& to) {
    return TweensPlayer::PlayOneOff<TransformTweening>(transform.GetGameObject(), duration, flags, kCurveCount,
                                                       [&](TransformTweening& tween) {
                                                           tween.SetTarget(&transform);
                                                           // Clearing the start also drops a frame left by an
                                                           // interrupted run, so this play begins where the
                                                           // transform stands now.
                                                           tween.SetFrom(nullptr);
                                                           tween.SetTo(&to);
                                                       });
}

TransformTweening& TransformTweening::Play(engine::Transform& transform, float duration, engine::Transform& to) {
    return PlayTo(transform, duration, Type::Position | Type::Rotation | Type::Scale, to);
}

TransformTweening& TransformTweening::PlayPosition(engine::Transform& transform, float duration,
                                                   engine::Transform& to) {
    return PlayTo(transform, duration, Type::Position, to);
}

}  // namespace tarnvale
