#pragma once

#include "levels/DialogScenarioEvent.h"

namespace tarnvale {

// Shows its dialog once the first fireplace is lit. Without a dialog id it shows
// nothing, stops listening and stays.
class DialogScenarioAfterFireplace final : public DialogScenarioEvent {
protected:
    void OnCreate() override;
};

}  // namespace tarnvale
