/*
 * Fills the panel shown before a bonus stage from the stage currently selected in
 * AdventureModeManager. Show sets the single star line, the title and preview, and the hero's
 * icon, then opens the panel through PanelControl. With no manager or no selected stage it logs an
 * error and still opens, with its contents left as they were.
 */
#include "adventure/StartBonusStagePanelControl.h"

#include <nlohmann/json.hpp>

#include "adventure/AdventureModeManager.h"
#include "adventure/StagePanelText.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/AtlasCatalogue.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "profile/AtlasesManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(StartBonusStagePanelControl::Settings, StagePanelBase::Settings, star, heroIcon)
TARNVALE_REGISTER_COMPONENT(StartBonusStagePanelControl);

void StartBonusStagePanelControl::Configure(const Settings& settings) {
    // The base takes its part of the settings first; the whole struct is kept here as well for
    // star and heroIcon, which the base does not know.
    StagePanelBase::Configure(settings);
    settings_ = settings;
}

void StartBonusStagePanelControl::Show() {
    const AdventureModeManager* adventure = AdventureModeManager::Instance();
    const std::optional<StageSettings> stage =
        adventure == nullptr ? std::nullopt : adventure->CurrentEpisodeSettings();
    if (stage) {
        const StageInfo info = adventure->CurrentEpisodeInfo();
        const std::vector<bool> won = info.Stars();
        // Only the first star text is used. The won mark follows the first flag, and an empty list
        // counts as not won.
        settings_.star.Init(StagePanelText::StarTexts(*stage)[0], !won.empty() && won[0], info.StarsCount() > 0);
        StagePanelText::ShowTitleAndPreview(*stage, TitleLabel(), PreviewSprite());
        UpdateHeroIcon();
    } else {
        Console::Error("StartBonusStagePanelControl", "Show()", "no stage is selected");
    }
    PanelControl::Show();
}

void StartBonusStagePanelControl::UpdateHeroIcon() {
    ui::Sprite* icon = settings_.heroIcon.Get();
    const AdventureModeManager* adventure = AdventureModeManager::Instance();
    const std::optional<StageSettings> stage =
        adventure == nullptr ? std::nullopt : adventure->CurrentEpisodeSettings();
    // Looks the stage up again rather than taking it from Show, since this method is public and
    // can be called alone.
    if (icon == nullptr || !stage) return;
    if (AtlasesManager* atlases = AtlasesManager::ExistingInstance()) {
        if (const ui::AtlasInfo* atlas = atlases->RGBAbilitiesAtlas()) icon->SetAtlas(atlas->name);
    }
    icon->SetSpriteName(AtlasesManager::GetHeroIconNameBy(stage->CurrentBonusStageSettings().BonusStageHero()));
    // Size comes after atlas and name, because it depends on the chosen sprite; the 1.4 scale
    // comes last.
    icon->MakePixelPerfect();
    StagePanelText::Scale(*icon, kHeroIconScale);
}

}  // namespace tarnvale
