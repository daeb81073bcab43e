#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

namespace ui {
class Label;
}

// The bonus stage's countdown label, driven by the HUD: a start, one tick
// per second down to 00:00, where it stays.
class TimerInfoBarControl final : public engine::Component {
public:
    struct Settings {
        engine::Ref<ui::Label> timerLabel;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // A negative count is logged and changes nothing.
    void Init(int seconds);
    void UpdateTimer();
    void Hide();

    std::int32_t Seconds() const { return seconds_; }
    ui::Label* TimerLabel() const { return settings_.timerLabel.Get(); }

private:
    void ShowSeconds();

    Settings settings_;
    std::int32_t seconds_ = 0;
};

void to_json(nlohmann::json& j, const TimerInfoBarControl::Settings& settings);
void from_json(const nlohmann::json& j, TimerInfoBarControl::Settings& settings);

}  // namespace tarnvale
