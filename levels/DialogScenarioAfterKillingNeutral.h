#pragma once

#include "levels/DialogScenarioEvent.h"

namespace tarnvale {

// Shows its dialog once the first neutral enemy is killed. Without a dialog id it shows
// nothing, stops listening and stays.
class DialogScenarioAfterKillingNeutral final : public DialogScenarioEvent {
protected:
    void OnCreate() override;
};

}  // namespace tarnvale
