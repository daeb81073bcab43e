/*
 * Advances a factor by game time, eases it and passes the result to the parameters on the same
 * object. The sign of the stored speed is the direction. Play enables the component and steps at
 * once, then OnUpdate keeps stepping until Step finds the end, disables the player and raises
 * OnFinished. The reset methods put the factor at one end and show it without starting a run.
 */
#include "presentation/TweensPlayer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"

namespace tarnvale {

// Keys absent from the JSON take the defaults in Settings; Configure checks the ranges afterwards.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TweensPlayer::Settings, tweenMethod, tweenStyle, cycleCount,
                                                tweenDuration, startDelay)
TARNVALE_REGISTER_COMPONENT(TweensPlayer);

namespace {
// Single precision, as the curves were tuned with.
constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;
}  // namespace

void TweensPlayer::Configure(const Settings& settings) {
    Settings checked = settings;
    if (checked.cycleCount < 0) {
        Console::Error("TweensPlayer", "Configure()", "cycleCount below 0, kept at 0:", checked.cycleCount);
        checked.cycleCount = 0;
    }
    // Written as a negation so that NaN is refused too. Zero passes and makes a run end on its
    // first step after the delay.
    if (!(checked.tweenDuration >= 0)) {
        Console::Error("TweensPlayer", "Configure()", "tweenDuration below 0, kept at 1:", checked.tweenDuration);
        checked.tweenDuration = 1;
    }
    const int method = static_cast<int>(checked.tweenMethod);
    const int style = static_cast<int>(checked.tweenStyle);
    if (method < 0 || method > 3) {
        Console::Error("TweensPlayer", "Configure()", "unknown tweenMethod, Linear used:", method);
        checked.tweenMethod = Method::Linear;
    }
    if (style < 0 || style > 2) {
        Console::Error("TweensPlayer", "Configure()", "unknown tweenStyle, Once used:", style);
        checked.tweenStyle = Style::Once;
    }
    tweenMethod_ = checked.tweenMethod;
    tweenStyle_ = checked.tweenStyle;
    cycleCount_ = checked.cycleCount;
    tweenDuration_ = checked.tweenDuration;
    startDelay_ = checked.startDelay;
    // The speed is worked out again from the new duration, which also turns the direction back to
    // forward.
    amountPerDelta_.reset();
}

void TweensPlayer::OnCreate() {
    // Idle until played.
    SetEnabled(false);
}

// Filled on first use: a duration of 2 gives 0.5 per second, and 0 gives 1000. Reverse play stores
// it negated.
float TweensPlayer::AmountPerDelta() {
    if (!amountPerDelta_) amountPerDelta_ = SpeedFor(tweenDuration_);
    return *amountPerDelta_;
}

TweensPlayer::PlayDirection TweensPlayer::Direction() {
    return AmountPerDelta() < 0 ? PlayDirection::Reverse : PlayDirection::Forward;
}

void TweensPlayer::SetDuration(float duration) {
    duration = std::max(duration, 0.0f);
    if (duration == tweenDuration_) return;
    // Changing the duration keeps the direction: a reversed 2 second tween at -0.5 goes to -0.25
    // when set to 4.
    const float sign = AmountPerDelta() < 0 ? -1.0f : 1.0f;
    tweenDuration_ = duration;
    amountPerDelta_ = SpeedFor(duration) * sign;
}

// For Loop and PingPong, 0 means no limit. Setting the same count again keeps the cycles already
// completed.
void TweensPlayer::SetCycleCount(int count) {
    count = std::max(count, 0);
    if (count == cycleCount_) return;
    cycleCount_ = count;
    cycles_ = 0;
}

void TweensPlayer::SetTweenFactor(float factor) { factor_ = std::clamp(factor, 0.0f, 1.0f); }

// The factor is left where it is, so playing in the other direction halfway through turns the
// tween around from there.
void TweensPlayer::Play(PlayDirection direction) {
    const float speed = std::abs(AmountPerDelta());
    amountPerDelta_ = direction == PlayDirection::Reverse ? -speed : speed;
    // Enable before stepping, since that step may already finish the run and disable the player.
    SetEnabled(true);
    Step();
}

void TweensPlayer::ResetForForwardPlaying() {
    amountPerDelta_ = std::abs(AmountPerDelta());
    factor_ = 0;
    // The next step counts as a new start, so the start delay is waited out again.
    started_ = false;
    paused_ = false;
    SetEnabled(false);
    Sample(0, false);
}

void TweensPlayer::ResetForReversePlaying() {
    amountPerDelta_ = -std::abs(AmountPerDelta());
    factor_ = 1;
    started_ = false;
    paused_ = false;
    SetEnabled(false);
    // Not marked as done, so OnFinished stays silent. PlayOneOff relies on this to show the end
    // for a zero duration.
    Sample(1, false);
}

void TweensPlayer::ResetForPlaying(PlayDirection direction) {
    if (direction == PlayDirection::Reverse) {
        ResetForReversePlaying();
    } else {
        ResetForForwardPlaying();
    }
}

// Ends a wait in progress and also drops the delay for later runs, until SetDelay gives a new one.
void TweensPlayer::ResetDelay() {
    startDelay_ = 0;
    startTime_ = engine::Time::TimeSinceStart();
}

std::vector<TweeningParameter*> TweensPlayer::Parameters() {
    std::vector<TweeningParameter*> alive;
    for (const auto& parameter : parameters_) {
        if (TweeningParameter* p = parameter.Get()) alive.push_back(p);
    }
    // The object is searched again only when no remembered parameter is alive. The list is
    // returned by value, so clearing the cache doesn't disturb a caller's loop.
    if (!alive.empty()) return alive;
    parameters_.clear();
    for (TweeningParameter* found : GetGameObject().GetComponents<TweeningParameter>()) {
        parameters_.emplace_back(found);
        alive.push_back(found);
    }
    return alive;
}

std::vector<TweeningParameter*> TweensPlayer::operator[](TweeningParameter::Type type) {
    std::vector<TweeningParameter*> matching;
    for (TweeningParameter* parameter : Parameters()) {
        if (parameter->ParameterType() == type) matching.push_back(parameter);
    }
    return matching;
}

TweeningParameter* TweensPlayer::AddParameter(std::string_view kind) {
    const engine::ComponentRegistry::Entry* entry = engine::ComponentRegistry::Find(kind);
    if (entry == nullptr) {
        Console::Error("TweensPlayer", "AddParameter()", "no component kind named", std::string(kind));
        return nullptr;
    }
    std::unique_ptr<engine::Component> made = entry->make();
    // The kind is checked before attaching; a wrong one is destroyed on return and the object
    // stays unchanged.
    if (dynamic_cast<TweeningParameter*>(made.get()) == nullptr) {
        Console::Error("TweensPlayer", "AddParameter()", "not a tween parameter kind:", std::string(kind));
        return nullptr;
    }
    auto& added = static_cast<TweeningParameter&>(entry->attach(GetGameObject(), std::move(made)));
    added.SetSupportTypes();
    // Emptying the cache forces a new search. Appending to an empty cache instead would hide the
    // parameters already on the object.
    parameters_.clear();
    return &added;
}

engine::Curve TweensPlayer::StraightCurve() {
    return engine::Curve({engine::CurveKey{0, 0, 0, 1}, engine::CurveKey{1, 1, 1, 0}});
}

TweensPlayer& TweensPlayer::Get(engine::GameObject& target, float duration) {
    TweensPlayer& player = target.GetOrAddComponent<TweensPlayer>();
    player.SetDuration(duration);
    // A reused player may have been looping. Its easing method and start delay stay as they were.
    player.SetTweenStyle(Style::Once);
    return player;
}

float TweensPlayer::Ease(Method method, float factor) {
    const float f = std::clamp(factor, 0.0f, 1.0f);
    switch (method) {
        case Method::Linear: return f;
        case Method::EaseIn: {
            const float s = std::sin((1 - f) * kHalfPi);
            // At 0.5 the sine is 0.707, giving about 0.086; EaseOut mirrors this with 0.914.
            return (1 - s) * (1 - s);
        }
        case Method::EaseOut: {
            const float s = std::sin(f * kHalfPi);
            return 1 - (1 - s) * (1 - s);
        }
        case Method::EaseInOut: {
            // b runs from -1 to 1 and is 0 at the middle; the sign mirrors the two halves around
            // 0.5. A factor of 0.25 gives about 0.017.
            const float b = 2 * (f - std::sin(kTwoPi * f) / kTwoPi) - 1;
            const float g = 1 - std::abs(b);
            const float sign = b >= 0 ? 1.0f : -1.0f;
            return sign * (1 - g * g) * 0.5f + 0.5f;
        }
    }
    return f;
}

void TweensPlayer::Step() {
    if (paused_) return;
    const float dt = engine::Time::DeltaTime();
    const float now = engine::Time::TimeSinceStart();
    if (!started_) {
        started_ = true;
        // The start is a fixed moment in game time, so pausing during the delay doesn't prolong
        // it.
        startTime_ = now + startDelay_;
    }
    if (now < startTime_) return;

    // This call also fills the optional speed, which the PingPong branches dereference.
    factor_ += dt * AmountPerDelta();
    if (tweenStyle_ == Style::PingPong) {
        if (factor_ > 1) {
            // The overshoot is reflected: 1.2 becomes 0.8 and -0.3 becomes 0.3. Each bounce is a
            // cycle, so there and back counts two.
            factor_ = 1 - (factor_ - std::floor(factor_));
            amountPerDelta_ = -*amountPerDelta_;
            ++cycles_;
        } else if (factor_ < 0) {
            factor_ = -factor_ - std::floor(-factor_);
            amountPerDelta_ = -*amountPerDelta_;
            ++cycles_;
        }
    } else if (tweenStyle_ == Style::Loop) {
        // Looping backwards wraps below 0 as forwards does above 1, so a reversed loop keeps running.
        if (factor_ > 1) {
            // 1.2 wraps to 0.2, and below zero -0.3 wraps to 0.7. A long frame that reaches 2.4
            // still counts one cycle.
            factor_ -= std::floor(factor_);
            ++cycles_;
        } else if (factor_ < 0) {
            factor_ -= std::floor(factor_);
            ++cycles_;
        }
    }

    // Once must pass its end, so landing exactly on 1 ends nothing yet.
    const bool ends =
        tweenDuration_ == 0 ||
        (tweenStyle_ == Style::Once ? (factor_ > 1 || factor_ < 0) : (cycleCount_ >= 1 && cycles_ >= cycleCount_));
    if (!ends) {
        Sample(factor_, false);
        return;
    }
    cycles_ = 0;
    // A wrapped or reflected factor is inside the range again and goes to the nearer end: 0.2 to
    // 0, 0.8 to 1.
    if (factor_ > 0 && factor_ < 1) {
        factor_ = factor_ > 0.5f ? 1.0f : 0.0f;  // a half goes to the even end, 0
    } else {
        factor_ = std::clamp(factor_, 0.0f, 1.0f);
    }
    // State is put to rest before OnFinished, so a handler can call Play again; disabling
    // afterwards would stop that new run.
    started_ = false;
    paused_ = false;
    SetEnabled(false);
    Sample(factor_, true);
    ActionExtension::SafeInvoke(OnFinished, *this);
}

void TweensPlayer::Sample(float value, bool done) {
    const float eased = Ease(tweenMethod_, value);
    for (TweeningParameter* parameter : Parameters()) parameter->Sample(eased, done);
}

}  // namespace tarnvale
