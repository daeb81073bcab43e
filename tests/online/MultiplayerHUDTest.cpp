/*
 * Checks the multiplayer HUD, its map switch, the other player's map points, the altar bars, the
 * trouble button and the portrait on small objects built by hand. The static events of the mode
 * manager are raised directly, so no mode manager or connection is needed: a PersonInfo goes into
 * an event, the subscribed control reacts, and the test reads the widget or point it changed. The
 * fixtures create widgets first, hand them over in a settings struct and step a frame so that the
 * controls have started before the first event. Bars and points react within the event call, while
 * glides and the portrait's alphas need frames to pass.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/tools/ActionExtension.h"
#include "levels/MapManager.h"
#include "levels/MapPoint.h"
#include "net/RequestManager.h"
#include "online/MapStateSwitch.h"
#include "online/MultiplayerHUDPanelControl.h"
#include "online/MultiplayerMapController.h"
#include "online/MultiplayerMapPoint.h"
#include "online/MultiplayerModeManager.h"
#include "online/OpponentIconHUDcontrol.h"
#include "online/PersonInfo.h"
#include "online/UseProblemPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "records/protocol/AccountRecords.h"
#include "tests/levels/MinimapTestSupport.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestPerson.h"
#include "tests/units/GamePersonTestSupport.h"

namespace tarnvale::test {
namespace {

constexpr const char* kHeroPoint = "Test/Multiplayer/HeroPoint";
constexpr const char* kEnemyPoint = "Test/Multiplayer/EnemyPoint";
// A second template for the enemy kind. Its objects carry another name than those of the first,
// which is how a test tells which of the two was used.
constexpr const char* kLateEnemyPoint = "Test/Multiplayer/LateEnemyPoint";

// Makes a point template that needs no bundled asset. The name given here is the one the built
// object carries, and tests look points up by it.
void RegisterPoint(const char* path, PersonType type, const char* name) {
    engine::Template templ;
    templ.name = name;
    // The kind is captured by value because the build function runs when a point is created, long
    // after this call has returned.
    templ.build = [type](engine::GameObject& root) {
        engine::GameObject::Create("Icon", &root.GetTransform()).AddComponent<ui::Sprite>();
        root.AddComponent<MultiplayerMapPoint>(MultiplayerMapPoint::Settings{type});
    };
    engine::Resources::RegisterTemplate(path, std::move(templ));
}

// Fills in only what the map uses: id, kind and world position. Health, mana and the rest keep
// their defaults.
PersonInfo OpponentPerson(std::int64_t id, PersonType type, const engine::Vector3& at) {
    PersonInfo person(id, type);
    person.position = at;
    return person;
}

// A level 40 x 40 around the origin drawn on the minimap, with the
// own markers, the other player's points (hero and enemy templates; the
// later enemy template wins), and the multiplayer HUD with its two altar
// bars and the map switch.
class MultiplayerHUDTest : public MinimapLevelFixture<SceneFixture> {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        MakeMinimapLevel("MapContainer", {0, 0, 0});
        map = &engine::GameObject::Create("Minimap").AddComponent<MapManager>(settings);
        RegisterPoint(kHeroPoint, PersonType::Hero, "OpponentHero");
        RegisterPoint(kEnemyPoint, PersonType::Enemy, "OpponentEnemy");
        RegisterPoint(kLateEnemyPoint, PersonType::Enemy, "OpponentEnemyLate");
        MultiplayerMapController::Settings points;
        points.mapContainerBody = container;
        // Only heroes and enemies have a template here. The test of kinds without a template
        // relies on the altar being absent, so adding one to this list would break it.
        points.templatesPoint = {{kEnemyPoint}, {kHeroPoint}, {kLateEnemyPoint}};
        controller = &engine::GameObject::Create("OpponentMap").AddComponent<MultiplayerMapController>(points);

        engine::GameObject& hudObject = engine::GameObject::Create("HUD");
        hudObject.AddComponent<ui::Panel>();
        MultiplayerHUDPanelControl::Settings hudSettings;
        // Keeps the panel from hiding itself at the start; the explicit Show below decides when
        // the HUD appears.
        hudSettings.hideAtStart = false;
        hudSettings.myAltarHeroesHealthPrg =
            &engine::GameObject::Create("MyAltar", &hudObject.GetTransform()).AddComponent<ui::ProgressBar>();
        hudSettings.opponentAltarHeroesHealthPrg =
            &engine::GameObject::Create("OpponentAltar", &hudObject.GetTransform()).AddComponent<ui::ProgressBar>();
        engine::GameObject& switchObject = engine::GameObject::Create("SwitchMap", &hudObject.GetTransform());
        hudSettings.switchMapBtn = &switchObject.AddComponent<ui::Button>();
        hudSettings.mapIconSprt =
            &engine::GameObject::Create("Icon", &switchObject.GetTransform()).AddComponent<ui::Sprite>();
        hud = &hudObject.AddComponent<MultiplayerHUDPanelControl>(hudSettings);
        // The new components get a frame to start before the HUD is shown. Showing it puts the map
        // into Both, the state from which the tests count their presses.
        Step();
        hud->Show();
        Step();
    }

    // Sends one batch, as positions arrive for several persons in a single event rather than one
    // event each.
    void Report(const std::vector<PersonInfo>& persons) {
        ActionExtension::SafeInvoke(MultiplayerModeManager::OnOpponentPersonsPositionChangedOnMap, persons);
    }
    // The controller handles this inside the call, so a test may ask for the person's point on the
    // next line without stepping a frame.
    void Create(const PersonInfo& person) {
        ActionExtension::SafeInvoke(MultiplayerModeManager::OnOpponentPersonCreatedOnMap, person);
    }
    // Raises the click event itself instead of pressing the button, so the switch runs at once.
    void Click() { hud->SwitchMapBtn()->OnClick().Raise(); }

    MapManager* map = nullptr;
    MultiplayerMapController* controller = nullptr;
    // The scene owns the object. Once a test destroys the HUD this pointer must not be followed
    // any more.
    MultiplayerHUDPanelControl* hud = nullptr;
};

TEST_F(MultiplayerHUDTest, TheSwitchCyclesMyOpponentBothWithItsIcons) {
    ASSERT_EQ(map->State(), MapManager::MapState::Both) << "showing the HUD shows both sides";
    map->CreatePortalPoint(Thing({0, 0, 0}));
    Create(OpponentPerson(1, PersonType::Hero, {5, 0, 5}));
    // The portal point is the only own marker made in this test, so it sits at index 0; at()
    // throws if the map made none.
    MapPoint* ownPoint = map->ActivePoints().at(0);
    MultiplayerMapPoint* theirs = controller->PointOf(1);
    ASSERT_NE(theirs, nullptr);
    struct Expected {
        MapManager::MapState state;
        const char* icon;
        bool ownShown;
        bool theirsShown;
    };
    // The cycle starts from Both, so the presses give My, Opponent, Both and My again. The fourth
    // row repeats the first to show that Both leads back to My. Icon numbers do not follow the
    // order of presses: Opponent has 03 and Both has 02. One own and one foreign marker are
    // watched in each row, so a state that hides the wrong side fails.
    const Expected cycle[] = {{MapManager::MapState::My, "map_ico_01", true, false},
                              {MapManager::MapState::Opponent, "map_ico_03", false, true},
                              {MapManager::MapState::Both, "map_ico_02", true, true},
                              {MapManager::MapState::My, "map_ico_01", true, false}};
    for (const Expected& step : cycle) {
        Click();
        Step();
        EXPECT_EQ(map->State(), step.state);
        EXPECT_EQ(hud->MapIconSprt()->SpriteName(), step.icon);
        EXPECT_EQ(ownPoint->GetGameObject().ActiveSelf(), step.ownShown) << step.icon;
        EXPECT_EQ(theirs->GetGameObject().ActiveSelf(), step.theirsShown) << step.icon;
    }
    EXPECT_TRUE(LogCapture().Contains("the map shows Opponent with the icon map_ico_03")) << "each switch is logged";
}

// The HUD's troubles button over a trouble panel of one button: each press
// opens or closes the panel, and opening binds its trouble button once.
class MultiplayerHUDTroublesTest : public SceneFixture {
protected:
    // Leaves the altar bars and the map switch unset, since these tests use nothing but the
    // trouble button. The panel may be null, which is the case the second test is about.
    MultiplayerHUDPanelControl& MakeHud(UseProblemPanel* panel) {
        engine::GameObject& hudObject = engine::GameObject::Create("HUD");
        hudObject.AddComponent<ui::Panel>();
        MultiplayerHUDPanelControl::Settings settings;
        settings.hideAtStart = false;
        troublesBtn = &engine::GameObject::Create("Troubles", &hudObject.GetTransform()).AddComponent<ui::Button>();
        settings.troublesBtn = troublesBtn;
        settings.troublesPanel = panel;
        return hudObject.AddComponent<MultiplayerHUDPanelControl>(settings);
    }
    UseProblemPanel& MakePanel() {
        engine::GameObject& object = engine::GameObject::Create("UseProblemPanel");
        object.AddComponent<ui::Panel>();
        UseProblemPanel::Settings settings;
        engine::GameObject& button = engine::GameObject::Create("Trouble1", &object.GetTransform());
        troubleBtn = &button.AddComponent<ui::Button>();
        // The label is not handed over in the settings. The panel has to reach it through the
        // button it lies under.
        caption = &engine::GameObject::Create("Caption", &button.GetTransform()).AddComponent<ui::Label>();
        // The two lists run in parallel: the id at an index belongs to the button at the same
        // index, so they must stay equally long.
        settings.problemButtons = {troubleBtn};
        settings.problemIds = {"trouble_hero_damage"};
        return object.AddComponent<UseProblemPanel>(settings);
    }

    // Null until MakeHud has run; the two fields below are set by MakePanel. A test without a
    // panel must therefore not touch them.
    ui::Button* troublesBtn = nullptr;
    ui::Button* troubleBtn = nullptr;
    ui::Label* caption = nullptr;
};

TEST_F(MultiplayerHUDTroublesTest, EachPressOpensOrClosesTheTroublePanel) {
    // The panel is made before the HUD because the HUD's settings take its address.
    UseProblemPanel& panel = MakePanel();
    MakeHud(&panel);
    RunFor(0.3f);
    ASSERT_FALSE(panel.IsVisible()) << "the panel starts hidden";

    troublesBtn->Click();
    RunFor(0.3f);
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_EQ(caption->Text(), "trouble_hero_damage") << "opening binds the trouble buttons";
    // One subscriber after the first opening is the base for the check at the end, after the panel
    // has been closed and opened again.
    EXPECT_EQ(troubleBtn->OnClick().SubscriberCount(), 1);

    troublesBtn->Click();
    RunFor(0.3f);
    EXPECT_FALSE(panel.IsVisible());
    troublesBtn->Click();
    RunFor(0.3f);
    EXPECT_TRUE(panel.IsVisible());
    // A panel that subscribed at each opening would have 2 here, and one press on the trouble
    // button would then run its handler twice.
    EXPECT_EQ(troubleBtn->OnClick().SubscriberCount(), 1) << "opening again binds nothing twice";
}

TEST_F(MultiplayerHUDTroublesTest, WithoutAPanelThePressIsLoggedAndChangesNothing) {
    MakeHud(nullptr);
    RunFor(0.3f);
    troublesBtn->Click();
    RunFor(0.3f);
    EXPECT_TRUE(LogCapture().Contains("names no trouble panel"));
    // The count covers the whole run, so it also fails if building a HUD without a panel logs an
    // error before the press.
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 1);
}

// Needs no scene, as Next is a static function from one state to the following one with its icon.
// The values 7 and -1 lie outside the cycle and both have to lead to its first entry, My with
// map_ico_01, so a damaged state recovers at the next press.
TEST(MapStateSwitchTest, AnUnknownStateStartsTheCycleAgain) {
    EXPECT_EQ(MapStateSwitch::Next(static_cast<MapManager::MapState>(7)).state, MapManager::MapState::My);
    EXPECT_STREQ(MapStateSwitch::Next(static_cast<MapManager::MapState>(-1)).icon, "map_ico_01");
}

TEST_F(MultiplayerHUDTest, APersonCreatedInMyGetsAHiddenPointThatShowsAtTheSwitchToOpponent) {
    // The fixture shows Both, so a single press reaches My, where the other player's points are
    // hidden.
    Click();
    ASSERT_EQ(map->State(), MapManager::MapState::My);
    // A hidden point is still created and placed. If creation were skipped in My, the person would
    // be missing after the switch, because nothing announces him again.
    Create(OpponentPerson(4, PersonType::Enemy, {-10, 0, 10}));
    MultiplayerMapPoint* point = controller->PointOf(4);
    ASSERT_NE(point, nullptr);
    EXPECT_FALSE(point->GetGameObject().ActiveSelf());
    EXPECT_EQ(point->GetGameObject().Name(), "OpponentEnemyLate") << "the last template of the kind";
    EXPECT_EQ(&point->Parent()->GetGameObject(), container);
    // The second press leads from My to Opponent. No frame is stepped between creation and the
    // checks below, so the point's place cannot come from a later update.
    Click();
    EXPECT_TRUE(point->GetGameObject().ActiveSelf());
    const engine::Vector2 onMap = map->GetPosition(engine::Vector3(-10, 0, 10));
    EXPECT_EQ(point->LocalPosition(), engine::Vector3(onMap.x, onMap.y, 0));
    // World x becomes map x and world z becomes map y. The person at x -10 and z 10 therefore lies
    // left of the centre and above it: a negative x and a positive y. Swapped or mirrored axes
    // would fail here even though the comparison above uses the map's own conversion.
    EXPECT_LT(onMap.x, 0);
    EXPECT_GT(onMap.y, 0);
}

// Thirty equal steps in half a second mean sixty frames a second. The point must move by the same
// length each frame instead of jumping to the report or slowing down near it.
TEST_F(MultiplayerHUDTest, TwoReportsHalfASecondApartGlideInThirtyEqualSteps) {
    Create(OpponentPerson(9, PersonType::Hero, {0, 0, 0}));
    MultiplayerMapPoint* point = controller->PointOf(9);
    ASSERT_NE(point, nullptr);
    Step();
    EXPECT_EQ(point->LocalPosition(), engine::Vector3(0, 0, 0));
    // The second leg starts where the first one ended and turns from the x axis to the z axis,
    // which shows that a new report starts a fresh glide from the present place.
    for (const engine::Vector3& target : {engine::Vector3(12, 0, 0), engine::Vector3(12, 0, -6)}) {
        const engine::Vector3 from = point->LocalPosition();
        Report({OpponentPerson(9, PersonType::Hero, target)});
        // Taken after the report, since the report is what sets the target. It is in map units,
        // not world units, so the distances below are measured on the map too.
        const engine::Vector3 goal = point->TargetPosition();
        std::vector<float> steps;
        engine::Vector3 last = from;
        // The limit of 40 ends the loop for a glide that does not finish; the count of 40 then
        // fails the check for 30 with a tolerance of 1.
        for (int frame = 0; frame < 40 && point->Coef() < 1; ++frame) {
            Step();
            steps.push_back(glm::length(point->LocalPosition() - last));
            last = point->LocalPosition();
        }
        EXPECT_LT(glm::length(point->LocalPosition() - goal), 1e-3f);
        EXPECT_NEAR(static_cast<float>(steps.size()), 30.0f, 1.0f);
        // The length of one frame's move if the whole way is split into thirty equal parts. Each
        // measured step may differ from it by one percent.
        const float even = glm::length(goal - from) / 30.0f;
        // Leaves out the last step, which may be shorter because the glide stops at its target.
        // Writing i + 1 < size instead of i < size - 1 keeps the bound right for an empty list,
        // where the unsigned subtraction would wrap around.
        for (std::size_t i = 0; i + 1 < steps.size(); ++i) EXPECT_NEAR(steps[i], even, even * 0.01f) << i;
    }
}

TEST_F(MultiplayerHUDTest, ASecondCreationReplacesThePointWithoutAGlide) {
    Create(OpponentPerson(3, PersonType::Hero, {0, 0, 0}));
    // Kept for comparing addresses only. The second creation removes this point, so it must not be
    // followed afterwards.
    MultiplayerMapPoint* old = controller->PointOf(3);
    Report({OpponentPerson(3, PersonType::Hero, {20, 0, 20})});
    // Five of about thirty frames leave the first glide unfinished. If any of it were carried
    // over, the new point would drift away from its corner.
    Step(5);
    Create(OpponentPerson(3, PersonType::Hero, {-20, 0, -20}));
    MultiplayerMapPoint* fresh = controller->PointOf(3);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    const engine::Vector2 corner = map->GetPosition(engine::Vector3(-20, 0, -20));
    EXPECT_EQ(fresh->LocalPosition(), engine::Vector3(corner.x, corner.y, 0));
    // Three more frames would show a glide that was still pending, as the place is compared
    // exactly both before and after them.
    Step(3);
    EXPECT_EQ(fresh->LocalPosition(), engine::Vector3(corner.x, corner.y, 0));
    EXPECT_EQ(controller->ActivePointsCount(), 1u);
    EXPECT_EQ(container->GetTransform().Find("OpponentHero"), &fresh->CachedTransform()) << "the old copy is gone";
}

TEST_F(MultiplayerHUDTest, KindsWithoutATemplateAndUnknownIdsAreIgnored) {
    // The controller has no altar template, so person 5 gets no point and his later report and
    // removal meet an id the map does not know.
    Create(OpponentPerson(5, PersonType::Altar, {1, 0, 1}));
    EXPECT_EQ(controller->PointOf(5), nullptr);
    // Mixes two unknown ids: 5 was announced but has no point, 6 was not announced at all. A
    // position report may move points but must not create them.
    Report({OpponentPerson(5, PersonType::Altar, {2, 0, 2}), OpponentPerson(6, PersonType::Hero, {2, 0, 2})});
    ActionExtension::SafeInvoke(MultiplayerModeManager::OnOpponentPersonDestroyedOnMap,
                                OpponentPerson(5, PersonType::Altar, {}));
    EXPECT_EQ(controller->ActivePointsCount(), 0u);
    // Id 6 now goes the regular way from creation to removal; having been ignored in the report
    // must not get in its way.
    Create(OpponentPerson(6, PersonType::Hero, {2, 0, 2}));
    ActionExtension::SafeInvoke(MultiplayerModeManager::OnOpponentPersonDestroyedOnMap,
                                OpponentPerson(6, PersonType::Hero, {}));
    EXPECT_EQ(controller->PointOf(6), nullptr);
}

// One health report and the bar it should give: value is the expected fill between 0 and 1,
// whatever the two whole numbers are.
struct AltarCase {
    const char* name;
    int current;
    int maximum;
    float value;
};

// Combines the complete HUD fixture with a parameter, so each case gets a freshly built HUD and no
// bar value is left from the case before.
class MultiplayerAltarBarsTest : public MultiplayerHUDTest, public ::testing::WithParamInterface<AltarCase> {};

TEST_P(MultiplayerAltarBarsTest, BothBarsStayBetweenEmptyAndFull) {
    const AltarCase& tested = GetParam();
    PlainPerson& own = MakeUnitOf<PlainPerson>(Warrior::Settings{});
    // The own bar is fed by a direct call with a unit, the other bar by an event with a
    // PersonInfo. Both ways get the same numbers and have to end at the same fill.
    hud->UpdateMyAltarHealth(own, tested.current, tested.maximum);
    EXPECT_FLOAT_EQ(hud->MyAltarHeroesHealthPrg()->Value(), tested.value);
    // The kind matters: the HUD moves this bar for an altar only.
    PersonInfo theirs(2, PersonType::Altar);
    theirs.health = tested.current;
    theirs.maxHealth = tested.maximum;
    ActionExtension::SafeInvoke(MultiplayerModeManager::OnOpponentAltarHeroHealthChanged, theirs);
    EXPECT_FLOAT_EQ(hud->OpponentAltarHeroesHealthPrg()->Value(), tested.value);
}

INSTANTIATE_TEST_SUITE_P(Health, MultiplayerAltarBarsTest,
                         ::testing::Values(AltarCase{"Half", 50, 100, 0.5f}, AltarCase{"NoMaximumButAlive", 5, 0, 1},
                                           AltarCase{"NoMaximumAndDead", 0, 0, 0},
                                           AltarCase{"AboveTheMaximum", 150, 100, 1},
                                           AltarCase{"BelowNothing", -5, 100, 0}),
                         [](const ::testing::TestParamInfo<AltarCase>& tested) {
                             // Becomes part of the test's name, for which GoogleTest accepts only
                             // letters, digits and underscores, and each name just once. New cases
                             // need a name of that form.
                             return std::string(tested.param.name);
                         });

TEST_F(MultiplayerHUDTest, OnlyTheOtherAltarMovesTheOtherBar) {
    // A mark that no wrong update could reproduce: a report with health 0 would empty the bar,
    // whatever its maximum is.
    hud->OpponentAltarHeroesHealthPrg()->SetValue(0.75f);
    PersonInfo hero(2, PersonType::Hero);
    hero.health = 0;
    ActionExtension::SafeInvoke(MultiplayerModeManager::OnOpponentAltarHeroHealthChanged, hero);
    EXPECT_FLOAT_EQ(hud->OpponentAltarHeroesHealthPrg()->Value(), 0.75f);
}

TEST_F(MultiplayerHUDTest, ADestroyedHUDFollowsNothing) {
    hud->OpponentAltarHeroesHealthPrg()->SetValue(0.75f);
    ui::ProgressBar* bar = hud->OpponentAltarHeroesHealthPrg();
    // Takes the bar out of the HUD's object first. As a child it would be destroyed together with
    // the HUD, and reading its value afterwards would follow a dead pointer.
    bar->GetGameObject().GetTransform().SetParent(nullptr);
    engine::Destroy(&hud->GetGameObject());
    // Gives the destruction a frame to be carried out before the event is raised.
    Step();
    PersonInfo altar(2, PersonType::Altar);
    altar.health = 0;
    ActionExtension::SafeInvoke(MultiplayerModeManager::OnOpponentAltarHeroHealthChanged, altar);
    EXPECT_FLOAT_EQ(bar->Value(), 0.75f);
    // The unchanged bar alone would not reveal a handler that is still registered but does
    // nothing; the static event outlives the HUD, so its subscription has to be gone.
    EXPECT_FALSE(MultiplayerModeManager::OnOpponentAltarHeroHealthChanged.HasSubscribers());
}

// The other player's portrait, with or without his card from the match.
class OpponentIconTest : public SceneFixture {
protected:
    // Builds the widgets as children of one root and adds the control last, when its settings can
    // point to all of them. The final step lets it start, so that it listens before a test raises
    // its first event.
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject& root = engine::GameObject::Create("OpponentIcon");
        OpponentIconHUDcontrol::Settings settings;
        auto bar = [&root](const char* name) {
            return &engine::GameObject::Create(name, &root.GetTransform()).AddComponent<ui::ProgressBar>();
        };
        settings.expPrg = bar("Experience");
        settings.healthPrg = bar("Health");
        settings.manaPrg = bar("Mana");
        settings.heroIconNormal = &engine::GameObject::Create("Alive", &root.GetTransform()).AddComponent<ui::Sprite>();
        settings.heroIconDeath = &engine::GameObject::Create("Dead", &root.GetTransform()).AddComponent<ui::Sprite>();
        settings.levelLbl = &engine::GameObject::Create("Level", &root.GetTransform()).AddComponent<ui::Label>();
        icon = &root.AddComponent<OpponentIconHUDcontrol>(settings);
        Step();
    }

    // Puts the match's card of the other player into the settings held by the request manager, not
    // into the fixture. Tests place it before they announce the hero, and the test without a card
    // counts on none being there at first.
    static void Card(int level, int experience, int need, HeroType type) {
        InProtoRunMultiplayerGame game;
        game.opponentInfo =
            MakeProto<ProtoUserInfo>(std::string("Rival"), level, experience, need, static_cast<int>(type), 6, 9);
        RequestManager::MultiplayerSettings().Init(game);
    }
    // Takes the event as an argument so that a test can pick it at run time, as the death test
    // does for creation and removal.
    static void Raise(engine::StaticEvent<void(const PersonInfo&)>& event, const PersonInfo& person) {
        ActionExtension::SafeInvoke(event, person);
    }
    float Alpha(const engine::Ref<ui::Sprite>& sprite) const { return sprite.Get()->Alpha(); }

    OpponentIconHUDcontrol* icon = nullptr;
};

TEST_F(OpponentIconTest, TheHeroStartsFromTheCardAndFollowsTheRelays) {
    Card(3, 40, 160, HeroType::Lion);
    Raise(MultiplayerModeManager::OnOpponentPersonCreatedOnMap, PersonInfo(1, PersonType::Hero));
    // The alphas are read after 0.2 seconds of frames. The bars and the level further down are
    // read straight after their events, with no frame between.
    RunFor(0.2f);
    const OpponentIconHUDcontrol::Settings& f = icon->Fields();
    EXPECT_EQ(f.heroIconNormal.Get()->SpriteName(), "Lion_HUD");
    EXPECT_EQ(f.heroIconDeath.Get()->SpriteName(), "Lion_HUD");
    EXPECT_EQ(f.levelLbl.Get()->Text(), "3");
    // The card has 40 of the 160 experience needed, so 40 / 160 = 0.25, although the announced
    // PersonInfo itself carries no experience.
    EXPECT_FLOAT_EQ(f.expPrg.Get()->Value(), 0.25f);
    EXPECT_FLOAT_EQ(Alpha(f.heroIconNormal), 1);
    EXPECT_FLOAT_EQ(Alpha(f.heroIconDeath), 0);

    // One record serves all four events, and each event updates its own widget: health 30 / 120 =
    // 0.25, mana 50 / 100 = 0.5, experience 80 / 100 = 0.8 and level 4. Experience and level
    // differ from the card's 0.25 and 3, so a widget that kept the card's value fails.
    PersonInfo hero(1, PersonType::Hero);
    hero.health = 30;
    hero.maxHealth = 120;
    hero.mana = 50;
    hero.maxMana = 100;
    hero.experience = 80;
    hero.experienceToNextLevel = 100;
    hero.level = 4;
    Raise(MultiplayerModeManager::OnOpponentHeroHealthChanged, hero);
    Raise(MultiplayerModeManager::OnOpponentHeroManaChanged, hero);
    Raise(MultiplayerModeManager::OnOpponentHeroExperienceChanged, hero);
    Raise(MultiplayerModeManager::OnOpponentHeroLevelChanged, hero);
    EXPECT_FLOAT_EQ(f.healthPrg.Get()->Value(), 0.25f);
    EXPECT_FLOAT_EQ(f.manaPrg.Get()->Value(), 0.5f);
    EXPECT_FLOAT_EQ(f.expPrg.Get()->Value(), 0.8f);
    EXPECT_EQ(f.levelLbl.Get()->Text(), "4");
}

TEST_F(OpponentIconTest, DeathDimsThePortraitAndARespawnBringsItBack) {
    Card(2, 0, 100, HeroType::Fox);
    Raise(MultiplayerModeManager::OnOpponentPersonCreatedOnMap, PersonInfo(1, PersonType::Hero));
    const OpponentIconHUDcontrol::Settings& f = icon->Fields();
    // One report and the portrait after it: created chooses between the creation and the removal
    // event, alive and dead are the alphas expected of the two icons.
    struct Relay {
        bool created;
        PersonType type;
        float alive;
        float dead;
    };
    // Only the hero's own reports move the portrait.
    const Relay steps[] = {{false, PersonType::Enemy, 1, 0},
                           {false, PersonType::Hero, 0, 1},
                           {true, PersonType::Enemy, 0, 1},
                           {true, PersonType::Hero, 1, 0}};
    // Each step starts from what the previous one left, so the order matters. The enemy's removal
    // is tried on a living portrait and his creation on a dead one; a portrait that ignored the
    // kind would change in both. The hero's removal and his return swap the two icons.
    for (const Relay& step : steps) {
        Raise(step.created ? MultiplayerModeManager::OnOpponentPersonCreatedOnMap
                           : MultiplayerModeManager::OnOpponentPersonDestroyedOnMap,
              PersonInfo(step.type == PersonType::Hero ? 1 : 8, step.type));
        RunFor(0.2f);
        EXPECT_FLOAT_EQ(Alpha(f.heroIconNormal), step.alive) << step.created << static_cast<int>(step.type);
        EXPECT_FLOAT_EQ(Alpha(f.heroIconDeath), step.dead) << step.created << static_cast<int>(step.type);
    }
}

TEST_F(OpponentIconTest, WithoutACardOrWithAZeroNeedTheBarsStayInRange) {
    Raise(MultiplayerModeManager::OnOpponentPersonCreatedOnMap, PersonInfo(1, PersonType::Hero));
    // Without a card the portrait falls back to level 1 and an empty experience bar instead of
    // leaving the widgets unset.
    EXPECT_EQ(icon->Fields().levelLbl.Get()->Text(), "1");
    EXPECT_FLOAT_EQ(icon->Fields().expPrg.Get()->Value(), 0);
    // One experience point with a need of 0 has no usable quotient: as a float division 1 / 0 is
    // infinite. The bar has to end at 1, the same rule as for an altar that lives without a
    // maximum.
    Card(5, 1, 0, HeroType::Hawk);
    Raise(MultiplayerModeManager::OnOpponentPersonCreatedOnMap, PersonInfo(1, PersonType::Hero));
    EXPECT_FALSE(std::isnan(icon->Fields().expPrg.Get()->Value()));
    EXPECT_FLOAT_EQ(icon->Fields().expPrg.Get()->Value(), 1);
}

}  // namespace
}  // namespace tarnvale::test
