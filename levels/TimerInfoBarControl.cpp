#include "levels/TimerInfoBarControl.h"

#include <cstdio>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(TimerInfoBarControl::Settings, timerLabel)
TARNVALE_REGISTER_COMPONENT(TimerInfoBarControl);

std::string TimerInfoBarControl::TimerText(std::int32_t seconds) {
    const std::int32_t minutes = (seconds / 60) % 60;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(minutes), static_cast<int>(seconds % 60));
    return text;
}

void TimerInfoBarControl::Init(int seconds) {
    if (seconds < 0) {
        Console::Error("TimerInfoBarControl", "Init()", GetGameObject().Name(), "cannot count down from", seconds,
                       "seconds");
        return;
    }
    seconds_ = seconds;
    ShowSeconds();
}

void TimerInfoBarControl::UpdateTimer() {
    if (seconds_ <= 0) return;
    --seconds_;
    ShowSeconds();
}

void TimerInfoBarControl::Hide() { GetGameObject().SetActive(false); }

void TimerInfoBarControl::ShowSeconds() {
    if (ui::Label* label = TimerLabel()) label->SetText(TimerText(seconds_));
}

}  // namespace tarnvale
