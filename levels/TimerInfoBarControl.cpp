/*
 * Counts whole seconds down and writes what is left to a label. Init sets the count and each
 * UpdateTimer call takes one off; nothing here measures time, so the caller sets the pace.
 */
#include "levels/TimerInfoBarControl.h"

#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(TimerInfoBarControl::Settings, timerLabel)
TARNVALE_REGISTER_COMPONENT(TimerInfoBarControl);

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
    // At zero it returns before the redraw: from 1, one call shows 0 and later calls do nothing.
    if (seconds_ <= 0) return;
    --seconds_;
    ShowSeconds();
}

void TimerInfoBarControl::Hide() { GetGameObject().SetActive(false); }

void TimerInfoBarControl::ShowSeconds() {
    if (ui::Label* label = TimerLabel()) label->SetText(TextFormat::MinutesSecondsText(seconds_));
}

}  // namespace tarnvale
