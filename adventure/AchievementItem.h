/*
 * Declares a list row whose widgets come in through Settings and are filled by Init, which leaves
 * rank and progress to two private helpers.
 */
#pragma once

#include <vector>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"

namespace tarnvale {

class AchievementTargetValue;

// One row of the achievements list: icon, rank stars, texts, progress and rewards.
class AchievementItem final : public CachedComponent {
public:
    static constexpr const char* FULL_STAR_NAME = "Star_Full";
    static constexpr const char* CLEAR_STAR_NAME = "Star_Clear";

    struct Settings {
        engine::Ref<ui::Sprite> iconSpr;
        // Kept in display order: index 0 fills first, and the size limits how many ranks can be
        // shown.
        std::vector<engine::Ref<ui::Sprite>> stars;
        engine::Ref<ui::Label> nameLbl;
        engine::Ref<ui::Label> descriptionLbl;
        engine::Ref<ui::ProgressBar> progress;
        engine::Ref<ui::Label> progressValueLbl;
        engine::Ref<ui::Label> expLbl;
        engine::Ref<ui::Label> runeLbl;
    };
    // Stores the references without touching the widgets, so it has to come before Init.
    void Configure(const Settings& settings) { settings_ = settings; }

    void Init(const AchievementTargetValue& achievement);

private:
    void InitStars(int currentRank, int maxRank);
    void InitProgress(int current, int target);

    Settings settings_;
};

}  // namespace tarnvale
