/*
 * Turns a stage's settings into what its panel shows and carries out the panel's two button
 * actions. Star texts come from the star quest named by the stage, while the title and picture are
 * written straight into the widgets passed in. It holds no state, and a missing manager or widget
 * skips the step that needs it.
 */
#include "adventure/StagePanelText.h"

#include <string>

#include "adventure/StageSettings.h"
#include "adventure/StartStagePanelPrefereces.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "foundation/ui/UIManager.h"
#include "levels/StarQuest.h"
#include "levels/StarQuestConditions.h"
#include "levels/StarQuestsManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "presentation/AudioManager.h"
#include "screens/MenuManager.h"

namespace tarnvale {

std::array<std::string, 3> StagePanelText::StarTexts(const StageSettings& stage) {
    std::array<std::string, 3> texts{};
    StarQuestsManager* quests = StarQuestsManager::ExistingInstance();
    // A missing manager and an unknown quest id both end as a null quest, so one warning covers
    // both.
    StarQuest* quest = quests == nullptr ? nullptr : quests->GetByQuestBy(stage.StarQuestId());
    if (quest == nullptr) {
        Console::Warning("StagePanelText", "StarTexts()", "the stage", stage.Id(), "has no star quest",
                         stage.StarQuestId(), "; its star lines stay empty");
        return texts;
    }
    const std::array<std::string, 3> descriptions = quest->Description();
    const std::array<StarQuestConditionBase*, 3> conditions = quest->Condition();
    for (std::size_t j = 0; j < texts.size(); ++j) {
        texts[j] = descriptions[j];
        // Descriptions and conditions are matched by index. The cast gives null for another kind
        // of condition and for a null entry, and the description then stays unformatted.
        if (const auto* useAbility = dynamic_cast<const UseAbilityStarCondition*>(conditions[j])) {
            texts[j] = TextFormat::Format(texts[j], {std::to_string(useAbility->UseAbilityTimes())});
        }
    }
    return texts;
}

void StagePanelText::StartLevel() {
    AudioManager::PlayGUIsound(GuiSounds::Start);
    Console::Log("StagePanelText", "battle starts the selected stage");
    if (MenuManager* menu = MenuManager::ExistingInstance()) menu->StartAdventureGame();
}

void StagePanelText::GoBack() {
    AudioManager::PlayGUIsound(GuiSounds::ClickWhoosh);
    if (MenuManager* menu = MenuManager::ExistingInstance()) menu->OnShowPrevious();
}

void StagePanelText::Scale(ui::Sprite& sprite, float factor) {
    // A side of 100 with factor 1.143 becomes 114.3 and is stored as 114.
    sprite.SetDimensions(static_cast<int>(static_cast<float>(sprite.Width()) * factor),
                         static_cast<int>(static_cast<float>(sprite.Height()) * factor));
}

void StagePanelText::ShowTitleAndPreview(const StageSettings& stage, ui::Label* title, ui::Sprite* preview) {
    if (title != nullptr) title->SetText(stage.StageTitle());
    if (preview == nullptr) return;
    preview->SetSpriteName(StartStagePanelPrefereces::GetMapIconName(stage.Level()));
    // Scale multiplies the size the widget has now, so it must follow this reset; otherwise each
    // showing on a phone would enlarge the picture again.
    preview->MakePixelPerfect();
    if (UIManager::ScreenOfMobile()) Scale(*preview, kPhonePreviewScale);
}

}  // namespace tarnvale
