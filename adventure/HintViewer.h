#pragma once

#include <string>

#include "adventure/DailyTaskInfo.h"
#include "adventure/HintControl.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

// On a control that can explain itself: while a finger is held on it, and
// the hint is due, the bubble shows its text half a second later; a
// release or a drag over it hides the bubble.
class HintViewer : public engine::Component {
public:
    struct Settings {
        ArrowData::ArrowType hintArrowPosition = ArrowData::ArrowType::Top;
        engine::Ref<engine::Transform> hintPoint;
        std::string hintMessageKey;
    };

    virtual bool NeedShow() const { return true; }
    virtual std::string Message() const;
    void Trigger(engine::GameObject& target, bool pressed);
    void HideHint(engine::GameObject& target);

protected:
    void ConfigureBase(const Settings& settings) { settings_ = settings; }
    void OnCreate() override;
    const std::string& HintMessageKey() const { return settings_.hintMessageKey; }

private:
    Settings settings_;
};

// The hint of a compact daily-task view: the quest's text and its progress.
class DailyQuestHintViewer final : public HintViewer {
public:
    struct Settings : HintViewer::Settings {
        engine::Ref<DailyTaskInfo> dailyTaskInfo;
    };
    void Configure(const Settings& settings);

    bool NeedShow() const override;
    std::string Message() const override;
    // "(current/target)", no blanks.
    static std::string ProgressText(int current, int target);

private:
    engine::Ref<DailyTaskInfo> dailyTaskInfo_;
};

}  // namespace tarnvale
