/*
 * Fills one list row from an achievement. Init reads the values once and subscribes to nothing, so
 * it has to be called again to show later changes. Each widget is optional: an empty reference is
 * skipped and the others are still filled.
 */
#include "adventure/AchievementItem.h"

#include <string>

#include <nlohmann/json.hpp>

#include "adventure/AchievementBase.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

// The field names double as the JSON keys, and a missing key keeps the field's default, so
// renaming a field silently detaches it from existing data.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AchievementItem::Settings, iconSpr, stars, nameLbl, descriptionLbl,
                                                progress, progressValueLbl, expLbl, runeLbl)
TARNVALE_REGISTER_COMPONENT(AchievementItem);

void AchievementItem::Init(const AchievementTargetValue& achievement) {
    if (ui::Sprite* icon = settings_.iconSpr.Get()) icon->SetSpriteName(achievement.IconName());
    InitStars(achievement.CurrentRank(), achievement.MaxRank());
    if (ui::Label* name = settings_.nameLbl.Get()) name->SetText(achievement.NameText());
    if (ui::Label* description = settings_.descriptionLbl.Get()) description->SetText(achievement.DescriptionText());
    InitProgress(achievement.CurrentValue(), achievement.TargetValue());
    if (ui::Label* experience = settings_.expLbl.Get())
        experience->SetText(std::to_string(achievement.ExperienceReward()));
    if (ui::Label* rune = settings_.runeLbl.Get()) rune->SetText(std::to_string(achievement.RuneReward()));
}

void AchievementItem::InitStars(int currentRank, int maxRank) {
    // Rank 2 of 3 with five sprites gives two full stars, one clear star and two hidden ones.
    for (std::size_t i = 0; i < settings_.stars.size(); ++i) {
        ui::Sprite* star = settings_.stars[i].Get();
        if (star == nullptr) continue;
        const int index = static_cast<int>(i);
        if (index < maxRank) {
            // Switched on explicitly because an earlier Init with a lower maximum may have hidden
            // this star.
            star->GetGameObject().SetActive(true);
            star->SetSpriteName(index < currentRank ? FULL_STAR_NAME : CLEAR_STAR_NAME);
        } else {
            star->GetGameObject().SetActive(false);
        }
    }
}

void AchievementItem::InitProgress(int current, int target) {
    // Nothing to reach is reached: a full bar rather than a division by 0.
    const float value = target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 1.0f;
    if (ui::ProgressBar* progress = settings_.progress.Get()) progress->SetValue(value);
    if (ui::Label* label = settings_.progressValueLbl.Get()) {
        label->SetText(std::to_string(current) + "/" + std::to_string(target));
    }
}

}  // namespace tarnvale
