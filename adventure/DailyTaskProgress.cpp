/*
 * Writes a quest's count and percentage into labels and switches between those labels and the done
 * mark by alpha alone. The immediate methods stop a running fade and set the alpha, while the
 * others start tweens that hide one side before the other appears. The selector highlight has its
 * own alpha and its own duration, so it can blink or fade without touching the rest.
 */
#include "adventure/DailyTaskProgress.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/AlphaTween.h"

namespace tarnvale {

// The member names are also the JSON keys, so the data has to spell "succes" this way too. A key
// that is absent leaves its member at the default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyTaskProgress::Settings, counter, percent, succes, selector)
TARNVALE_REGISTER_COMPONENT(DailyTaskProgress);

namespace {

// At once: a fade still running would write over it.
void SetAlphaDailyTaskProgress(ui::Widget* widget, float alpha) {
    if (widget == nullptr) return;
    if (auto* tween = widget->GetGameObject().GetComponent<ui::AlphaTween>()) tween->Stop();
    widget->SetAlpha(alpha);
}

void FadeDailyTaskProgress(ui::Widget* widget, float alpha, float seconds, float delay) {
    if (widget == nullptr) return;
    ui::AlphaTween::Start(widget->GetGameObject(), seconds, alpha, delay);
}

}  // namespace

void DailyTaskProgress::UpdateCounter(int current, int target) {
    if (ui::Label* counter = settings_.counter.Get()) {
        counter->SetText(std::to_string(current) + "/" + std::to_string(target));
    }
}

void DailyTaskProgress::UpdateProgress(float progress) {
    // Turning a NaN or an infinity into an int is undefined behaviour, so those become 0 before
    // the cast below.
    const float shown = std::isfinite(progress) ? progress : 0.0f;
    if (ui::Label* percent = settings_.percent.Get()) {
        // The cast cuts the fraction off instead of rounding, so 0.999 reads 99% and an almost
        // finished quest does not look finished. Nothing is clamped here: 1.5 would read 150%.
        percent->SetText(std::to_string(static_cast<int>(shown * 100.0f)) + "%");
    }
}

void DailyTaskProgress::ShowProgressImmediate() {
    SetAlphaDailyTaskProgress(settings_.succes.Get(), 0.0f);
    SetAlphaDailyTaskProgress(settings_.counter.Get(), 1.0f);
    SetAlphaDailyTaskProgress(settings_.percent.Get(), 1.0f);
}

void DailyTaskProgress::ShowSuccesImmediate() {
    SetAlphaDailyTaskProgress(settings_.counter.Get(), 0.0f);
    SetAlphaDailyTaskProgress(settings_.percent.Get(), 0.0f);
    SetAlphaDailyTaskProgress(settings_.succes.Get(), 1.0f);
}

// The third argument is the duration and the fourth the delay: the mark fades out from 0 to 0.25 s
// and the labels fade in from 0.25 to 0.5 s, so they never overlap.
void DailyTaskProgress::ShowProgress() {
    FadeDailyTaskProgress(settings_.succes.Get(), 0.0f, kFadeSeconds, 0.0f);
    FadeDailyTaskProgress(settings_.counter.Get(), 1.0f, kFadeSeconds, kFadeSeconds);
    FadeDailyTaskProgress(settings_.percent.Get(), 1.0f, kFadeSeconds, kFadeSeconds);
}

void DailyTaskProgress::ShowSucces() {
    FadeDailyTaskProgress(settings_.counter.Get(), 0.0f, kFadeSeconds, 0.0f);
    FadeDailyTaskProgress(settings_.percent.Get(), 0.0f, kFadeSeconds, 0.0f);
    FadeDailyTaskProgress(settings_.succes.Get(), 1.0f, kFadeSeconds, kFadeSeconds);
}

void DailyTaskProgress::BlinkingSelector() {
    ui::Widget* selector = settings_.selector.Get();
    if (selector == nullptr) return;
    ui::AlphaTween& tween = ui::AlphaTween::Start(selector->GetGameObject(), kSelectorSeconds, 1.0f);
    // Ping-pong makes the fade swing back and forth instead of ending at full alpha.
    // HideSelector(true) stops this tween before it writes its 0.
    tween.SetStyle(ui::Tween::Style::PingPong);
}

void DailyTaskProgress::ShowSelector() {
    FadeDailyTaskProgress(settings_.selector.Get(), 1.0f, kSelectorSeconds, 0.0f);
}

void DailyTaskProgress::HideSelector(bool immediately) {
    if (immediately) {
        SetAlphaDailyTaskProgress(settings_.selector.Get(), 0.0f);
    } else {
        FadeDailyTaskProgress(settings_.selector.Get(), 0.0f, kSelectorSeconds, 0.0f);
    }
}

}  // namespace tarnvale
