/*
 * Fills the panel shown before a normal stage with the boosts and the selected stage's star
 * conditions. Init builds one BoosterControl per configured widget group, Show binds them to the
 * boosts and Relese releases them, so Configure has to come before Init and Init before Show. Show
 * opens the panel even when the boosts or the stage are missing.
 */
#include "adventure/StartStagePanelControl.h"

#include <nlohmann/json.hpp>

#include "abilities/BoostsManager.h"
#include "adventure/AdventureModeManager.h"
#include "adventure/StagePanelText.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(StartStagePanelControl::Settings, StagePanelBase::Settings, boosters, star)
TARNVALE_REGISTER_COMPONENT(StartStagePanelControl);

void StartStagePanelControl::Configure(const Settings& settings) {
    StagePanelBase::Configure(settings);
    settings_ = settings;
}

void StartStagePanelControl::Init() {
    // Starting from an empty list keeps a repeated Init from doubling the controls.
    boosters_.clear();
    for (const BoosterControl::Settings& widgets : settings_.boosters) {
        boosters_.push_back(std::make_unique<BoosterControl>(widgets));
    }
    StagePanelBase::Init();
}

const BoosterControl* StartStagePanelControl::Booster(std::size_t index) const {
    // An index past the end gives null; the pointer stays owned by the panel and is invalid after
    // the next Init.
    return index < boosters_.size() ? boosters_[index].get() : nullptr;
}

void StartStagePanelControl::Show() {
    if (BoostsManager* boosts = BoostsManager::Instance()) {
        const std::vector<BoostBase*> all = boosts->Boosts();
        if (all.size() < boosters_.size()) {
            Console::Error("StartStagePanelControl", "Show()", "the panel has", boosters_.size(), "boost widgets for",
                           all.size(), "boosts; the others stay empty");
        }
        // Widgets and boosts are paired by index up to the shorter list. With four widgets and
        // three boosts the fourth is not initialised; surplus boosts are ignored without a log,
        // and a null boost leaves its widget alone.
        for (std::size_t i = 0; i < boosters_.size() && i < all.size(); ++i) {
            if (all[i] != nullptr) boosters_[i]->Init(*all[i]);
        }
    }
    const AdventureModeManager* adventure = AdventureModeManager::Instance();
    const std::optional<StageSettings> stage =
        adventure == nullptr ? std::nullopt : adventure->CurrentEpisodeSettings();
    if (stage) {
        const StageInfo info = adventure->CurrentEpisodeInfo();
        const std::array<std::string, 3> texts = StagePanelText::StarTexts(*stage);
        const std::vector<bool> won = info.Stars();
        const int n = info.StarsCount();
        for (std::size_t j = 0; j < settings_.star.size() && j < texts.size(); ++j) {
            // The title icons count the stars won, whichever they were.
            settings_.star[j].Init(texts[j], j < won.size() && won[j], static_cast<int>(j) < n);
        }
        StagePanelText::ShowTitleAndPreview(*stage, TitleLabel(), PreviewSprite());
        Console::Log("StartStagePanelControl", "shows the stage", stage->Id(), "with", n, "stars");
    } else {
        Console::Error("StartStagePanelControl", "Show()", "no stage is selected");
    }
    PanelControl::Show();
}

void StartStagePanelControl::Relese() {
    for (const std::unique_ptr<BoosterControl>& booster : boosters_) booster->Relese();
}

}  // namespace tarnvale
