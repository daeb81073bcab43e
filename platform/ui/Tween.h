#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CallbackList.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale::ui {

// A value moved from one end to the other over time: the toolkit's tweens
// (alpha, position, scale, colour, height, transform) are kinds of it. It
// waits its delay, then runs its factor 0 → 1 (forward) or 1 → 0 (reverse)
// over its duration, through an easing and an optional curve; once, in a
// loop or back and forth. The engine's tween slot steps every playing tween
// each frame, on real time unless told to follow the game's time scale; a
// tween of an inactive object waits. A tween played once calls its finished
// callbacks when it reaches its end, and stops.
class Tween : public engine::Component {
public:
    enum class Style : std::int32_t { Once, Loop, PingPong };
    enum class Method : std::int32_t { Linear, EaseIn, EaseOut, EaseInOut };

    struct Settings {
        float duration = 1;
        float delay = 0;
        Style style = Style::Once;
        Method method = Method::Linear;
        // Points (time, value) joined by straight lines, applied after the
        // easing; empty means the straight line from (0, 0) to (1, 1).
        std::vector<std::array<float, 2>> curve;
        bool useGameTime = false;
        bool playOnStart = true;
    };
    void Configure(const Settings& settings);

    float Duration() const { return duration_; }
    // Negative is logged and ignored; zero ends at the first step.
    void SetDuration(float seconds);
    float Delay() const { return delay_; }
    void SetDelay(float seconds);
    Style GetStyle() const { return style_; }
    void SetStyle(Style style) { style_ = style; }
    Method GetMethod() const { return method_; }
    void SetMethod(Method method) { method_ = method; }
    void SetCurve(std::vector<std::array<float, 2>> points) { curve_ = std::move(points); }
    const std::vector<std::array<float, 2>>& CurvePoints() const { return curve_; }
    bool UsesGameTime() const { return useGameTime_; }
    void SetUseGameTime(bool use) { useGameTime_ = use; }

    // Where it stands, 0..1 before easing, and which way it runs.
    float Factor() const { return factor_; }
    bool IsForward() const { return direction_ > 0; }
    bool IsPlaying() const { return playing_; }

    // Runs from where it stands towards the end of the direction (a reverse
    // runs back towards the start).
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Back to the start of the current direction, the delay again, without
    // applying a value.
    void ResetToBeginning();
    // Applies the value at a factor (eased and curved), without moving time.
    void Sample(float factor);
    void Stop() { playing_ = false; }

    // Called when a tween played once reaches its end.
    CallbackList& OnFinished() { return onFinished_; }

    // One step of `seconds`; the engine's tween slot calls it.
    void Step(float seconds);

    // The curve's value for a factor, through the easing (testable alone).
    float Evaluate(float factor) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    // Writes the value of an eased factor to the target.
    virtual void Apply(float eased) = 0;
    // A new tween of a kind on an object takes over the existing one: from
    // where it stands, with none of its callbacks.
    template <class T>
    static T& Restart(engine::GameObject& object, float duration, float delay);

private:
    void Register();

    CallbackList onFinished_;
    std::vector<std::array<float, 2>> curve_;
    float duration_ = 1;
    float delay_ = 0;
    float delayLeft_ = 0;
    float factor_ = 0;
    float direction_ = 1;
    Style style_ = Style::Once;
    Method method_ = Method::Linear;
    bool useGameTime_ = false;
    bool playOnStart_ = true;
    bool playing_ = false;
    bool registered_ = false;
};

template <class T>
T& Tween::Restart(engine::GameObject& object, float duration, float delay) {
    T& tween = object.GetOrAddComponent<T>();
    tween.onFinished_.Clear();
    tween.style_ = Style::Once;
    tween.SetDuration(duration);
    tween.SetDelay(delay);
    tween.direction_ = 1;
    tween.ResetToBeginning();
    tween.Play(true);
    return tween;
}

TARNVALE_UI_DECLARE_SETTINGS(Tween::Settings);

}  // namespace tarnvale::ui
