#pragma once

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Curve.h"
#include "platform/engine/Event.h"

namespace tarnvale {

// A light behind a countdown that grows from small to full size.
class LightEffectOnTimerBackground final : public CachedComponent {
public:
    // The size every run starts from, on all axes.
    static constexpr float kStartScale = 0.2f;

    struct Settings {
        engine::Curve curve;
    };
    void Configure(const Settings& settings) { curve_ = settings.curve; }

    engine::Event<void(LightEffectOnTimerBackground&)> OnStartedEffect;
    engine::Event<void(LightEffectOnTimerBackground&)> OnFinishedEffect;

    void StartEffect(float duration, float scale, float delay);
    void FinishEffect();

    float Delay() const { return delay_; }
    float Duration() const { return duration_; }
    float Scale() const { return scale_; }

protected:
    void OnDestroy() override;

private:
    engine::Curve curve_;
    float delay_ = 0;
    float duration_ = 1;
    float scale_ = 1;
};

}  // namespace tarnvale
