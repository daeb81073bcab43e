/*
 * Writes the last seconds before a wave into a label. Show(float) binds the panel to the wave
 * manager's countdown; from then on UpdateTimeToNextWave gets the values and brings the panel up
 * when needed.
 */
#include "levels/WavesInfoPanelControl.h"

#include <string>

#include "foundation/tools/TextFormat.h"
#include "levels/WavesManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(WavesInfoPanelControl::Settings, PanelControl::Settings, secondsLbl)
TARNVALE_REGISTER_COMPONENT(WavesInfoPanelControl);

void WavesInfoPanelControl::Show(float startSeconds) {
    if (ui::Label* label = settings_.secondsLbl.Get()) label->SetText(TextFormat::FloatText(startSeconds));
    // Bound once, however often the scene calls this.
    Drop(nextWave_);
    nextWave_ = Listen(WavesManager::OnUpdateTimeToNextWave, [this](int time) { UpdateTimeToNextWave(time); });
}

// The manager sends truncated seconds, so 0.9 seconds left arrives as 0 and already reads "GO!".
void WavesInfoPanelControl::UpdateTimeToNextWave(int time) {
    if (time > kCountdownSeconds) return;
    if (State() != VisualState::Show) Show();
    if (ui::Label* label = settings_.secondsLbl.Get()) label->SetText(time <= 0 ? kGoText : std::to_string(time));
}

}  // namespace tarnvale
