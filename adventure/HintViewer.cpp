/*
 * Turns presses on a control into calls on the shared hint bubble. Trigger asks the virtual
 * NeedShow and Message, so a derived viewer decides whether a hint is due and what it says without
 * touching the press handling. The daily-quest viewer answers both from its task view, read anew
 * at each press.
 */
#include "adventure/HintViewer.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/EventListener.h"
#include "profile/LocalizationExtentions.h"

namespace tarnvale {

// The macro reads just the names listed, so the inherited fields stand here too. A field added to
// the base settings needs its place in this list.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyQuestHintViewer::Settings, hintArrowPosition, hintPoint,
                                                hintMessageKey, dailyTaskInfo)
TARNVALE_REGISTER_COMPONENT(DailyQuestHintViewer);

void HintViewer::OnCreate() {
    // The control's own listener carries its presses and drags.
    ui::EventListener* listener = GetComponent<ui::EventListener>();
    if (listener == nullptr) {
        Console::Error("HintViewer", "OnCreate()", "no event listener on", GetGameObject().Name(),
                       "; it shows no hint");
        return;
    }
    Listen(listener->OnPress(), [this](engine::GameObject& target, bool pressed) { Trigger(target, pressed); });
    Listen(listener->OnDrag(), [this](engine::GameObject& target, engine::Vector2) { HideHint(target); });
}

std::string HintViewer::Message() const { return LocalizationExtentions::Localized(settings_.hintMessageKey); }

// A press with no hint due also hides the bubble, so a hint left from another control does not
// stay up.
void HintViewer::Trigger(engine::GameObject& /*target*/, bool pressed) {
    if (pressed && NeedShow()) {
        HintControl::ShowHint(Message(), settings_.hintArrowPosition, settings_.hintPoint.Get(),
                              HintControl::kShowDelay);
    } else {
        HintControl::HideHint();
    }
}

void HintViewer::HideHint(engine::GameObject& /*target*/) { HintControl::HideHint(); }

void DailyQuestHintViewer::Configure(const Settings& settings) {
    // The base keeps its own part of the settings; dailyTaskInfo is not in that part and is stored
    // separately.
    ConfigureBase(settings);
    dailyTaskInfo_ = settings.dailyTaskInfo;
    if (dailyTaskInfo_.Get() == nullptr) engine::ReportDataError("no dailyTaskInfo; the viewer shows no hint");
}

bool DailyQuestHintViewer::NeedShow() const {
    const DailyTaskInfo* info = dailyTaskInfo_.Get();
    return info != nullptr && info->IsShow();
}

std::string DailyQuestHintViewer::ProgressText(int current, int target) {
    return "(" + std::to_string(current) + "/" + std::to_string(target) + ")";
}

// The localized text gets two arguments in fixed order, the description and then the progress. At
// 3 of 10 the second is "(3/10)".
std::string DailyQuestHintViewer::Message() const {
    const DailyTaskInfo* info = dailyTaskInfo_.Get();
    const DailyQuest* quest = info != nullptr ? info->CurrentQuest() : nullptr;
    // Shown but already emptied (a quest just collected): the bare text.
    if (quest == nullptr) return HintViewer::Message();
    return TextFormat::Format(HintViewer::Message(),
                              {quest->Description(), ProgressText(quest->CurrentProgress(), quest->TargetProgress())});
}

}  // namespace tarnvale
