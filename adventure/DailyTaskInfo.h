#pragma once

#include "adventure/DailyQuest.h"
#include "adventure/DailyTaskProgress.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"

namespace tarnvale {

// The compact view of a current quest: its icon with a percentage or the
// done mark. Pops in and out by the transform tween on its button.
class DailyTaskInfo final : public engine::Component {
public:
    static constexpr float kPopSeconds = 0.125f;

    struct Settings {
        engine::Ref<ui::Button> rootBtn;
        engine::Ref<ui::Sprite> icon;
        engine::Ref<DailyTaskProgress> indicator;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void(DailyTaskInfo&)> OnClick;

    void Init(DailyQuest& quest);
    void ShowTask(float delay);
    void HideTask();
    void HideTaskImmediate();
    bool IsMyQuest(const DailyQuest& quest) const { return currentQuest_.Get() == &quest; }
    bool IsShow() const { return isShow_; }
    DailyQuest* CurrentQuest() const { return currentQuest_.Get(); }

private:
    ui::Tween* PopTween() const;

    Settings settings_;
    engine::Ref<DailyQuest> currentQuest_;
    bool isShow_ = false;
    engine::ListenHandle click_;
};

}  // namespace tarnvale
