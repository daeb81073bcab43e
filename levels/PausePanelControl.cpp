/*
 * Drives the adventure's pause screen, together with the button and sound handling that the pause
 * panels share. Init binds the buttons; Show then refreshes the sound icons, stage labels and star
 * goals before the panel appears, so they follow the current stage at each opening. The buttons
 * lead to GameManager for resuming, restarting or giving up. Star goals are put together from
 * three sources: the stage, the player's stored stars and the quest's descriptions.
 */
#include "levels/PausePanelControl.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "adventure/AdventureModeManager.h"
#include "adventure/StageSettings.h"
#include "foundation/flow/GameManager.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "foundation/ui/ColorToggle.h"
#include "foundation/ui/UIGameManager.h"
#include "levels/StarQuest.h"
#include "levels/StarQuestsManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/AudioManager.h"
#include "presentation/SoundSwitch.h"
#include "profile/LocalizationExtentions.h"
#include "profile/PlayersManager.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(PausePanelControl::StarControl, icon, label, title, doneFormat)
// The pause screens of both modes read these fields.
TARNVALE_UI_EXTENDED_SETTINGS(PausePanelBase::Settings, PanelControl::Settings, stageLbl, tipsLbl, volumeBtn,
                              volumeOnSprt, volumeOffSprt, returnBtn, giveUpBtn)
TARNVALE_UI_EXTENDED_SETTINGS(PausePanelControl::Settings, PausePanelBase::Settings, normalStageStars, bonusStageStars,
                              episodName, star, starBonus, restartBtn)
TARNVALE_REGISTER_COMPONENT(PausePanelControl);

// The handlers call the virtual ReturnGame and GiveUpGame, so one binding serves each mode's own
// meaning of them. A button the scene does not have is skipped by BindClick.
void PausePanelBase::BindPauseButtons(Binding binding) {
    BindClick(pause_.returnBtn.Get(), binding, [this] { ReturnGame(); });
    BindClick(pause_.giveUpBtn.Get(), binding, [this] { GiveUpGame(); });
    BindClick(pause_.volumeBtn.Get(), binding, [this] { ChangeSoundState(); });
}

void PausePanelBase::ChangeSoundState() {
    SoundSwitch::ChangeSoundState(pause_.volumeOnSprt.Get(), pause_.volumeOffSprt.Get());
}

void PausePanelBase::UpdateVolumeIcons() {
    SoundSwitch::UpdateVolumeIcons(pause_.volumeOnSprt.Get(), pause_.volumeOffSprt.Get());
}

void PausePanelControl::StarControl::Init(const std::string& description, bool isGetted, bool /*showStar*/) const {
    if (ui::Label* text = title.Get()) {
        // A goal already reached has its text wrapped in doneFormat; an open one shows the bare
        // description.
        text->SetText(isGetted ? TextFormat::Format(doneFormat, {description}) : description);
    }
    // The two toggles are set opposite to each other: a reached goal switches the icon's off and
    // the label's on.
    if (ColorToggle* toggle = icon.Get()) toggle->SetIsToggle(!isGetted);
    if (ColorToggle* toggle = label.Get()) toggle->SetIsToggle(isGetted);
}

void PausePanelControl::Init() {
    // Add leaves in place whatever the scene itself put on these buttons.
    BindPauseButtons(Binding::Add);
    BindClick(settings_.restartBtn.Get(), Binding::Add, [this] { RestartGame(); });
}

void PausePanelControl::Show() {
    UpdateVolumeIcons();
    UpdateEpisodInfoLabels();
    UpdateStars();
    PanelControl::Show();
}

void PausePanelControl::Hide() {
    // Leaving the pause gives the sounds their stored volumes back; a panel
    // that never showed (the level's start) has nothing to give back.
    if (State() != VisualState::Hide) AudioManager::ResetAllTmpVolume();
    // Comes after the state test, which has to see whether the panel was showing before this call.
    PanelControl::Hide();
}

void PausePanelControl::ReturnGame() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    GameManager* game = GameManager::Instance();
    if (game == nullptr) return;  // the lookup has logged it
    // Read before Resume, which may change the state; asked afterwards, a game that had been
    // paused could look as if it never was.
    const bool paused = GameManager::CurrentState() == GameStateEnum::Pause;
    game->Resume();
    if (paused) {
        Console::Log("PausePanelControl", "ReturnGame()", "the game resumes");
        return;
    }
    // Outside an adventure the pause button pauses nothing, so no resume is
    // raised to bring the level's panels back: they come back from here.
    Console::Log("PausePanelControl", "ReturnGame()", "nothing was paused; the game panel comes back");
    if (UIGameManager* panels = UIGameManager::ExistingInstance()) panels->ShowGamePanel();
}

void PausePanelControl::RestartGame() {
    // The click is played before the manager is looked up, so the button sounds even when there is
    // no game to restart.
    AudioManager::PlayGUIsound(GuiSounds::Click);
    if (GameManager* game = GameManager::Instance()) game->Restart();
}

void PausePanelControl::GiveUpGame() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    if (GameManager* game = GameManager::Instance()) game->GiveUp();
}

void PausePanelControl::UpdateEpisodInfoLabels() {
    const std::optional<StageSettings> stage = AdventureModeManager::SelectedStage();
    if (!stage) return;
    ui::Label* title = settings_.episodName.Get();
    // A stage without a title key leaves the label with the text it already has.
    if (title != nullptr && !stage->StageTitleKey().empty()) {
        title->SetText(stage->StageTitle());
    }
    // The number is shown bare, so episode 3 reads "3".
    if (ui::Label* number = settings_.stageLbl.Get()) number->SetText(std::to_string(stage->Episode()));
}

void PausePanelControl::UpdateStars() {
    const std::optional<StageSettings> stage = AdventureModeManager::CurrentStage();
    if (!stage) {
        Console::Warning("PausePanelControl", "UpdateStars()", "no stage to show the stars of");
        return;
    }
    const PlayersManager* players = PlayersManager::ExistingInstance();
    // Without a players manager the list is empty, and each goal then counts as not yet reached.
    const std::vector<bool> stars = players == nullptr ? std::vector<bool>{} : players->GetAdventureStars(stage->Id());
    // The stored list may be shorter than the goals: with just {true} stored, goal 0 is held and
    // goals 1 and 2 are not.
    const auto held = [&stars](std::size_t i) { return i < stars.size() && stars[i]; };
    // A missing quest (logged by the look-up) leaves every goal without text.
    std::array<std::string, 3> descriptions{};
    if (StarQuestsManager* quests = StarQuestsManager::Instance()) {
        if (const StarQuest* quest = quests->GetByQuestBy(stage->StarQuestId())) descriptions = quest->Description();
    }
    const bool bonus = stage->Type() == StageType::Bonus;
    // Exactly one of the two blocks is meant for a stage, so both are set each time; otherwise the
    // block of a stage shown earlier could stay visible.
    if (engine::GameObject* block = settings_.normalStageStars.Get()) block->SetActive(!bonus);
    if (engine::GameObject* block = settings_.bonusStageStars.Get()) block->SetActive(bonus);
    if (bonus) {
        // A bonus stage has a single goal, taken from the first description and the first stored
        // star; the other two are not used.
        settings_.starBonus.Init(descriptions[0], held(0), false);
        return;
    }
    for (std::size_t i = 0; i < descriptions.size(); ++i) {
        if (i >= settings_.star.size()) {
            Console::Error("PausePanelControl", "UpdateStars()", GetGameObject().Name(), "has no star goal", i + 1);
            // Goes on instead of stopping, so each missing slot is logged. With one slot in the
            // scene, goals 2 and 3 are reported, counted from 1.
            continue;
        }
        settings_.star[i].Init(descriptions[i], held(i), false);
    }
}

}  // namespace tarnvale
