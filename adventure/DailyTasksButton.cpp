#include "adventure/DailyTasksButton.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "presentation/AudioManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyTasksButton::Settings, tasksPanel)
TARNVALE_REGISTER_COMPONENT(DailyTasksButton);

void DailyTasksButton::OnCreate() {
    if (settings_.tasksPanel.Get() == nullptr) {
        Console::Error("DailyTasksButton", "OnCreate()", "no tasks screen (tasksPanel); the button does nothing");
    }
    if (auto* button = GetComponent<ui::Button>()) Listen(button->OnClick(), [this] { Open(); });
}

void DailyTasksButton::Open() {
    DailyTasksPanelControl* panel = settings_.tasksPanel.Get();
    if (panel == nullptr) return;
    AudioManager::PlayGUIsound(GuiSounds::Click);
    panel->Show();
    // The compact views under the rows carry the quests' hints: they pop in
    // with the screen, one after another.
    panel->ShowTasksInfo();
}

}  // namespace tarnvale
