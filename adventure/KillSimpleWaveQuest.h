#pragma once

#include "adventure/TutorialQuest.h"

namespace tarnvale {

// Starts one wave by hand at once and waits for the end of a wave; then, by
// default, the stage's next dialog, whose OK reports the quest done.
class KillSimpleWaveQuest final : public TutorialQuest {
public:
    struct Settings {
        bool needToShowDialog = true;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void Init() override;
    void Activate() override;
    void Relese() override;
    void RunQuest();

protected:
    void WaveEnded(Wave& wave) override;

private:
    void Resume();

    Settings settings_;
};

}  // namespace tarnvale
