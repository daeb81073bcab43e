#pragma once

#include "adventure/TutorialQuest.h"
#include "levels/FireEvent.h"

namespace tarnvale {

// Done once the hero has lit the fireplace.
class LightFireplaceQuest final : public TutorialQuest {
public:
    struct Settings {
        engine::Ref<FireEvent> fireplace;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void Activate() override;

private:
    void ShowDialog();

    Settings settings_;
    engine::ListenHandle onFireLighted_;
};

}  // namespace tarnvale
