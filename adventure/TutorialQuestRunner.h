#pragma once

#include "adventure/TutorialQuest.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace tarnvale {

// Continues a quest after its preview, as the stage's author placed it: once
// the quest is active and the camera rests on its last preview point, it waits
// `delay` seconds of game time and calls the quest's RunQuest. A kind without
// a preview goes on `delay` after its activation.
class TutorialQuestRunner final : public engine::Component {
public:
    struct Settings {
        engine::Ref<TutorialQuest> quest;
        float delay = 1.5f;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    TutorialQuest* Quest() const { return settings_.quest.Get(); }

    // Calls RunQuest on the kinds that wait for the scene to call it; false for the others.
    static bool RunQuest(TutorialQuest& quest);

protected:
    void OnCreate() override;

private:
    engine::Routine RunAfterPreview(engine::Ref<TutorialQuest> quest);

    Settings settings_;
};

}  // namespace tarnvale
