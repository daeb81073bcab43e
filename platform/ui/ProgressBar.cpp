/*
 * Turns a value in 0..1 into the size or the fill amount of a foreground widget. Configure stores
 * the settings, and OnCreate then measures the foreground and shows the value for the first time.
 * Later changes go through SetValue, and resizing works from the length measured in SetForeground.
 */
#include "platform/ui/ProgressBar.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace tarnvale::ui {

// nlohmann reads a string missing from this list as the first entry, LeftToRight.
NLOHMANN_JSON_SERIALIZE_ENUM(ProgressBar::FillDirection, {{ProgressBar::FillDirection::LeftToRight, "LeftToRight"},
                                                          {ProgressBar::FillDirection::RightToLeft, "RightToLeft"},
                                                          {ProgressBar::FillDirection::BottomToTop, "BottomToTop"},
                                                          {ProgressBar::FillDirection::TopToBottom, "TopToBottom"}})
TARNVALE_UI_SETTINGS(ProgressBar::Settings, value, numberOfSteps, fillDirection, foreground, background)
TARNVALE_REGISTER_COMPONENT(ProgressBar);

void ProgressBar::Configure(const Settings& settings) {
    numberOfSteps_ = settings.numberOfSteps > 1 ? settings.numberOfSteps : 0;
    fillDirection_ = settings.fillDirection;
    foreground_ = settings.foreground;
    background_ = settings.background;
    // Comes after numberOfSteps_ is set, because Snapped reads it.
    value_ = Snapped(settings.value);
}

void ProgressBar::SetBackground(Widget* background) { background_ = background; }

void ProgressBar::OnCreate() { SetForeground(foreground_.Get()); }

// Takes the widget's present size as its length at value 1, so hand it over at full size. Null
// keeps the old length and shows nothing.
void ProgressBar::SetForeground(Widget* foreground) {
    foreground_ = foreground;
    if (foreground) {
        const bool horizontal =
            fillDirection_ == FillDirection::LeftToRight || fillDirection_ == FillDirection::RightToLeft;
        fullLength_ = horizontal ? foreground->Width() : foreground->Height();
    }
    ShowValue();
}

float ProgressBar::Snapped(float value) const {
    float v = engine::Clamp01(value);
    if (numberOfSteps_ > 1) {
        const float steps = static_cast<float>(numberOfSteps_ - 1);
        // Both ends count as steps: 5 steps lie 0.25 apart, so 0.6 becomes round(2.4) / 4 = 0.5.
        v = std::round(v * steps) / steps;
    }
    return v;
}

void ProgressBar::SetNumberOfSteps(int steps) {
    numberOfSteps_ = steps > 1 ? steps : 0;
    SetValue(value_);
}

void ProgressBar::SetValue(float value) {
    const float v = Snapped(value);
    // Compares after snapping, so a change that lands on the same step raises no event.
    if (v == value_) return;
    value_ = v;
    ShowValue();
    onChange_.Raise(value_);
}

void ProgressBar::ShowValue() {
    Widget* foreground = foreground_.Get();
    if (!foreground) return;
    if (auto* sprite = dynamic_cast<Sprite*>(foreground); sprite && sprite->GetType() == Sprite::Type::Filled) {
        sprite->SetFillAmount(value_);
        return;
    }
    // Works from the full length, not the current size, so rounding errors do not add up: 75 at
    // 0.5 gives 37.5, rounded to 38.
    const int length = static_cast<int>(std::lround(static_cast<float>(fullLength_) * value_));
    const bool horizontal =
        fillDirection_ == FillDirection::LeftToRight || fillDirection_ == FillDirection::RightToLeft;
    if (horizontal) {
        foreground->SetWidth(length);
    } else {
        foreground->SetHeight(length);
    }
}

}  // namespace tarnvale::ui
