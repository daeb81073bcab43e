#include "adventure/StageSettings.h"

#include <algorithm>

namespace tarnvale {

std::optional<std::string> StageSettings::NextScenarioDialog() {
    if (!currentDialogId) {
        if (ScenarioDialogId.empty()) return std::nullopt;
        currentDialogId = ScenarioDialogId.front();
        return currentDialogId;
    }
    const auto at = std::find(ScenarioDialogId.begin(), ScenarioDialogId.end(), *currentDialogId);
    if (at == ScenarioDialogId.end() || at + 1 == ScenarioDialogId.end()) {
        currentDialogId.reset();
        return std::nullopt;
    }
    currentDialogId = *(at + 1);
    return currentDialogId;
}

}  // namespace tarnvale
