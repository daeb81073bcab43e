#pragma once

#include "adventure/TutorialQuest.h"
#include "presentation/LightingPath.h"

namespace tarnvale {

// The boss lesson: RunQuest opens the way and lights the path to the boss;
// the end of the next wave reports done.
class KillTrollBossQuest final : public TutorialQuest {
public:
    struct Settings {
        engine::Ref<LightingPath> path;
        engine::Ref<engine::GameObject> limitMove;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void Activate() override;
    void Relese() override;
    void RunQuest();

private:
    Settings settings_;
};

}  // namespace tarnvale
