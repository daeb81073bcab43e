/*
 * Steps the playing tweens from one engine system and turns elapsed time into applied values.
 * Playing a tween lists it with the runner, which adds its system when none is held and releases
 * it when the list runs empty. Each step uses up the delay, moves the factor by the style's rules,
 * then passes it through easing and curve to the kind's own apply. Stopping only clears a flag;
 * the next pass drops the entry.
 */
#include "platform/ui/Tween.h"

#include <cmath>
#include <numbers>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Static.h"
#include "platform/engine/Time.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale::ui {

NLOHMANN_JSON_SERIALIZE_ENUM(Tween::Style, {{Tween::Style::Once, "Once"},
                                            {Tween::Style::Loop, "Loop"},
                                            {Tween::Style::PingPong, "PingPong"}})
NLOHMANN_JSON_SERIALIZE_ENUM(Tween::Method, {{Tween::Method::Linear, "Linear"},
                                             {Tween::Method::EaseIn, "EaseIn"},
                                             {Tween::Method::EaseOut, "EaseOut"},
                                             {Tween::Method::EaseInOut, "EaseInOut"}})
TARNVALE_UI_SETTINGS(Tween::Settings, duration, delay, style, method, curve, useGameTime, playOnStart)

namespace {
// The playing tweens and the engine system that steps them, for the current
// runtime: the system exists while some tween plays.
struct TweenRunner {
    engine::Subscription system;
    std::vector<engine::Ref<Tween>> playing;
};
engine::Static<TweenRunner> runner;

void StepAll() {
    auto& list = runner->playing;
    const float real = engine::Time::UnscaledDeltaTime();
    const float game = engine::Time::DeltaTime();
    // Tweens started by a callback in this pass run from the next frame.
    const std::size_t count = list.size();
    // Callbacks may add tweens and so move the list's storage, which is why entries are read by
    // index. An inactive tween is skipped but stays listed, as it still counts as playing.
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        Tween* tween = list[i].Get();
        if (!tween || !tween->IsPlaying() || !tween->IsActiveAndEnabled()) continue;
        tween->Step(tween->UsesGameTime() ? game : real);
    }
    // Removal waits until the pass is over, so a tween that its finished callback plays again is
    // kept.
    std::erase_if(list, [](const engine::Ref<Tween>& ref) {
        const Tween* tween = ref.Get();
        return !tween || !tween->IsPlaying();
    });
    if (list.empty()) runner->system.Release();
}
}  // namespace

void Tween::Configure(const Settings& settings) {
    SetDuration(settings.duration);
    SetDelay(settings.delay);
    style_ = settings.style;
    method_ = settings.method;
    curve_ = settings.curve;
    useGameTime_ = settings.useGameTime;
    playOnStart_ = settings.playOnStart;
}

void Tween::SetDuration(float seconds) {
    if (!(seconds >= 0)) {
        engine::Log::Error("Tween: a duration below zero is refused (" + std::to_string(seconds) + ")");
        return;
    }
    duration_ = seconds;
}

void Tween::SetDelay(float seconds) {
    if (!(seconds >= 0)) {
        engine::Log::Error("Tween: a delay below zero is refused (" + std::to_string(seconds) + ")");
        return;
    }
    delay_ = seconds;
    // Setting a delay also starts the wait anew, even on a tween already running.
    delayLeft_ = seconds;
}

void Tween::OnCreate() {
    // A tween already started in code keeps its direction and place.
    if (playOnStart_ && !playing_) {
        ResetToBeginning();
        Play(true);
    }
}

void Tween::OnEnable() {
    // A tween paused by its object's deactivation goes on where it stood.
    if (playing_) Register();
}

void Tween::Play(bool forward) {
    direction_ = forward ? 1.f : -1.f;
    playing_ = true;
    Register();
}

void Tween::ResetToBeginning() {
    factor_ = direction_ > 0 ? 0.f : 1.f;
    delayLeft_ = delay_;
}

void Tween::Register() {
    if (!engine::Runtime::HasCurrent()) return;
    auto& list = runner->playing;
    if (registered_) {
        // Still listed unless a pass dropped it when it stopped.
        for (const auto& ref : list) {
            if (ref.Get() == this) return;
        }
    }
    list.emplace_back(this);
    registered_ = true;
    if (!runner->system.IsHeld())
        runner->system = engine::Runtime::Current().AddSystem(engine::FrameSlot::Tweens, StepAll);
}

float Tween::Evaluate(float factor) const {
    float t = engine::Clamp01(factor);
    constexpr float pi = std::numbers::pi_v<float>;
    // Halfway, EaseIn gives about 0.29 and EaseOut about 0.71; EaseInOut gives about 0.09 at a
    // quarter.
    switch (method_) {
        case Method::Linear: break;
        case Method::EaseIn: t = 1 - std::sin(0.5f * pi * (1 - t)); break;
        case Method::EaseOut: t = std::sin(0.5f * pi * t); break;
        case Method::EaseInOut: t = t - std::sin(2 * pi * t) / (2 * pi); break;
    }
    if (curve_.empty()) return t;
    // The points must be in rising time order, as the first segment ending at or after t is used.
    // With (0, 0), (0.5, 1) and (1, 0), a t of 0.75 gives 0.5. Outside the points the nearest
    // end's value holds.
    if (t <= curve_.front()[0]) return curve_.front()[1];
    for (std::size_t i = 1; i < curve_.size(); ++i) {
        const auto& a = curve_[i - 1];
        const auto& b = curve_[i];
        if (t <= b[0]) {
            const float span = b[0] - a[0];
            return span > 0 ? a[1] + (b[1] - a[1]) * (t - a[0]) / span : b[1];
        }
    }
    return curve_.back()[1];
}

void Tween::Sample(float factor) { Apply(Evaluate(factor)); }

void Tween::Step(float seconds) {
    if (!playing_) return;
    // With 0.1 s of delay left and a step of 0.25 s, the tween runs for the remaining 0.15 s.
    if (delayLeft_ > 0) {
        delayLeft_ -= seconds;
        if (delayLeft_ > 0) return;
        seconds = -delayLeft_;  // the part of the step after the delay
        delayLeft_ = 0;
    }
    const bool instant = duration_ <= 0;
    // A step of 0.5 s over a duration of 2 s moves the factor by 0.25; a zero duration moves it
    // the whole length and is never divided by.
    factor_ += instant ? direction_ : direction_ * seconds / duration_;
    bool finished = false;
    switch (style_) {
        case Style::Once:
            if (direction_ > 0 ? factor_ >= 1 : factor_ <= 0) {
                factor_ = engine::Clamp01(factor_);
                finished = true;
            }
            break;
        case Style::Loop:
            if (instant) {
                factor_ = direction_ > 0 ? 1.f : 0.f;
            } else if (factor_ > 1 || factor_ < 0) {
                // Running past an end wraps round: 1.25 becomes 0.25, and in reverse -0.25 becomes
                // 0.75.
                factor_ -= std::floor(factor_);
            }
            break;
        case Style::PingPong:
            if (instant) {
                factor_ = direction_ > 0 ? 1.f : 0.f;
                direction_ = -direction_;
            } else if (factor_ > 1) {
                // The overshoot is folded back from the end: 1.25 becomes 0.75, now running in
                // reverse.
                factor_ = 1 - (factor_ - std::floor(factor_));
                direction_ = -direction_;
            } else if (factor_ < 0) {
                factor_ = -factor_;
                factor_ -= std::floor(factor_);
                direction_ = -direction_;
            }
            break;
    }
    Sample(factor_);
    if (finished) {
        // The flag is cleared before the callbacks run, so one of them can play the tween again.
        playing_ = false;
        onFinished_.Invoke();
    }
}

}  // namespace tarnvale::ui
