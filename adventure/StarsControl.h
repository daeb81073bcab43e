#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

// The row of stars on a stage point: a full and an empty star per place, and
// the single star of a bonus stage.
class StarsControl final : public CachedComponent {
public:
    struct Settings {
        std::vector<engine::Ref<engine::GameObject>> fullStars;
        std::vector<engine::Ref<engine::GameObject>> emptyStars;
        engine::Ref<engine::GameObject> fullStarBonus;
        engine::Ref<engine::GameObject> emptyStarBonus;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // The first min(amount, places) places full, the others empty; no bonus star.
    void ShowNormalStage(int amount);
    // No places; the bonus star full when passed, else empty.
    void ShowBonusStage(bool isPassed);
    static void ShowStar(engine::GameObject* star);
    static void HideStar(engine::GameObject* star);

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(StarsControl::Settings);

}  // namespace tarnvale
