/*
 * Holds the target and the two switch states of an on/off tween, filled either from authored
 * settings through Configure or one by one through the setters. Sample reads them on every call,
 * so a change made between samples shows at the next one.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "presentation/TweeningParameter.h"

namespace tarnvale {

// Switches an object on or off: `to` once the curve rises above 0, `from` before.
class ActiveTweening final : public TweeningParameter {
public:
    struct Settings : TweeningParameter::Settings {
        engine::Ref<engine::GameObject> target;
        bool from = false;
        bool to = true;
    };
    void Configure(const Settings& settings);

    // Sample tests for this same type and leaves the target alone without it.
    Type SupportTypes() const override { return Type::Active; }
    float Sample(float absolutFactor, bool isDone) override;

    engine::GameObject* Target() const { return target_.Get(); }
    void SetTarget(engine::GameObject* target) { target_ = target; }
    bool From() const { return from_; }
    void SetFrom(bool from) { from_ = from; }
    bool To() const { return to_; }
    void SetTo(bool to) { to_ = to; }

private:
    engine::Ref<engine::GameObject> target_;
    bool from_ = false;
    bool to_ = true;
};

void to_json(nlohmann::json& j, const ActiveTweening::Settings& settings);
void from_json(const nlohmann::json& j, ActiveTweening::Settings& settings);

}  // namespace tarnvale
