/*
 * Fills the win side of the end screen and runs its star animations; a loss goes straight to the
 * base panel's Show. On a win the stage type picks either the normal stars or the single bonus
 * star, then the rewards, the chest mark and the log line follow. Each star is reset by InitStar
 * before PlayEffect starts its tweens. From there the tweens' end events carry the sequence on:
 * the flight's end lights the destination icon and hides the flying star, and the text's end
 * starts the colour tween. The stage and quest are looked up anew by the steps that need them.
 */
#include "levels/EndGamePanel.h"

#include <array>
#include <climits>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "adventure/AdventureModeManager.h"
#include "adventure/StageSettings.h"
#include "foundation/flow/GameManager.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "foundation/ui/SpriteToggle.h"
#include "levels/StarQuest.h"
#include "levels/StarQuestsManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/ApplyTextEffect.h"
#include "presentation/AudioManager.h"
#include "presentation/TransformTweening.h"
#include "presentation/TweensPlayer.h"
#include "profile/PlayersManager.h"

namespace tarnvale {

// StarControl lists just its references here: destination and the two listen handles are runtime
// state and stay out of the settings.
TARNVALE_UI_SETTINGS(EndGamePanel::FlyStarDestination, icon, to)
TARNVALE_UI_SETTINGS(EndGamePanel::StarControl, icon, title, flyEffect, textEffect, textColorEffect)
TARNVALE_UI_EXTENDED_SETTINGS(EndGamePanel::Settings, PanelControl::Settings, runeLbl, experienceLbl, chestLbl, star,
                              bonusStar, destinations, restartBtn, continueBtn)
TARNVALE_REGISTER_COMPONENT(EndGamePanel);

namespace {

// The stage being played and its star quest; the quest is nullptr (logged by the look-up) when missing.
struct EndGamePanelStage {
    std::optional<StageSettings> stage;
    StarQuest* quest = nullptr;
};

// A missing stage or quest manager leaves quest at nullptr, so callers need to test only that one
// field.
EndGamePanelStage EndGamePanelCurrentStage() {
    EndGamePanelStage found;
    found.stage = AdventureModeManager::CurrentStage();
    if (!found.stage) return found;
    if (StarQuestsManager* quests = StarQuestsManager::Instance())
        found.quest = quests->GetByQuestBy(found.stage->StarQuestId());
    return found;
}

}  // namespace

void EndGamePanel::Init() {
    if (ui::Button* button = settings_.restartBtn.Get()) Listen(button->OnClick(), [this] { RestartGame(); });
    if (ui::Button* button = settings_.continueBtn.Get()) Listen(button->OnClick(), [this] { OpenMenu(); });
}

void EndGamePanel::Show() {
    // A loss leaves the labels, stars and chest mark untouched.
    if (GameManager::ResultGame() == GameResultEnum::Win) {
        const std::optional<StageSettings> stage = AdventureModeManager::CurrentStage();
        // Without a current stage the win counts as a normal one and takes the three-star path.
        const bool bonus = stage && stage->Type() == StageType::Bonus;
        if (bonus) {
            InitBonusStageStars();
        } else {
            InitStars();
        }
        // The reward is the level flow's, kept by the scene's adventure manager.
        RewardContainer reward;
        // With no adventure manager the gold and experience labels keep their text, and LogWin
        // gets the default-made reward.
        if (const AdventureModeManager* adventure = AdventureModeManager::ExistingInstance()) {
            reward = adventure->CurrentReward();
            SetGold(reward.awardGold);
            SetExperience(reward.awardExperience, reward.obtainedExperience);
        }
        // SetChest has to run before LogWin, which reads the mark's active state to word its line.
        SetChest();
        LogWin(bonus, reward);
    } else {
        Console::Log("EndGamePanel", "Show()", "the loss shows, with no reward");
    }
    // The base Show comes last, after the win side has been filled.
    PanelControl::Show();
}

void EndGamePanel::LogWin(bool bonus, const RewardContainer& reward) const {
    const EndGamePanelStage current = EndGamePanelCurrentStage();
    int earned = 0;
    if (current.quest != nullptr) {
        const std::array<bool, 3> gained = current.quest->StarGetted();
        // A bonus stage counts only the first flag. With the flags true, false, true a normal
        // stage logs 2 of 3 and a bonus stage 1 of 1.
        for (std::size_t j = 0; j < (bonus ? 1 : gained.size()); ++j) earned += gained[j] ? 1 : 0;
    }
    // Summed wide as in SetExperience but not clamped, so the log keeps a total that the label
    // would cut.
    const long long experience = static_cast<long long>(reward.awardExperience) + reward.obtainedExperience;
    const engine::GameObject* chest = settings_.chestLbl.Get();
    Console::Log("EndGamePanel", "Show()", "Win shows", earned, "of", bonus ? 1 : 3, "stars, gold",
                 std::to_string(reward.awardGold) + ", experience", experience,
                 chest != nullptr && chest->ActiveSelf() ? "and the first-pass chest" : "and no chest");
}

// Works in two passes: all the stars are reset with their descriptions first, then the gained ones
// are sent off. Without a quest the descriptions are empty and no star flies.
void EndGamePanel::InitStars() {
    HideStar(settings_.bonusStar);
    const EndGamePanelStage current = EndGamePanelCurrentStage();
    std::array<std::string, 3> descriptions{};
    std::array<bool, 3> gained{};
    if (current.quest != nullptr) {
        descriptions = current.quest->Description();
        gained = current.quest->StarGetted();
    }
    // Too few stars are only logged; both loops below also stop at the end of settings_.star, so
    // the missing ones are skipped.
    if (settings_.star.size() < descriptions.size()) {
        Console::Error("EndGamePanel", "InitStars()", GetGameObject().Name(), "has", settings_.star.size(),
                       "of its 3 stars");
    }
    for (std::size_t j = 0; j < descriptions.size() && j < settings_.star.size(); ++j) {
        InitStar(settings_.star[j], descriptions[j]);
    }
    int flown = 0;
    for (std::size_t j = 0; j < gained.size() && j < settings_.star.size(); ++j) {
        if (!gained[j]) continue;
        // Delays and destinations follow the count of stars already sent, not the star's own
        // index, so gaps close up. If stars 0 and 2 are gained, star 0 flies at 0.6 s to
        // destination 0 and star 2 at 1.2 s to destination 1; their icons light at 0.35 s and 0.95
        // s.
        const float delay = kFlyStep * static_cast<float>(flown + 1);
        PlayEffect(settings_.star[j], delay, delay - kShowAhead, flown);
        ++flown;
    }
}

// The bonus star plays on each call, without reading the quest's gained flags. Its icon gets a
// delay of 0 and its flight 0.4 s. The settings need a fourth destination for it, else PlayEffect
// logs an error and the star stays as InitStar left it.
void EndGamePanel::InitBonusStageStars() {
    for (StarControl& normal : settings_.star) HideStar(normal);
    const EndGamePanelStage current = EndGamePanelCurrentStage();
    InitStar(settings_.bonusStar, current.quest == nullptr ? std::string() : current.quest->FirstStarDescription());
    PlayEffect(settings_.bonusStar, kBonusFlyDelay, 0, kBonusDestination);
}

std::string EndGamePanel::GoldText(int award) { return "(gold) +" + TextFormat::AmountText(award); }

std::string EndGamePanel::ExperienceText(int total) { return "+" + TextFormat::AmountText(total); }

void EndGamePanel::SetGold(int award) {
    if (ui::Label* label = settings_.runeLbl.Get()) label->SetText(GoldText(award));
}

void EndGamePanel::SetExperience(int award, int gettedInGame) {
    // Summed wide: two large awards must not wrap into a negative total.
    const long long total = static_cast<long long>(award) + gettedInGame;
    // The total is held between 0 and INT32_MAX before it is narrowed: 2147483000 + 1000 shows as
    // 2147483647, and a negative sum as 0.
    const int shown = total > INT32_MAX ? INT32_MAX : static_cast<int>(total < 0 ? 0 : total);
    if (ui::Label* label = settings_.experienceLbl.Get()) label->SetText(ExperienceText(shown));
}

// The mark is set on every call, on or off, so one left from an earlier stage does not linger. It
// stays off when the stage, its chest id or the players manager is missing.
void EndGamePanel::SetChest() {
    engine::GameObject* mark = settings_.chestLbl.Get();
    if (mark == nullptr) return;
    const std::optional<StageSettings> stage = AdventureModeManager::CurrentStage();
    const PlayersManager* players = PlayersManager::Instance();
    bool firstChest = false;
    if (stage && !stage->ChestIdReward().empty() && players != nullptr) {
        // Episode 2, stage 5 gives the key "2_5"; the mark goes on when the look-up answers false
        // for it.
        const std::string key = std::to_string(stage->Episode()) + "_" + std::to_string(stage->Stage());
        firstChest = !players->IsStagePassedFirstTime(key);
    }
    mark->SetActive(firstChest);
}

void EndGamePanel::RestartGame() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    if (GameManager* game = GameManager::Instance()) game->Restart();
}

void EndGamePanel::OpenMenu() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    if (GameManager* game = GameManager::Instance()) game->OpenMenu();
}

// Undoes what an earlier PlayEffect left behind, so it has to run before the next one. A reference
// that is not set just skips its step.
void EndGamePanel::InitStar(StarControl& star, const std::string& description) {
    if (TweensPlayer* fly = star.flyEffect.Get()) fly->ResetForForwardPlaying();
    if (TweensPlayer* colour = star.textColorEffect.Get()) colour->ResetForForwardPlaying();
    if (ApplyTextEffect* reveal = star.textEffect.Get()) reveal->ResetToBeginning();
    if (ui::Label* title = star.title.Get()) title->SetText(description);
    if (SpriteToggle* icon = star.icon.Get()) {
        // A star hidden by an earlier end of the stage is back for this one.
        icon->GetGameObject().SetActive(true);
        icon->SetIsToggle(false);
    }
    // With no destination set, a flight that ends now lights no landing icon.
    star.destination.reset();
}

void EndGamePanel::HideStar(StarControl& star) {
    if (SpriteToggle* icon = star.icon.Get()) icon->GetGameObject().SetActive(false);
    if (ApplyTextEffect* reveal = star.textEffect.Get()) reveal->GetGameObject().SetActive(false);
}

// Starts the flight, the icon's delayed lighting and the text reveal together; each part is
// optional. The destination is checked before anything else, so a bad index changes nothing on the
// star and PlayFlyEffectDone can index with the stored value.
void EndGamePanel::PlayEffect(StarControl& star, float flyDelay, float showDelay, int destination) {
    if (destination < 0 || destination >= static_cast<int>(settings_.destinations.size())) {
        Console::Error("EndGamePanel", "PlayEffect()", GetGameObject().Name(), "has no star destination", destination);
        return;
    }
    star.destination = destination;
    // The handlers below use this pointer after the call has returned, so the star must live in
    // settings_ and settings_.star must not be resized while a flight or a text reveal is pending.
    StarControl* flying = &star;
    if (TweensPlayer* fly = star.flyEffect.Get()) {
        if (engine::Transform* to = settings_.destinations[static_cast<std::size_t>(destination)].to.Get()) {
            for (TweeningParameter* parameter : fly->Parameters()) {
                // Only the tweens that move a transform are aimed at the destination; the player's
                // other tweens keep their own values. Without a target transform the moves keep
                // the one they had.
                if (auto* move = dynamic_cast<TransformTweening*>(parameter)) move->SetTo(to);
            }
        }
        fly->SetDelay(flyDelay);
        // The follower of an earlier play goes first, or a replay would run PlayFlyEffectDone
        // twice.
        Drop(star.onFlyDone);
        star.onFlyDone = Listen(fly->OnFinished, [this, flying](TweensPlayer&) { PlayFlyEffectDone(*flying); });
        fly->PlayForward();
    }
    if (SpriteToggle* icon = star.icon.Get()) icon->SetToggleAfter(showDelay, true);
    if (ApplyTextEffect* reveal = star.textEffect.Get()) {
        Drop(star.onTextDone);
        star.onTextDone = Listen(reveal->OnFinished, [this, flying](ApplyTextEffect&) { PlayTextEffectDone(*flying); });
        // The text gets the flight's delay, not the icon's, so that the two begin together.
        reveal->Play(flyDelay);
    }
}

// Swaps the flying star for the lit icon at its landing place. The follower is dropped first, so
// it serves one flight; InitStar makes the star's object active again for the next.
void EndGamePanel::PlayFlyEffectDone(StarControl& star) {
    Drop(star.onFlyDone);
    if (star.destination) {
        const FlyStarDestination& target = settings_.destinations[static_cast<std::size_t>(*star.destination)];
        if (SpriteToggle* icon = target.icon.Get()) icon->SetIsToggle(true);
    }
    if (SpriteToggle* icon = star.icon.Get()) icon->GetGameObject().SetActive(false);
}

// The colour tween waits for the whole text to be revealed, which is why it starts here and not in
// PlayEffect.
void EndGamePanel::PlayTextEffectDone(StarControl& star) {
    Drop(star.onTextDone);
    if (TweensPlayer* colour = star.textColorEffect.Get()) colour->PlayForward();
}

}  // namespace tarnvale
