/*
 * Shows a dialog, either by its own id or as the stage's next one, and cleans up after it is
 * confirmed. Both ways give the scenario manager the same callback, which calls the virtual
 * RunEventsAfterDialog, so a derived kind can do its own work there before passing on to this
 * version.
 */
#include "levels/DialogScenarioEvent.h"

#include <nlohmann/json.hpp>

#include "foundation/flow/GameManager.h"
#include "foundation/ui/UIGameManager.h"
#include "levels/DialogScenarioManager.h"
#include "levels/DialogWindowManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(DialogScenarioEvent::Settings, dialogId)
TARNVALE_REGISTER_COMPONENT(DialogScenarioEvent);

namespace {
// The confirmation reaches the event only while it still exists.
DialogScenarioManager::Action DialogScenarioEventAfter(DialogScenarioEvent& event) {
    const engine::Ref<DialogScenarioEvent> self(&event);
    return [self] {
        if (DialogScenarioEvent* alive = self.Get()) alive->RunEventsAfterDialog();
    };
}
}  // namespace

void DialogScenarioEvent::RunDialog() {
    // The event's object stays in this case, since only a confirmation leads to its destruction.
    if (dialogId_.empty()) return;
    if (DialogScenarioManager* scenarios = DialogScenarioManager::Instance()) {
        scenarios->DialogScenarioById(dialogId_, DialogScenarioEventAfter(*this), true, true);
    }
}

void DialogScenarioEvent::RunNextStageDialog() {
    if (DialogScenarioManager* scenarios = DialogScenarioManager::Instance()) {
        scenarios->NextDialogScenario(DialogScenarioEventAfter(*this), true, true);
    }
}

void DialogScenarioEvent::RunEventsAfterDialog() {
    // A manager that is absent is skipped, so the steps after it still run.
    if (DialogWindowManager* windows = DialogWindowManager::ExistingInstance()) windows->HideCurrent();
    if (UIGameManager* panels = UIGameManager::ExistingInstance()) panels->ShowGamePanel();
    if (GameManager* game = GameManager::Instance()) game->Resume();
    // Takes the whole object, not just this component, so overrides do their own work before
    // calling this version.
    engine::Destroy(&GetGameObject());
}

}  // namespace tarnvale
