/*
 * Fills the daily tasks screen from the quest manager's current list and keeps rows, frame and
 * compact views in step as quests are collected or skipped. Show binds rows to quests through
 * FillRow, whose callbacks lead back into AwardGetted and TaskSkiped. Those two hide the compact
 * views, count what is left, and then close the screen, refill the row after a pause, or shrink
 * the frame and slide the rows together. The quest list is read afresh each time, so the manager
 * has to be up to date before a callback arrives.
 */
#include "adventure/DailyTasksPanelControl.h"

#include <nlohmann/json.hpp>

#include "adventure/DailyQuestsManager.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/PositionTween.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/AudioManager.h"
#include "screens/MenuManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(DailyTasksPanelControl::Settings, PanelControl::Settings, itemStates, items,
                              itemPositions, tasks, backBtn)
TARNVALE_REGISTER_COMPONENT(DailyTasksPanelControl);

// The base is configured with its part of the settings, while the full set, rows and layouts
// included, is kept here.
void DailyTasksPanelControl::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    settings_ = settings;
}

void DailyTasksPanelControl::Init() {
    if (ui::EventListener* back = settings_.backBtn.Get()) {
        Listen(back->OnClick(), [this](engine::GameObject&) { Back(); });
    }
}

void DailyTasksPanelControl::OnStart() {
    // Taken by reference, so that Init works on the stored layouts that StateFor later hands out
    // and not on copies.
    for (StateData& state : settings_.itemStates) state.Init();
    PanelControl::OnStart();
}

// A missing manager counts as 0 quests, which AwardGetted and TaskSkiped treat like the last quest
// leaving: they go back.
int DailyTasksPanelControl::CurrentQuestCount() {
    DailyQuestsManager* manager = DailyQuestsManager::ExistingInstance();
    return manager != nullptr ? static_cast<int>(manager->CurrentQuests().size()) : 0;
}

StateData* DailyTasksPanelControl::StateFor(int count) {
    // Three rows use entry 2. A count of 0 wraps round to a huge index here, which the check below
    // turns away before the vector is touched.
    const std::size_t index = static_cast<std::size_t>(count - 1);
    if (count < 1 || index >= settings_.itemStates.size()) {
        Console::Error("DailyTasksPanelControl", "StateFor()", "no frame layout for", count, "rows");
        return nullptr;
    }
    return &settings_.itemStates[index];
}

void DailyTasksPanelControl::FillRow(DailyTaskItem& row, DailyQuest& quest) {
    // The callbacks stay with the row and may be called after this panel is gone, so they hold a
    // reference that is tested on each call instead of a bare this.
    const engine::Ref<DailyTasksPanelControl> self(this);
    row.Init(
        quest,
        [self](DailyQuest& collected) {
            if (DailyTasksPanelControl* panel = self.Get()) panel->AwardGetted(collected);
        },
        [self](DailyQuest& skipped, const std::string& newId, DailyTaskItem& item) {
            if (DailyTasksPanelControl* panel = self.Get()) panel->TaskSkiped(skipped, newId, item);
        });
}

// Rows are filled from the top of the list: with five rows and three quests, rows 0 to 2 are bound
// and shown and rows 3 and 4 are hidden. Quests beyond the last row get none. Everything is put in
// place at once, before the base shows the panel, so no row is seen moving.
void DailyTasksPanelControl::Show() {
    DailyQuestsManager* manager = DailyQuestsManager::ExistingInstance();
    const std::vector<DailyQuest*> quests = manager != nullptr ? manager->CurrentQuests() : std::vector<DailyQuest*>{};
    for (std::size_t i = 0; i < settings_.items.size(); ++i) {
        DailyTaskItem* row = settings_.items[i].Get();
        if (row == nullptr) continue;
        if (i < quests.size()) {
            FillRow(*row, *quests[i]);
            row->ShowTask(true);
        } else {
            row->HideTask(true);
        }
    }
    // With no quests there is no layout to choose, and StateFor(0) would log an error, so the
    // frame stays as it is.
    if (!quests.empty()) {
        if (StateData* state = StateFor(static_cast<int>(quests.size()))) state->ApplyImmediate();
        UpdateItemPositions(true);
    }
    Console::Log("DailyTasksPanelControl", "Show()", "shows", quests.size(), "daily tasks");
    PanelControl::Show();
}

void DailyTasksPanelControl::ShowTasksInfo() {
    DailyQuestsManager* manager = DailyQuestsManager::ExistingInstance();
    if (manager == nullptr) return;
    const std::vector<DailyQuest*> quests = manager->CurrentQuests();
    // The delay grows only for views that exist: three of them start at 0.5, 0.75 and 1 s, and an
    // empty entry leaves no pause.
    float delay = kFirstInfoDelay;
    for (std::size_t i = 0; i < quests.size() && i < settings_.tasks.size(); ++i) {
        DailyTaskInfo* info = settings_.tasks[i].Get();
        if (info == nullptr) continue;
        // Put on once: the earlier subscription of this view goes first.
        if (infoClicks_.size() <= i) infoClicks_.resize(i + 1);
        Drop(infoClicks_[i]);
        infoClicks_[i] = Listen(info->OnClick, [this](DailyTaskInfo& clicked) { ClickQuestInfo(clicked); });
        info->Init(*quests[i]);
        info->ShowTask(delay);
        delay += kInfoStep;
    }
}

// Slots are counted apart from rows, so a row without a quest leaves no gap: if only rows 0 and 2
// are bound, they take slots 0 and 1.
void DailyTasksPanelControl::UpdateItemPositions(bool immediately) {
    std::size_t slot = 0;
    for (const engine::Ref<DailyTaskItem>& item : settings_.items) {
        if (!item || !item->IsInit()) continue;
        ui::Widget* root = item->Root();
        if (slot >= settings_.itemPositions.size()) {
            Console::Error("DailyTasksPanelControl", "UpdateItemPositions()",
                           "fewer row slots than rows:", settings_.itemPositions.size());
            return;
        }
        const engine::Transform* target = settings_.itemPositions[slot].Get();
        ++slot;
        if (root == nullptr || target == nullptr) continue;
        engine::GameObject& object = root->GetGameObject();
        if (immediately) {
            // A move still running would carry the row away from the position set next.
            if (auto* tween = object.GetComponent<ui::PositionTween>()) tween->Stop();
            object.GetTransform().SetLocalPosition(target->LocalPosition());
        } else {
            ui::PositionTween::Start(object, kMoveSeconds, target->LocalPosition(), kMoveSeconds);
        }
    }
}

void DailyTasksPanelControl::HideInfoFrom(const DailyQuest& quest) {
    bool hiding = false;
    for (const engine::Ref<DailyTaskInfo>& info : settings_.tasks) {
        if (!info) continue;
        // Once the quest's view is found the flag stays set, so that view and all after it are
        // hidden: a match on the second of four hides the last three. Without a match nothing is
        // hidden.
        hiding = hiding || info->IsMyQuest(quest);
        if (hiding) info->HideTask();
    }
}

// The count is taken as what remains, so the quest must have left the manager's list by now. The
// row must also report IsInit as false, or it keeps its slot and the others do not close up.
void DailyTasksPanelControl::AwardGetted(DailyQuest& quest) {
    HideInfoFrom(quest);
    const int count = CurrentQuestCount();
    Console::Log("DailyTasksPanelControl", "AwardGetted()", quest.Id(), "collected;", count, "tasks left");
    if (count == 0) {
        Back();
        return;
    }
    if (StateData* state = StateFor(count)) state->Apply();
    UpdateItemPositions(false);
}

void DailyTasksPanelControl::TaskSkiped(DailyQuest& quest, const std::string& newQuestId, DailyTaskItem& row) {
    HideInfoFrom(quest);
    const int count = CurrentQuestCount();
    Console::Log("DailyTasksPanelControl", "TaskSkiped()", quest.Id(), "skipped;",
                 newQuestId.empty() ? std::string("the row goes") : "replaced by " + newQuestId);
    if (count == 0) {
        Back();
        return;
    }
    // With a replacement the number of rows stays the same, so frame and positions are left alone
    // and only this row is filled again.
    if (!newQuestId.empty()) {
        StartRoutine(WaitAndInit(kRefillSeconds, newQuestId, engine::Ref<DailyTaskItem>(&row)));
        return;
    }
    if (StateData* state = StateFor(count)) state->Apply();
    UpdateItemPositions(false);
}

// Parameters are taken by value because the routine goes on after its caller has returned; a
// reference to the id could dangle after the wait.
engine::Routine DailyTasksPanelControl::WaitAndInit(float delay, std::string questId, engine::Ref<DailyTaskItem> row) {
    co_await engine::WaitSeconds{delay};
    DailyQuestsManager* manager = DailyQuestsManager::ExistingInstance();
    // Looked up by id only after the wait, since the quest may have left the list meanwhile; then
    // the row is not filled.
    DailyQuest* quest = manager != nullptr ? manager->CurrentQuest(questId) : nullptr;
    DailyTaskItem* item = row.Get();
    if (quest == nullptr || item == nullptr) co_return;
    FillRow(*item, *quest);
    item->ShowTask(false);
}

void DailyTasksPanelControl::ClickQuestInfo(DailyTaskInfo& /*info*/) { AudioManager::PlayGUIsound(GuiSounds::Click); }

// Also reached without a click, when the last quest leaves, so the sound plays then too. The panel
// does not hide itself but asks the menu manager for the previous screen.
void DailyTasksPanelControl::Back() {
    AudioManager::PlayGUIsound(GuiSounds::ClickWhoosh);
    if (MenuManager* menu = MenuManager::Instance()) menu->OnShowPrevious();
}

}  // namespace tarnvale
