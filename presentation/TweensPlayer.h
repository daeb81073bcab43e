#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/ui/ToggleTweens.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "presentation/TweeningParameter.h"

namespace tarnvale {

// Moves one factor from 0 to 1 (or back) over a duration in game time, eases
// it and hands it to every tween parameter on its object. It is enabled only
// while it runs, so callers read Enabled() to learn whether it plays.
class TweensPlayer final : public ToggleTweens {
public:
    enum class PlayDirection : std::int32_t { Forward = 0, Reverse = 1 };
    enum class Method : std::int32_t { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };
    enum class Style : std::int32_t { Once = 0, Loop = 1, PingPong = 2 };

    struct Settings {
        Method tweenMethod = Method::Linear;
        Style tweenStyle = Style::Once;
        int cycleCount = 0;
        float tweenDuration = 1;
        float startDelay = 0;
    };
    void Configure(const Settings& settings);

    engine::Event<void(TweensPlayer&)> OnFinished;

    void Play(PlayDirection direction);
    void PlayForward() override { Play(PlayDirection::Forward); }
    void PlayReverse() { Play(PlayDirection::Reverse); }
    void ResetForForwardPlaying() override;
    void ResetForReversePlaying();
    void ResetForPlaying(PlayDirection direction);
    void ResetDelay();

    float Delay() const { return startDelay_; }
    void SetDelay(float delay) { startDelay_ = delay; }
    float Duration() const { return tweenDuration_; }
    void SetDuration(float duration);
    float AmountPerDelta();
    PlayDirection Direction();
    Method TweenMethod() const { return tweenMethod_; }
    void SetTweenMethod(Method method) { tweenMethod_ = method; }
    Style TweenStyle() const { return tweenStyle_; }
    void SetTweenStyle(Style style) { tweenStyle_ = style; }
    int CycleCount() const { return cycleCount_; }
    void SetCycleCount(int count);
    int CompletedCycles() const { return cycles_; }
    bool IsPaused() const { return paused_; }
    void SetIsPaused(bool paused) { paused_ = paused; }
    float TweenFactor() const { return factor_; }
    void SetTweenFactor(float factor);

    // The parameters on this object, read once and kept.
    std::vector<TweeningParameter*> Parameters();
    // Those whose flags equal `type` exactly (not a flag test).
    std::vector<TweeningParameter*> operator[](TweeningParameter::Type type);
    // A new parameter of a registered kind, by its name, with the kind's own
    // flags; nullptr (logged) for a name that is no tween parameter kind.
    TweeningParameter* AddParameter(std::string_view kind);
    template <class T>
    T& AddParameter() {
        T& added = GetGameObject().AddComponent<T>();
        added.SetSupportTypes();
        parameters_.clear();
        return added;
    }
    template <class T>
    T& GetOrAddParameter(TweeningParameter::Type type) {
        for (TweeningParameter* parameter : Parameters()) {
            if (auto* kind = dynamic_cast<T*>(parameter); kind != nullptr && kind->ParameterType() == type)
                return *kind;
        }
        return AddParameter<T>();
    }
    // The target's player (added when it has none), set to the duration and to Once.
    static TweensPlayer& Get(engine::GameObject& target, float duration);

    // The one-off tween the kinds' static plays build on `target`: its player
    // set to the duration, the parameter of kind T whose flags are exactly
    // `flags` (added when missing), `curveCount` straight curves, then
    // `setup` gives it its target and ends. A positive duration plays it
    // forward; a zero one shows the end at once and finishes nothing.
    template <class T, class Setup>
    static T& PlayOneOff(engine::GameObject& target, float duration, TweeningParameter::Type flags,
                         std::size_t curveCount, Setup&& setup) {
        TweensPlayer& player = Get(target, duration);
        T& parameter = player.GetOrAddParameter<T>(flags);
        parameter.SetParameterType(flags);
        parameter.SetTweenCurves(std::vector<engine::Curve>(curveCount, StraightCurve()));
        setup(parameter);
        if (duration > 0) {
            player.ResetForForwardPlaying();
            player.PlayForward();
        } else {
            player.ResetForReversePlaying();
        }
        return parameter;
    }
    // Maps every factor in 0..1 to itself.
    static engine::Curve StraightCurve();

    // The easing curves on a factor in 0..1.
    static float Ease(Method method, float factor);

protected:
    void OnCreate() override;
    void OnUpdate() override { Step(); }

private:
    void Step();
    void Sample(float value, bool done);
    static float SpeedFor(float duration) { return duration > 0 ? 1 / duration : 1000.0f; }

    Method tweenMethod_ = Method::Linear;
    Style tweenStyle_ = Style::Once;
    int cycleCount_ = 0;
    float tweenDuration_ = 1;
    float startDelay_ = 0;
    std::vector<engine::Ref<TweeningParameter>> parameters_;
    float factor_ = 0;
    std::optional<float> amountPerDelta_;
    bool started_ = false;
    bool paused_ = false;
    float startTime_ = 0;
    int cycles_ = 0;
};

}  // namespace tarnvale
