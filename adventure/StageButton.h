#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "adventure/StageInfo.h"
#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

// A stage button of a list of stages, with its row of stars. The scene binds
// its operations.
class StageButton final : public CachedComponent {
public:
    struct Settings {
        std::vector<engine::Ref<engine::GameObject>> inactiveStars;
        std::vector<engine::Ref<engine::GameObject>> activeStars;
        engine::Ref<engine::GameObject> lockSprt;
        engine::Ref<engine::GameObject> labelObj;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void(StageButton&)> OnClickEvent;

    void UpdateButton(const StageInfo& info);
    // The first `number` places (clamped to the row) active, the rest inactive.
    void UnlockStars(int number);
    void OnClick();
    const StageInfo& CurrentStage() const { return currentStage_; }

private:
    Settings settings_;
    StageInfo currentStage_;
};

TARNVALE_UI_DECLARE_SETTINGS(StageButton::Settings);

}  // namespace tarnvale
