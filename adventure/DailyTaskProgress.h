#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace tarnvale {

// A quest's progress indicator: its count, its percentage, the done mark
// and a highlight that blinks on a done quest. Absent parts are skipped.
class DailyTaskProgress final : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kSelectorSeconds = 0.5f;

    struct Settings {
        engine::Ref<ui::Label> counter;
        engine::Ref<ui::Label> percent;
        engine::Ref<ui::Widget> succes;
        engine::Ref<ui::Widget> selector;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void UpdateCounter(int current, int target);
    // The whole percent of a fraction from 0 to 1; no number counts 0.
    void UpdateProgress(float progress);
    void ShowProgressImmediate();
    void ShowSuccesImmediate();
    void ShowProgress();
    void ShowSucces();
    void BlinkingSelector();
    void ShowSelector();
    void HideSelector(bool immediately);

private:
    Settings settings_;
};

}  // namespace tarnvale
