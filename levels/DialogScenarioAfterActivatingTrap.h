#pragma once

#include "levels/DialogScenarioEvent.h"

namespace tarnvale {

// The stage's next dialog when the level's active traps reach a count.
// Until it is confirmed, reaching the count again asks for it again.
class DialogScenarioAfterActivatingTrap final : public DialogScenarioEvent {
public:
    struct Settings : DialogScenarioEvent::Settings {
        // Active traps at once that bring the dialog; 0 would answer the first
        // change of a level that has no trap up.
        int activatingTrapsCount = 1;
    };
    void Configure(const Settings& settings) {
        SetDialogId(settings.dialogId);
        activatingTrapsCount_ = settings.activatingTrapsCount;
    }

    void RunDialog() override;
    void RunEventsAfterDialog() override;

protected:
    void OnCreate() override;

private:
    void TrapsChanged();

    engine::ListenHandle onTrapsChanged_;
    int activatingTrapsCount_ = 1;
};

}  // namespace tarnvale
