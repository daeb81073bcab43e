/*
 * Plays adventure stages from the loading of their level scene to the win or loss and checks what
 * the profile holds afterwards: gold, stars, chests, shared hero experience and the reasons sent
 * with gold changes. The rows below become the stage table, and all their level names are
 * registered to one scene builder. PlayStage stores the choice, loads the scene and raises the
 * camera's event, which lets the stage begin; a test then sets the star flags and ends the stage
 * itself. The fixture's "with" switches must be set before playing, and pointers into a level are
 * good only until the next load.
 */
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureModeManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GameModeManager.h"
#include "foundation/tools/ActionExtension.h"
#include "levels/AltarHero.h"
#include "levels/AltarManager.h"
#include "levels/BonusLevelManager.h"
#include "levels/DialogWindow.h"
#include "levels/DialogWindowManager.h"
#include "levels/NeutralSpawnPoint.h"
#include "levels/StarQuest.h"
#include "levels/StarQuestConditionBase.h"
#include "levels/StarQuestsContainer.h"
#include "levels/StarQuestsManager.h"
#include "levels/WavePresetsManager.h"
#include "levels/WavesManager.h"
#include "net/RequestManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "presentation/StartLevelCameraManager.h"
#include "profile/PlayersManager.h"
#include "profile/TXTStorageData.h"
#include "tests/levels/DialogTestSupport.h"
#include "tests/net/OnlineFixture.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/StageRows.h"
#include "tests/support/TestHero.h"
#include "units/Enemy.h"
#include "units/EnemyManager.h"
#include "units/HeroManager.h"
#include "units/NeutralsManager.h"

namespace tarnvale {
namespace {

// The stages of a small catalogue, each played in a level scene of its own.
// Stage 1-3 is the plain one; 1-1 and 1-2 teach and open with a dialog, 1-4
// closes with one, and the bonus 1-3 shares its numbers with the normal 1-3.
const test::StageRow kStage11{.id = "s11",
                              .episode = "1",
                              .stage = "1",
                              .wavesPackName = "LevelTest",
                              .level = "Level_001",
                              .questID = "q",
                              .scenarioDialogID = "start"};
// Differs from 1-1 only in its id, stage number and level scene, so the replay rule can be checked
// on the second teaching stage too.
const test::StageRow kStage12{.id = "s12",
                              .episode = "1",
                              .stage = "2",
                              .wavesPackName = "LevelTest",
                              .level = "Level_002",
                              .questID = "q",
                              .scenarioDialogID = "start"};
// An award reads gold, then experience: the first star is worth 50 gold and 30 experience. The
// default award pays its 2 gold for each enemy of the pack and its 7 experience when a win brings
// no new star.
const test::StageRow kStage13{.id = "s13",
                              .episode = "1",
                              .stage = "3",
                              .wavesPackName = "LevelTest",
                              .level = "Level_003",
                              .firstStarAward = "50-30",
                              .secondStarAward = "40-20",
                              .thirdStarAward = "60-10",
                              .defaultAward = "2-7",
                              .questID = "q",
                              .chestIdReward = "chest_wood"};
// Has a closing dialog but no opening one, so the first window that comes up in this stage is the
// one after the win.
const test::StageRow kStage14{.id = "s14",
                              .episode = "1",
                              .stage = "4",
                              .wavesPackName = "LevelTest",
                              .level = "Level_004",
                              .questID = "q",
                              .lastDialogId = "won",
                              .chestIdReward = "chest_iron"};
// Its chest differs from the normal stage's, which lets a test tell which of the two gave one
// although both use the marker 1_3.
const test::StageRow kBonus13{.id = "b13",
                              .episode = "1",
                              .stage = "3",
                              .type = "Bonus",
                              .wavesPackName = "LevelTest",
                              .level = "Level_Bonus_003",
                              .questID = "q",
                              .scenarioDialogID = "start",
                              .chestIdReward = "chest_gold",
                              .bonusStageHeroLevel = "5"};

// The dialogs the stages name.
constexpr std::string_view kDialogs =
    "start,Elder,DS_speaker_elder,DS_level_test_camp_1,DS_ok\n"
    "won,Hero,DS_speaker_hero,DS_level_test_start_2,DS_ok\n";
// Used twice and must match: as the name of the table file the camp test writes, and as the name
// the neutrals manager is given.
constexpr const char* kNeutralPresets = "test_neutral_presets";

// A star the test decides.
class FlagStarCondition final : public StarQuestConditionBase {
public:
    // Set through SetStars after the level is built. Each load makes new conditions, so a second
    // play starts with all three stars unearned.
    bool done = false;
    [[nodiscard]] bool IsDone() const override { return done; }
};

// Whether the level holds a hero, placed by the test.
enum class LevelHero { None, Alive };

// A stage played in its level scene: the stars come from three flags, the
// wave pack never starts its waves, and the pack's end and the altar's fall
// are raised by the test. A case asks for a hero, the dialogs or a neutral
// camp before it plays.
template <class Base>
class AdventureLevelFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        // Needs the data directory of the base fixture, and must be in place before the first
        // level loads and looks up its stage.
        test::PlaceStageTable(this->DataDir(), {kStage11, kStage12, kStage13, kStage14, kBonus13});
        // The choice reads episode, stage and a bonus mark, so this is the normal stage 1-3.
        // PlayStage overwrites it with the stage it is given.
        engine::StoredPreferences::SetString("selectedStage", "1|3|0");
        for (const test::StageRow* row : {&kStage11, &kStage12, &kStage13, &kStage14, &kBonus13}) {
            // All levels are built alike; what sets the stages apart is the table row found
            // through the stored choice.
            engine::SceneManager::Register(row->level, [this](engine::Scene&) { BuildLevel(); });
        }
    }

    void BuildLevel() {
        engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        engine::GameObject::Create("Game").AddComponent<GameManager>();
        // The pack's enemies come from the adventure's selection table.
        engine::GameObject::Create("Mode").AddComponent<GameModeManager>();
        // The mode is set before the wave components below are added, as the selection of enemies
        // depends on it.
        GameModeManager::SetCurrentMode(GameModeEnum::Adventure);
        engine::GameObject::Create("Enemies").AddComponent<EnemyManager>();
        engine::GameObject& waves = engine::GameObject::Create("Waves");
        waves.AddComponent<WavePresetsManager>();
        WavesManager::Settings wavesSettings;
        wavesSettings.wavesScenarioPath = "waves_scenario";
        // Far longer than the tests run, so no wave ever starts. The pack still reports its number
        // of enemies, which the reward is worked out from.
        wavesSettings.startDelay = 100000;
        waves.AddComponent<WavesManager>(wavesSettings);
        engine::GameObject::Create("Altars").AddComponent<AltarManager>();
        engine::GameObject& quests = engine::GameObject::Create("Quests");
        // Taken by reference so that the fixture's own pointers are filled. On a second load they
        // are replaced, as the old conditions belonged to the level before.
        for (FlagStarCondition*& star : stars_)
            star = &engine::GameObject::Create("Star").AddComponent<FlagStarCondition>();
        StarQuest::Settings quest;
        // The same id as in the questID column of every row, which is how the stages come to use
        // these three flags.
        quest.id = "q";
        quest.firstStarCondition = stars_[0];
        quest.secondStarCondition = stars_[1];
        quest.thirdStarCondition = stars_[2];
        quests.AddComponent<StarQuest>(quest);
        quests.AddComponent<StarQuestsContainer>();
        quests.AddComponent<StarQuestsManager>();
        // The hero is placed by the test, not spawned from a model; nor does it come back.
        engine::GameObject::Create("Heroes").AddComponent<HeroManager>(HeroManager::Settings{false, false});
        // Cleared on each build, so that a level without a camp does not leave a pointer to the
        // camp of an earlier one.
        camp_ = nullptr;
        if (withCamp_) {
            NeutralSpawnPoint::Settings point;
            point.placeRange = kCampRange;
            engine::GameObject& object = engine::GameObject::Create("Camp");
            object.GetTransform().SetPosition(kCampAt);
            camp_ = &object.AddComponent<NeutralSpawnPoint>(point);
            neutrals_ = &engine::GameObject::Create("Neutrals")
                             .AddComponent<NeutralsManager>(NeutralsManager::Settings{kNeutralPresets});
        }
        // Added after the other managers, so that they all exist by the time it wakes.
        adventure_ = &engine::GameObject::Create("Adventure").AddComponent<AdventureModeManager>();
    }

    using Stored = std::vector<std::pair<std::string, std::vector<bool>>>;
    // Loads the level over a profile that holds the `stored` stars.
    void Play(const Stored& stored = {}) { PlayStage(kStage13, stored); }
    // The same for the stage of `row`, chosen as the map would.
    void PlayStage(const test::StageRow& row, const Stored& stored = {}) {
        // The bonus 1-3 becomes 1|3|1 and the normal one 1|3|0; without the last part the two
        // could not be told apart.
        engine::StoredPreferences::SetString("selectedStage",
                                             row.episode + "|" + row.stage + "|" + (row.type == "Bonus" ? "1" : "0"));
        if (!stored.empty()) {
            // Before the first level is loaded there may be no profile yet, so one is made to take
            // the stars.
            if (!PlayersManager::IsInstanceExist())
                engine::GameObject::Create("Profile").AddComponent<PlayersManager>();
            // The stars are written to the saved profile before the load, so the level finds them
            // whether or not this instance lives through the scene switch.
            for (const auto& entry : stored) PlayersManager::Instance()->SetStarsForStage(entry.first, entry.second);
            PlayersManager::SaveProfile();
        }
        // A failed assertion leaves only this helper, not the test that called it; the test's own
        // checks still run after it.
        ASSERT_NE(engine::SceneManager::LoadSceneAsync(row.level), nullptr);
        this->Step(engine::SceneManager::kLoadFrames);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), row.level);
        // Made once the level stands, so their own start does not replace them.
        hero_ = nullptr;
        if (withHero_ == LevelHero::Alive) {
            hero_ = &engine::GameObject::Create("Hero").AddComponent<test::TestHero>();
            // The hero manager was told not to spawn one, so the current hero has to be named by
            // hand.
            HeroManager::SetCurrentHero(hero_);
            ASSERT_EQ(HeroManager::CurrentHero(), hero_);
        }
        // Without the switch the rig stays empty, and a stage that names a dialog is then played
        // with no window to show it.
        dialogs_ = withDialogs_ ? test::DialogRig::Make(kDialogs) : test::DialogRig{};
        // Raised by hand in place of the camera's opening move. It comes after the hero and the
        // dialogs are placed, since this is what lets the stage begin.
        ActionExtension::SafeInvoke(StartLevelCameraManager::OnMoveOver);
        this->Step();
    }

    // Usable only after a level has been played, because the conditions are null until the builder
    // has run.
    void SetStars(bool first, bool second, bool third) {
        stars_[0]->done = first;
        stars_[1]->done = second;
        stars_[2]->done = third;
    }
    // Raises the event and then lets one frame pass, so checks after it see what follows a frame
    // later as well. A test that needs the moment before that frame calls StageDone directly.
    void EndPack() {
        ActionExtension::SafeInvoke(WavesManager::OnWavePackEnd);
        this->Step();
    }
    // Ends the stage as won: the bonus goal for a bonus stage, the pack's end otherwise.
    void Win(const test::StageRow& stage) {
        // A bonus stage is won through its own event; the end of a wave pack is left to the normal
        // stages.
        if (stage.type == "Bonus") {
            ActionExtension::SafeInvoke(BonusLevelManager::OnStageDone);
            this->Step();
        } else {
            EndPack();
        }
    }
    PlayersManager& Players() { return *PlayersManager::Instance(); }
    std::vector<bool> StarsOf(const std::string& id) { return Players().GetAdventureStars(id); }
    int Enemies() { return WavesManager::Instance()->EnemiesCount(); }
    // Reads the captured log, which keeps growing. A test that plays twice must clear it first, or
    // the first play's line answers for the second.
    bool PanelShown() { return this->LogCapture().Contains("the end panel shows"); }
    // Presses OK on the window up, once its fade-in has let it take one.
    void ConfirmDialog() {
        // The wait covers the fade-in; until it is over the window's OK is not enabled and the
        // press would not count.
        this->RunFor(0.3f);
        const DialogWindow* window = DialogWindowManager::Instance()->Current();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->IsOkEnabled());
        test::DialogRig::PressOk(*window);
        this->Step();
    }

    static constexpr float kCampRange = 2;
    static inline const engine::Vector3 kCampAt{0, 0, 22};

    // Read at different moments: the hero and the dialogs by PlayStage after the load, the camp by
    // the builder during it. Setting any of them after Play changes nothing in the level already
    // standing.
    LevelHero withHero_ = LevelHero::None;
    bool withDialogs_ = false;
    bool withCamp_ = false;
    AdventureModeManager* adventure_ = nullptr;
    test::TestHero* hero_ = nullptr;
    test::DialogRig dialogs_;
    NeutralSpawnPoint* camp_ = nullptr;
    NeutralsManager* neutrals_ = nullptr;
    FlagStarCondition* stars_[3] = {nullptr, nullptr, nullptr};
};

using AdventureLevelFlowTest = AdventureLevelFixture<test::SceneFixture>;

TEST_F(AdventureLevelFlowTest, AFirstWinPaysTheNewStarsAndTheEnemiesWithItsReason) {
    Play();
    // With no enemies the part of the reward paid for them would be zero and go unchecked.
    ASSERT_GT(Enemies(), 0);
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Game) << "no start dialog: the game starts at once";
    const int before = Players().Gold();
    SetStars(true, false, true);
    EndPack();
    // The first and third stars bring 50 and 60 gold, and each enemy 2 more; the stars' experience
    // is 30 and 10. With ten enemies the gold would be 130.
    const int gold = 50 + 60 + Enemies() * 2;
    EXPECT_EQ(Players().Gold(), before + gold);
    EXPECT_EQ(adventure_->CurrentReward().awardExperience, 30 + 10);
    // The reason lists the gold before the win, the change, the episode, the stage and the result,
    // in that order.
    EXPECT_TRUE(LogCapture().Contains("AdventureModeManager+GameOverReasonChange," + std::to_string(before) + "," +
                                      std::to_string(gold) + ",1,3,Win"));
    EXPECT_EQ(StarsOf("s13"), (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(LogCapture().Contains("the end panel shows")) << "no hero to celebrate: the panel comes at once";
}

// Both stars are already stored, so their 50 and 60 gold are not paid again. The default
// experience of 7 takes the place of the stars' experience.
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
    // The win earns only the second star, but the stored first and third are kept: the profile
    // holds the union of old and new. Only the new star pays, 40 gold and 20 experience, without
    // the default 7 on top.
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
    // The second end and the later failure reach a stage that is already over, so neither the gold
    // nor the result may move.
    EndPack();
    adventure_->StageFail();
    EXPECT_EQ(Players().Gold(), gold);
    EXPECT_EQ(GameManager::ResultGame(), GameResultEnum::Win);
}

// No star is set, so passing the stage alone is enough for the chest. The mark is kept in the
// profile as episode and stage joined by an underscore, and it outlasts the second load.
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
    // The lock makes a fall pass without effect; it does not store it, so the same altar must fall
    // again after the unlock for the stage to be lost.
    adventure_->SetLockFailStage(true);
    adventure_->StageFail(first);
    EXPECT_FALSE(GameManager::IsGameOver());
    adventure_->SetLockFailStage(false);
    int losses = 0;
    auto sub = GameManager::OnLoseGameSession.Subscribe([&losses] { ++losses; });
    // Both falls come with no frame between them, so the first must end the game at once for the
    // second to be ignored.
    adventure_->StageFail(first);
    adventure_->StageFail(second);
    EXPECT_EQ(GameManager::ResultGame(), GameResultEnum::Lose);
    EXPECT_EQ(losses, 1);
    EXPECT_TRUE(adventure_->CurrentReward().stars.empty()) << "a loss clears the reward";
}

// Three heroes cover the limits: Fox one point short of level 65, the top; Hawk already there;
// Bear far below with room to spare.
TEST_F(AdventureLevelFlowTest, SharedExperienceRaisesAnotherHeroByOneLevelAtMost) {
    Play();
    PlayersManager& players = Players();
    (void)players.SetHeroLevel(HeroType::Fox, 64, false);
    (void)players.SetHeroExperience(HeroType::Fox, players.GetHeroExperienceToNextHeroLevel(HeroType::Fox, 64) - 1);
    (void)players.SetHeroLevel(HeroType::Hawk, 65, false);
    (void)players.SetHeroExperience(HeroType::Hawk, 5);
    (void)players.SetHeroLevel(HeroType::Bear, 3, false);
    (void)players.SetHeroExperience(HeroType::Bear, 10);
    // The share of 7 is 2.1, cut to 2. Bear goes from 10 to 12, while Fox passes into level 65 and
    // has its bar filled instead of keeping the one point left over.
    adventure_->UpdateAllHeroExpirience(7);
    EXPECT_EQ(players.GetHeroExperience(HeroType::Bear), 12) << "0.3 of 7 is 2";
    EXPECT_EQ(players.GetHeroLevel(HeroType::Fox, false), 65);
    EXPECT_EQ(players.GetHeroExperience(HeroType::Fox), players.GetHeroExperienceToNextHeroLevel(HeroType::Fox, 65))
        << "the top level keeps a full bar";
    EXPECT_EQ(players.GetHeroExperience(HeroType::Hawk), 5) << "nothing past the top level";
    (void)players.SetHeroExperience(HeroType::Bear, 0);
    // The share is 30 million, enough for many levels, yet Bear only goes from 3 to 4.
    adventure_->UpdateAllHeroExpirience(100000000);
    EXPECT_EQ(players.GetHeroLevel(HeroType::Bear, false), 4) << "one level a win";
}

// ---- the level's start ------------------------------------------------------------------

TEST_F(AdventureLevelFlowTest, TheCampsNeutralsStandAtItsPointWhenTheHeroFirstComes) {
    // Written before the level loads, as the neutrals manager is created by the builder. The
    // quotes keep both neutrals in one cell, which makes them a single preset of two.
    std::ofstream(DataDir() / (std::string(kNeutralPresets) + ".csv"), std::ios::binary) << "Camp\n\"Melee,Melee\"\n";
    // Chosen on the map: the level's enemy selection reads its pack.
    AdventureModeManager::SetSelectedStage(test::MakeStage(kStage13));
    withCamp_ = true;
    Play();
    ASSERT_NE(camp_, nullptr);
    const std::vector<Enemy*> standing = neutrals_->ActiveNeutrals(*camp_);
    ASSERT_EQ(standing.size(), 2u) << "the table's one preset, placed at the hero's spawn";
    // The range holds on each axis by itself: x from -2 to 2 and z from 20 to 24, with a hundredth
    // allowed for rounding.
    for (Enemy* neutral : standing) {
        EXPECT_NEAR(neutral->Position().x, kCampAt.x, kCampRange + 0.01f);
        EXPECT_NEAR(neutral->Position().z, kCampAt.z, kCampRange + 0.01f);
    }
    EXPECT_FALSE(LogCapture().Contains("no preset from the table"));
}

// A case is a replay when one star of the stage is stored before it is played; the last field says
// whether the opening dialog is expected.
struct StartDialogCase {
    const char* name;
    const test::StageRow* stage;
    bool starred;
    bool dialog;
};

class AdventureStartDialogTest : public AdventureLevelFlowTest,
                                 public ::testing::WithParamInterface<StartDialogCase> {};

TEST_P(AdventureStartDialogTest, HoldsTheGameUntilItsOkUnlessAFirstStageIsReplayed) {
    const StartDialogCase& c = GetParam();
    withDialogs_ = true;
    // A single star is enough to make the stage count as played before.
    PlayStage(*c.stage, c.starred ? Stored{{c.stage->id, {true, false, false}}} : Stored{});
    if (!c.dialog) {
        EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Game) << "the game starts at once";
        EXPECT_FALSE(DialogWindowManager::Instance()->IsShow());
        // With no dialog there is nothing to confirm, so the case ends here.
        return;
    }
    ASSERT_EQ(DialogWindowManager::Instance()->Current(), dialogs_.scenario);
    EXPECT_NE(GameManager::CurrentState(), GameStateEnum::Game) << "the dialog holds the game";
    ConfirmDialog();
    EXPECT_EQ(GameManager::CurrentState(), GameStateEnum::Game) << "the OK starts the game";
}

// Stored stars silence the dialog on 1-1 and 1-2, but not on the bonus stage, which shows it on
// each play.
INSTANTIATE_TEST_SUITE_P(Stages, AdventureStartDialogTest,
                         ::testing::Values(StartDialogCase{"FirstPlayOfStage11", &kStage11, false, true},
                                           StartDialogCase{"ReplayOfStage11", &kStage11, true, false},
                                           StartDialogCase{"ReplayOfStage12", &kStage12, true, false},
                                           StartDialogCase{"ReplayOfTheBonusStage", &kBonus13, true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- the win's end ---------------------------------------------------------------------

struct HeroAtWinCase {
    const char* name;
    bool dead;
};

class AdventureHeroAtWinTest : public AdventureLevelFlowTest, public ::testing::WithParamInterface<HeroAtWinCase> {};

TEST_P(AdventureHeroAtWinTest, ADeadHeroGetsTheEndPanelAtOnceALivingOneAfterItsCelebration) {
    const HeroAtWinCase& c = GetParam();
    withHero_ = LevelHero::Alive;
    Play();
    // The death comes before the win, so the stage already finds a dead hero when it decides
    // whether to celebrate.
    if (c.dead) hero_->Death();
    SetStars(true, false, false);
    // EndPack would step a frame, and after one frame the panel is up for the living hero too; the
    // difference shows only right after the call.
    adventure_->StageDone();  // no frame in between
    EXPECT_EQ(PanelShown(), c.dead);
    EXPECT_EQ(LogCapture().Contains("the hero celebrates for"), !c.dead);
    // The stars are stored in the same call as the win, so leaving during the celebration would
    // not lose them.
    EXPECT_EQ(StarsOf("s13"), (std::vector<bool>{true, false, false})) << "the win is booked either way";
    Step();
    EXPECT_TRUE(PanelShown());
}

INSTANTIATE_TEST_SUITE_P(Heroes, AdventureHeroAtWinTest,
                         ::testing::Values(HeroAtWinCase{"Dead", true}, HeroAtWinCase{"Alive", false}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- the first-pass chest ----------------------------------------------------------------

// How a stage is won and its end panel reached.
struct WinPathCase {
    // The stage decides how the win is raised, and the hero and dialog fields decide what stands
    // between the win and its end panel.
    const char* name;
    const test::StageRow* stage;
    LevelHero hero;
    bool heroDead;
    bool winDialog;
};

class AdventureWinPathTest : public AdventureLevelFlowTest, public ::testing::WithParamInterface<WinPathCase> {
protected:
    void WinAndReachThePanel(const WinPathCase& c) {
        if (c.heroDead) hero_->Death();
        // This includes one frame, which is enough for a living hero's celebration to end and the
        // next window or panel to come up.
        Win(*c.stage);
        if (c.winDialog) {
            EXPECT_FALSE(PanelShown()) << "the win dialog comes first";
            // Compared with the count taken after the load, not with zero, because on the second
            // play the chest of the first is already there.
            EXPECT_EQ(Players().HowManyChestsIHave(), chestsBefore_) << "the chest comes with the panel";
            ConfirmDialog();
        }
        ASSERT_TRUE(PanelShown());
    }
    int chestsBefore_ = 0;
};

TEST_P(AdventureWinPathTest, GivesTheFirstPassChestOnceForItsEpisodeAndStage) {
    const WinPathCase& c = GetParam();
    withHero_ = c.hero;
    withDialogs_ = c.winDialog;
    const std::string key = c.stage->episode + "_" + c.stage->stage;
    for (int play = 1; play <= 2; ++play) {
        SCOPED_TRACE("play " + std::to_string(play));
        // Otherwise the panel line of the first play would still be in the log and the second
        // would seem to have reached its panel already.
        LogCapture().Clear();
        PlayStage(*c.stage);
        chestsBefore_ = Players().HowManyChestsIHave();
        WinAndReachThePanel(c);
        // The same numbers hold after both plays: the first gives the chest and the second adds
        // none. Counting by kind and in total also rules out a chest of another kind.
        EXPECT_EQ(Players().HowManyChestsIHave(c.stage->chestIdReward), 1);
        EXPECT_EQ(Players().HowManyChestsIHave(), 1);
        EXPECT_TRUE(Players().IsStagePassedFirstTime(key));
    }
}

// The dialogs are switched on only for the case that ends with one. Stage 1-4 has no opening
// dialog, so the game is already running when that win is raised.
INSTANTIATE_TEST_SUITE_P(Paths, AdventureWinPathTest,
                         ::testing::Values(WinPathCase{"WithTheHeroDead", &kStage13, LevelHero::Alive, true, false},
                                           WinPathCase{"AfterTheCelebration", &kStage13, LevelHero::Alive, false,
                                                       false},
                                           WinPathCase{"AfterTheWinDialog", &kStage14, LevelHero::Alive, false, true},
                                           WinPathCase{"ByTheBonusGoal", &kBonus13, LevelHero::None, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

struct SharedMarkerCase {
    const char* name;
    const test::StageRow* first;
    const test::StageRow* second;
};

class AdventureSharedMarkerTest : public AdventureLevelFlowTest,
                                  public ::testing::WithParamInterface<SharedMarkerCase> {};

// Both stages write the marker 1_3, so whichever is won first uses it up for the other. The chest
// kinds, wood and gold, show that the one in hand came from the first.
TEST_P(AdventureSharedMarkerTest, TheSecondStageOfTheSameNumbersGivesNoChest) {
    const SharedMarkerCase& c = GetParam();
    PlayStage(*c.first);
    Win(*c.first);
    ASSERT_EQ(Players().HowManyChestsIHave(c.first->chestIdReward), 1);
    PlayStage(*c.second);
    Win(*c.second);
    // Makes sure the second stage was really won, so the missing chest is due to the marker and
    // not to a stage that never ended.
    EXPECT_EQ(GameManager::ResultGame(), GameResultEnum::Win);
    EXPECT_EQ(Players().HowManyChestsIHave(c.second->chestIdReward), 0);
    EXPECT_EQ(Players().HowManyChestsIHave(), 1);
}

INSTANTIATE_TEST_SUITE_P(Orders, AdventureSharedMarkerTest,
                         ::testing::Values(SharedMarkerCase{"BonusAfterNormal", &kStage13, &kBonus13},
                                           SharedMarkerCase{"NormalAfterBonus", &kBonus13, &kStage13}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- shared experience --------------------------------------------------------------------

TEST_F(AdventureLevelFlowTest, SharedExperienceGoesToEveryHeroButTheSelectedOne) {
    Play();
    PlayersManager& players = Players();
    const std::vector<HeroType> all = HeroManager::AllHeroTypes();
    for (HeroType selected : all) {
        SCOPED_TRACE(ToString(selected));
        // Levels and experience are set anew for each selected hero; otherwise the shares would
        // pile up from round to round as 2, 4, 6.
        int level = 1;
        for (HeroType type : all) {
            (void)players.SetHeroLevel(type, level, false);
            (void)players.SetHeroExperience(type, 0);
            // The heroes get different levels, all below the top one of 65, where experience would
            // no longer be taken.
            level = level == 1 ? 64 : level - 21;  // 1, 64, 43, 22, 1, 64, ...
        }
        // The hero left out is the one the profile names as last selected, not a hero standing in
        // the level.
        players.SetLastSelectHero(selected);
        adventure_->UpdateAllHeroExpirience(7);
        for (HeroType type : all)
            EXPECT_EQ(players.GetHeroExperience(type), type == selected ? 0 : 2) << ToString(type);
    }
}

TEST_F(AdventureLevelFlowTest, AWinSharesThreeTenthsOfWhatTheHeroGainedInTheLevel) {
    withHero_ = LevelHero::Alive;
    Play();
    PlayersManager& players = Players();
    // Lion is the selected hero here and gets no share, so both loops pass over it.
    players.SetLastSelectHero(HeroType::Lion);
    for (HeroType type : HeroManager::AllHeroTypes()) {
        if (type == HeroType::Lion) continue;
        (void)players.SetHeroLevel(type, 64, false);
        (void)players.SetHeroExperience(type, 0);
    }
    // Given after the level has begun, so it counts as gained in this level. Three tenths of 7 is
    // 2.1, and the others get 2.
    hero_->AddExperience(7);
    EndPack();
    ASSERT_EQ(adventure_->CurrentReward().obtainedExperience, 7);
    for (HeroType type : HeroManager::AllHeroTypes()) {
        if (type == HeroType::Lion) continue;
        EXPECT_EQ(players.GetHeroExperience(type), 2) << ToString(type);
        EXPECT_EQ(players.GetHeroLevel(type, false), 64) << ToString(type);
    }
}

// ---- the profile's way to the server ---------------------------------------------------------

TEST_F(AdventureLevelFlowTest, WithoutARequestLayerASocialWinSendsNothingAndKeepsItsReasonForLater) {
    // The profile gets its social id before the level loads, so the win is handled as that of a
    // social player although no request layer exists.
    engine::GameObject::Create("Profile").AddComponent<PlayersManager>();
    PlayersManager::InitializeByFbId("fb1", false);
    Play();
    const int before = Players().Gold();
    SetStars(true, false, false);
    EndPack();
    EXPECT_TRUE(RequestManager::PendingRequests().empty());
    EXPECT_TRUE(LogCapture().Contains("the profile is saved")) << "the win runs to its end";
    EXPECT_EQ(StarsOf("s13"), (std::vector<bool>{true, false, false}));
    const int gold = 50 + Enemies() * 2;
    EXPECT_EQ(Players().Gold(), before + gold);
    PlayersManager::SaveProfile();
    // A second storage object reads what was saved, so the check sees the saved data and not the
    // values the profile holds in memory. A missing entry becomes an empty text and fails the
    // search.
    TXTStorageData disk("fb1");
    EXPECT_NE(disk.GetString("goldReasons")
                  .value_or("")
                  .find("AdventureModeManager+GameOverReasonChange," + std::to_string(before) + "," +
                        std::to_string(gold) + ",1,3,Win"),
              std::string::npos)
        << "the reason waits for the next send";
}

// The level reached from a menu that is connected and logged in socially:
// the connection and the request layer are kept across the scene switch.
class AdventureLevelOnlineTest : public AdventureLevelFixture<test::OnlineFixture> {
protected:
    using Json = test::GameServerProcess::Json;

    void SetUp() override {
        AdventureLevelFixture::SetUp();
        if (HasFatalFailure()) return;
        engine::GameObject::Create("Profile").AddComponent<PlayersManager>();
        // The social id is set before the connection opens, so the session belongs to this profile
        // from the start.
        PlayersManager::InitializeByFbId("fb1", false);
        StartOnline();
        // Loading the level would otherwise take the connection down with the menu scene, and the
        // win would have nothing to send through.
        engine::KeepAcrossScenes(connection_->GetGameObject());
        ASSERT_TRUE(StepUntilOpen());
    }
};

TEST_F(AdventureLevelOnlineTest, ASocialWinSendsTheProfileWithTheGoldsReason) {
    Play();
    // Settles what the level's start may have sent, so that the frames counted after the win
    // belong to the win.
    Flush();
    EXPECT_TRUE(Sent("profileChanged").empty()) << "the level's start sends nothing";
    const int before = Players().Gold();
    SetStars(true, false, false);
    EndPack();
    Flush();
    const int gold = 50 + Enemies() * 2;
    // Built from the gold read before the win: 50 for the first star and 2 for each enemy, the
    // same sum the reason text repeats.
    const Json reason{{"currentValue", before},
                      {"changeAmount", gold},
                      {"reason", "AdventureModeManager+GameOverReasonChange," + std::to_string(before) + "," +
                                     std::to_string(gold) + ",1,3,Win"}};
    const std::vector<Json> sent = Sent("profileChanged");
    ASSERT_EQ(sent.size(), 2u) << "once with the win, once at the game's end";
    for (const Json& frame : sent) {
        ASSERT_TRUE(frame["record"].contains("goldReasonList"));
        const Json& reasons = frame["record"]["goldReasonList"];
        // Searched for rather than compared as a whole, since the list may carry other reasons
        // too. Both frames must hold it, so the first send does not yet drop it.
        EXPECT_NE(std::find(reasons.begin(), reasons.end(), reason), reasons.end()) << reasons.dump();
    }
    EXPECT_EQ(sent[0]["record"]["profile"]["fbId"], "fb1");
}

}  // namespace
}  // namespace tarnvale
