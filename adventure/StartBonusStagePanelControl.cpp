#include "adventure/StartBonusStagePanelControl.h"

#include <nlohmann/json.hpp>

#include "adventure/AdventureModeManager.h"
#include "adventure/StagePanelText.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/AtlasCatalogue.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "profile/AtlasesManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(StartBonusStagePanelControl::Settings, PanelControl::Settings, star, battleBtn, backBtn,
                              stageTitleLbl, mapSprt, heroIcon)
TARNVALE_REGISTER_COMPONENT(StartBonusStagePanelControl);

void StartBonusStagePanelControl::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    settings_ = settings;
}

void StartBonusStagePanelControl::Init() {
    if (ui::Button* battle = settings_.battleBtn.Get()) {
        battle->OnClick().Clear();
        Listen(battle->OnClick(), [this] { StartGame(); });
    }
    if (ui::EventListener* back = settings_.backBtn.Get()) {
        Listen(back->OnClick(), [this](engine::GameObject&) { Back(); });
    }
}

void StartBonusStagePanelControl::Show() {
    const AdventureModeManager* adventure = AdventureModeManager::Instance();
    const std::optional<StageSettings> stage =
        adventure == nullptr ? std::nullopt : adventure->CurrentEpisodeSettings();
    if (stage) {
        const StageInfo info = adventure->CurrentEpisodeInfo();
        const std::vector<bool> won = info.Stars();
        settings_.star.Init(StagePanelText::StarTexts(*stage)[0], !won.empty() && won[0], info.StarsCount() > 0);
        StagePanelText::ShowTitleAndPreview(*stage, settings_.stageTitleLbl.Get(), settings_.mapSprt.Get());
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
    if (icon == nullptr || !stage) return;
    if (AtlasesManager* atlases = AtlasesManager::ExistingInstance()) {
        if (const ui::AtlasInfo* atlas = atlases->RGBAbilitiesAtlas()) icon->SetAtlas(atlas->name);
    }
    icon->SetSpriteName(AtlasesManager::GetHeroIconNameBy(stage->CurrentBonusStageSettings().BonusStageHero()));
    icon->MakePixelPerfect();
    StagePanelText::Scale(*icon, kHeroIconScale);
}

void StartBonusStagePanelControl::StartGame() { StagePanelText::StartLevel(); }

void StartBonusStagePanelControl::Back() { StagePanelText::GoBack(); }

}  // namespace tarnvale
