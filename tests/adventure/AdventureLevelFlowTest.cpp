#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureModeManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GameModeManager.h"
#include "foundation/tools/ActionExtension.h"
#include "levels/AltarHero.h"
#include "levels/AltarManager.h"
#include "levels/StarQuest.h"
#include "levels/StarQuestConditionBase.h"
#include "levels/StarQuestsContainer.h"
#include "levels/StarQuestsManager.h"
#include "levels/WavePresetsManager.h"
#include "levels/WavesManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "presentation/StartLevelCameraManager.h"
#include "profile/PlayersManager.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/StageRows.h"
#include "units/EnemyManager.h"
#include "units/HeroManager.h"

namespace tarnvale {
namespace {

// A star the test decides.
class FlagStarCondition final : public StarQuestConditionBase {
public:
    bool done = false;
    [[nodiscard]] bool IsDone() const override { return done; }
};

// Stage 1-3 of a small catalogue played in its level scene, without a hero:
// the stars come from three flags, the wave pack never starts its waves, and
// the pack's end and the altar's fall are raised by the test.
class AdventureLevelFlowTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        test::PlaceStageTable(DataDir(), {{.id = "s11", .episode = "1", .stage = "1"},
                                          {.id = "s13",
                                           .episode = "1",
                                           .stage = "3",
                                           .wavesPackName = "LevelTest",
                                           .level = "Level_003",
                                           .firstStarAward = "50-30",
                                           .secondStarAward = "40-20",
                                           .thirdStarAward = "60-10",
                                           .defaultAward = "2-7",
                                           .questID = "q",
                                           .chestIdReward = "chest_wood"},
                                          {.id = "b13", .episode = "1", .stage = "3", .type = "Bonus"}});
        engine::StoredPreferences::SetString("selectedStage", "1|3|0");
        engine::SceneManager::Register("Level_003", [this](engine::Scene&) {
            engine::GameObject::Create("Players").AddComponent<PlayersManager>();
            engine::GameObject::Create("Game").AddComponent<GameManager>();
            // The pack's enemies come from the adventure's selection table.
            engine::GameObject::Create("Mode").AddComponent<GameModeManager>();
            GameModeManager::SetCurrentMode(GameModeEnum::Adventure);
            engine::GameObject::Create("Enemies").AddComponent<EnemyManager>();
            engine::GameObject& waves = engine::GameObject::Create("Waves");
            waves.AddComponent<WavePresetsManager>();
            WavesManager::Settings wavesSettings;
            wavesSettings.wavesScenarioPath = "waves_scenario";
            wavesSettings.startDelay = 100000;
            waves.AddComponent<WavesManager>(wavesSettings);
            engine::GameObject::Create("Altars").AddComponent<AltarManager>();
            engine::GameObject& quests = engine::GameObject::Create("Quests");
            for (FlagStarCondition*& star : stars_)
                star = &engine::GameObject::Create("Star").AddComponent<FlagStarCondition>();
            StarQuest::Settings quest;
            quest.id = "q";
            quest.firstStarCondition = stars_[0];
            quest.secondStarCondition = stars_[1];
            quest.thirdStarCondition = stars_[2];
            quests.AddComponent<StarQuest>(quest);
            quests.AddComponent<StarQuestsContainer>();
            quests.AddComponent<StarQuestsManager>();
            adventure_ = &engine::GameObject::Create("Adventure").AddComponent<AdventureModeManager>();
        });
    }

    using Stored = std::vector<std::pair<std::string, std::vector<bool>>>;
    // Loads the level over a profile that holds the `stored` stars.
    void Play(const Stored& stored = {}) {
        if (!stored.empty()) {
            if (!PlayersManager::IsInstanceExist())
                engine::GameObject::Create("Profile").AddComponent<PlayersManager>();
            for (const auto& entry : stored) PlayersManager::Instance()->SetStarsForStage(entry.first, entry.second);
            PlayersManager::SaveProfile();
        }
        ASSERT_NE(engine::SceneManager::LoadSceneAsync("Level_003"), nullptr);
        Step(engine::SceneManager::kLoadFrames);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Level_003");
        ActionExtension::SafeInvoke(StartLevelCameraManager::OnMoveOver);
        Step();
    }

    void SetStars(bool first, bool second, bool third) {
        stars_[0]->done = first;
        stars_[1]->done = second;
        stars_[2]->done = third;
    }
    void EndPack() {
        ActionExtension::SafeInvoke(WavesManager::OnWavePackEnd);
        Step();
    }
    PlayersManager& Players() { return *PlayersManager::Instance(); }
    std::vector<bool> StarsOf(const std::string& id) { return Players().GetAdventureStars(id); }
    int Enemies() { return WavesManager::Instance()->EnemiesCount(); }

    AdventureModeManager* adventure_ = nullptr;
    FlagStarCondition* stars_[3] = {nullptr, nullptr, nullptr};
};

TEST_F(AdventureLevelFlowTest, AFirstWinPaysTheNewStarsAndTheEnemiesWithItsReason) {
    Play();
    ASSERT_GT(Enemies(), 0);
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Game) << "no start dialog: the game starts at once";
    const int before = Players().Gold();
    SetStars(true, false, true);
    EndPack();
    const int gold = 50 + 60 + Enemies() * 2;
    EXPECT_EQ(Players().Gold(), before + gold);
    EXPECT_EQ(adventure_->CurrentReward().awardExperience, 30 + 10);
    EXPECT_TRUE(LogCapture().Contains("AdventureModeManager+GameOverReasonChange," + std::to_string(before) + "," +
                                      std::to_string(gold) + ",1,3,Win"));
    EXPECT_EQ(StarsOf("s13"), (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(LogCapture().Contains("the end panel shows")) << "no hero to celebrate: the panel comes at once";
}

TEST_F(AdventureLevelFlowTest, TheSameStarsAgainPayTheDefaultExperienceAndTheEnemiesOnly) {
    Play({{"s13", {true, false, true}}});
    const int before = Players().Gold();
    SetStars(true, false, true);
    EndPack();
    EXPECT_EQ(Players().Gold(), before + Enemies() * 2);
    EXPECT_EQ(adventure_->CurrentReward().awardExperience, 7);
    EXPECT_EQ(StarsOf("s13"), (std::vector<bool>{true, false, true}));
}

TEST_F(AdventureLevelFlowTest, ALaterSecondStarPaysItAndAllThreeAreStoredWithTheOtherStagesKept) {
    Play({{"s11", {true, false, true}}, {"s13", {true, false, true}}});
    const int before = Players().Gold();
    SetStars(false, true, false);
    EndPack();
    EXPECT_EQ(Players().Gold(), before + 40 + Enemies() * 2);
    EXPECT_EQ(adventure_->CurrentReward().awardExperience, 20);
    EXPECT_EQ(StarsOf("s13"), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(StarsOf("s11"), (std::vector<bool>{true, false, true}));
}

TEST_F(AdventureLevelFlowTest, TheStageEndsOnceSoTheRewardComesOnce) {
    Play();
    SetStars(true, false, false);
    EndPack();
    const int gold = Players().Gold();
    EndPack();
    adventure_->StageFail();
    EXPECT_EQ(Players().Gold(), gold);
    EXPECT_EQ(GameManager::ResultGame(), GameResultEnum::Win);
}

TEST_F(AdventureLevelFlowTest, TheFirstPassChestComesOnlyWithTheFirstWinOfItsEpisodeAndStage) {
    Play();
    EndPack();
    EXPECT_EQ(Players().HowManyChestsIHave(), 1);
    EXPECT_TRUE(Players().IsStagePassedFirstTime("1_3"));
    Play();
    EndPack();
    EXPECT_EQ(Players().HowManyChestsIHave(), 1) << "the second win gives no chest";
}

TEST_F(AdventureLevelFlowTest, WithTheFailLockedAnAltarsFallDoesNotLoseAndOfTwoFallsTheFirstLoses) {
    Play();
    AltarHero& first = engine::GameObject::Create("AltarA").AddComponent<AltarHero>();
    AltarHero& second = engine::GameObject::Create("AltarB").AddComponent<AltarHero>();
    adventure_->SetLockFailStage(true);
    adventure_->StageFail(first);
    EXPECT_FALSE(GameManager::IsGameOver());
    adventure_->SetLockFailStage(false);
    int losses = 0;
    auto sub = GameManager::OnLoseGameSession.Subscribe([&losses] { ++losses; });
    adventure_->StageFail(first);
    adventure_->StageFail(second);
    EXPECT_EQ(GameManager::ResultGame(), GameResultEnum::Lose);
    EXPECT_EQ(losses, 1);
    EXPECT_TRUE(adventure_->CurrentReward().stars.empty()) << "a loss clears the reward";
}

TEST_F(AdventureLevelFlowTest, SharedExperienceRaisesAnotherHeroByOneLevelAtMost) {
    Play();
    PlayersManager& players = Players();
    (void)players.SetHeroLevel(HeroType::Fox, 64, false);
    (void)players.SetHeroExperience(HeroType::Fox, players.GetHeroExperienceToNextHeroLevel(HeroType::Fox, 64) - 1);
    (void)players.SetHeroLevel(HeroType::Hawk, 65, false);
    (void)players.SetHeroExperience(HeroType::Hawk, 5);
    (void)players.SetHeroLevel(HeroType::Bear, 3, false);
    (void)players.SetHeroExperience(HeroType::Bear, 10);
    adventure_->UpdateAllHeroExpirience(7);
    EXPECT_EQ(players.GetHeroExperience(HeroType::Bear), 12) << "0.3 of 7 is 2";
    EXPECT_EQ(players.GetHeroLevel(HeroType::Fox, false), 65);
    EXPECT_EQ(players.GetHeroExperience(HeroType::Fox), players.GetHeroExperienceToNextHeroLevel(HeroType::Fox, 65))
        << "the top level keeps a full bar";
    EXPECT_EQ(players.GetHeroExperience(HeroType::Hawk), 5) << "nothing past the top level";
    (void)players.SetHeroExperience(HeroType::Bear, 0);
    adventure_->UpdateAllHeroExpirience(100000000);
    EXPECT_EQ(players.GetHeroLevel(HeroType::Bear, false), 4) << "one level a win";
}

}  // namespace
}  // namespace tarnvale
