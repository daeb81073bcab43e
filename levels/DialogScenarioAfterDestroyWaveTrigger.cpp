/*
 * Waits for one group of one wave to be killed, then asks for the stage's next dialog. Its
 * confirmation announces a fireplace number before the shared ending runs.
 */
#include "levels/DialogScenarioAfterDestroyWaveTrigger.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "levels/WavesManager.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DialogScenarioAfterDestroyWaveTrigger::Settings, dialogId, enemyGroup,
                                                waveIndex, fireplaceEventNumber)
TARNVALE_REGISTER_COMPONENT(DialogScenarioAfterDestroyWaveTrigger);

void DialogScenarioAfterDestroyWaveTrigger::OnCreate() {
    onGroupKilled_ = Listen(WavesManager::OnAllEnemiesKilledPerGroup,
                            [this](int group, int waveIndex) { GroupKilled(group, waveIndex); });
}

void DialogScenarioAfterDestroyWaveTrigger::GroupKilled(int group, int waveIndex) {
    if (group != enemyGroup_ || waveIndex != waveIndex_) return;
    RunDialog();
}

void DialogScenarioAfterDestroyWaveTrigger::RunDialog() {
    // Dropped before asking, so another report of the same group cannot bring the dialog twice.
    Drop(onGroupKilled_);
    RunNextStageDialog();
}

void DialogScenarioAfterDestroyWaveTrigger::RunEventsAfterDialog() {
    // Comes before the base call because that call destroys the object this component, and the
    // number, belong to.
    ActionExtension::SafeInvoke(OnCreateFireplaceMinimap, fireplaceEventNumber_);
    DialogScenarioEvent::RunEventsAfterDialog();
}

}  // namespace tarnvale
