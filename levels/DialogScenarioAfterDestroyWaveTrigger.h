#pragma once

#include "levels/DialogScenarioEvent.h"
#include "platform/engine/Event.h"

namespace tarnvale {

// The stage's next dialog once a group of a wave has fallen; once it is
// confirmed, the fireplace group it names is shown on the map.
class DialogScenarioAfterDestroyWaveTrigger final : public DialogScenarioEvent {
public:
    struct Settings : DialogScenarioEvent::Settings {
        int enemyGroup = 0;
        int waveIndex = 0;
        int fireplaceEventNumber = 0;
    };
    void Configure(const Settings& settings) {
        SetDialogId(settings.dialogId);
        enemyGroup_ = settings.enemyGroup;
        waveIndex_ = settings.waveIndex;
        fireplaceEventNumber_ = settings.fireplaceEventNumber;
    }

    // The fireplace manager listens and removes its handler when it goes.
    static inline engine::StaticEvent<void(int)> OnCreateFireplaceMinimap;

    void RunDialog() override;
    void RunEventsAfterDialog() override;

protected:
    void OnCreate() override;

private:
    void GroupKilled(int group, int waveIndex);

    engine::ListenHandle onGroupKilled_;
    int enemyGroup_ = 0;
    int waveIndex_ = 0;
    int fireplaceEventNumber_ = 0;
};

}  // namespace tarnvale
