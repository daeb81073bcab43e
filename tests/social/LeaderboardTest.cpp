// The boards, the leaderboard tabs with their three item templates, the
// items' texts and pictures, and the player's card on the screen.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/ui/ColorToggle.h"
#include "foundation/ui/ManualBoundsScrollView.h"
#include "foundation/ui/SpriteToggle.h"
#include "foundation/ui/WrapScrollItemContent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/services/SocialNetworkSdk.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "presentation/AlphaTweening.h"
#include "presentation/TweensPlayer.h"
#include "profile/PlayersManager.h"
#include "social/FacebookManager.h"
#include "social/LeaderboardManager.h"
#include "social/LeaderboardPanelControl.h"
#include "social/LeaderboardScrollCompositeItem.h"
#include "social/LeaderboardScrollTopItem.h"
#include "social/LeaderboardTab.h"
#include "social/LeaderboardTabButton.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

using Row = LeaderboardManager::Row;

// An object under `root` by its path; nullptr when there is none.
const engine::GameObject* FindUnder(const engine::GameObject& root, const std::string& path) {
    // The path can go down several levels, as in "Dynamic/Count". Many tests use the result
    // without a null check, so they depend on the bundled templates having these child names.
    const engine::Transform* found = root.GetTransform().Find(path);
    return found != nullptr ? &found->GetGameObject() : nullptr;
}

// The defaults give a row without a place change and with 2 wins in 3 battles. placeNumber is not
// set here, because the places the rows end up with are themselves under test.
Row MakeBoardRow(const std::string& fbId, int points, int dynamic = 0, int battles = 3, int wins = 2) {
    auto row = MakeProto<ProtoLeaderboardUserInfo>();
    row->fbId = fbId;
    row->userName = "Player " + fbId;
    row->points = points;
    row->dynamic = dynamic;
    row->battles = battles;
    row->wins = wins;
    row->country = "Norway";
    return row;
}

ProtoArray<Row> Board(std::vector<Row> rows) { return MakeProtoArray(std::move(rows)); }

// Holds the one manager the static LeaderboardManager calls answer from. Tests feed it a board
// with LeaderboardLoaded(), build a tab with MakeTab() and then call Init() on the tab; a new
// board needs another Init() before the tab's items are checked.
class LeaderboardTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        LeaderboardManager::Settings colors;
        // Two colours for up to three top items, on purpose: the third place shows what happens
        // past the configured ones.
        colors.topColors = {{1, 0.84f, 0, 1}, {0.75f, 0.75f, 0.75f, 1}};
        manager_ = &engine::GameObject::Create("Leaderboards").AddComponent<LeaderboardManager>(colors);
    }

    // A league tab laid out from the bundled item templates.
    LeaderboardLeagueTab& MakeTab() {
        // List and Wrapper are children of the tab object, and Content is a child of List. The
        // parts reach each other through the pointers in the settings, so each must exist before
        // the settings that name it are used.
        auto& tabObject = engine::GameObject::Create("League");
        tabObject.AddComponent<ui::Panel>();
        auto& tween = tabObject.AddComponent<TweensPlayer>();
        auto& listObject = engine::GameObject::Create("List", &tabObject.GetTransform());
        listObject.AddComponent<ui::Panel>();
        auto& scroll = listObject.AddComponent<ManualBoundsScrollView>();
        auto& content = engine::GameObject::Create("Content", &listObject.GetTransform());
        WrapScrollItemContent::Settings wrap;
        wrap.scrollContentRoot = &content.GetTransform();
        wrap.scrollView = &scroll;
        auto& wrapper =
            engine::GameObject::Create("Wrapper", &tabObject.GetTransform()).AddComponent<WrapScrollItemContent>(wrap);
        LeaderboardListTab::Settings settings;
        settings.leaderboardType = LeaderboardType::League;
        settings.content = &tween;
        settings.scrollList = &scroll;
        settings.contentWrapper = &wrapper;
        // Top rows use one template. The list below uses three: up for its first item, down for
        // its last and centre for those between.
        settings.topItemTemplate.path = "UI/Leaderboard/TopItem";
        settings.upItemTemplate.path = "UI/Leaderboard/UpItem";
        settings.centerItemTemplate.path = "UI/Leaderboard/CenterItem";
        settings.downItemTemplate.path = "UI/Leaderboard/DownItem";
        // The tab is added last, when everything its settings point to is there. It is returned
        // without Init(), so a test can load a board before or after making it.
        return tabObject.AddComponent<LeaderboardLeagueTab>(settings);
    }

    // Top items come first, then list items, which is the order of the rows on screen. The number
    // in a name counts through both groups, so the first list item is "3-up-item" and not
    // "0-up-item".
    static std::vector<std::string> Names(const LeaderboardListTab& tab) {
        std::vector<std::string> names;
        for (auto* item : tab.TopItems()) names.push_back(item->GetGameObject().Name());
        for (auto* item : tab.CompositeItems()) names.push_back(item->GetGameObject().Name());
        return names;
    }
    static const ui::Label* Child(const LeaderboardScrollItem& item, const std::string& name) {
        const engine::GameObject* found = FindUnder(item.GetGameObject(), name);
        return found != nullptr ? found->GetComponent<ui::Label>() : nullptr;
    }
    static std::string Text(const LeaderboardScrollItem& item, const std::string& name) {
        const ui::Label* label = Child(item, name);
        // A missing label gives a marker with its name. An empty string would pass wherever an
        // empty text is expected and hide the missing child.
        return label != nullptr ? label->Text() : "<no label " + name + ">";
    }
    static float ShadowAlpha(const LeaderboardScrollCompositeItem& item) {
        const engine::GameObject* shadow = FindUnder(item.GetGameObject(), "Shadow");
        // -1 is no valid alpha, so an item without a shadow cannot be taken for one whose shadow
        // is switched off at 0.
        return shadow != nullptr ? shadow->GetComponent<ui::Widget>()->Alpha() : -1.0f;
    }

    LeaderboardManager* manager_ = nullptr;
};

TEST_F(LeaderboardTest, WithoutABoardEveryTypeIsEmptyAndATabKeepsWhatItShows) {
    for (LeaderboardType type : {LeaderboardType::League, LeaderboardType::Friends, LeaderboardType::Local}) {
        EXPECT_TRUE(LeaderboardManager::GetUsersBy(type).empty()) << ToString(type);
    }
    // 7 is none of the three types above; a value outside them gets an empty list as well.
    EXPECT_TRUE(LeaderboardManager::GetUsersBy(static_cast<LeaderboardType>(7)).empty());
    LeaderboardLeagueTab& tab = MakeTab();
    tab.Init();
    EXPECT_TRUE(Names(tab).empty());

    manager_->LeaderboardLoaded(Board({MakeBoardRow("a", 10), MakeBoardRow("b", 20)}));
    tab.Init();
    ASSERT_EQ(Names(tab).size(), 2u);
    // The tab held two items from the board before. Initialising it from an empty board must leave
    // them standing and not clear the list.
    manager_->LeaderboardLoaded(Board({}));
    tab.Init();
    EXPECT_EQ(Names(tab).size(), 2u) << "an empty board leaves the items";
}

TEST_F(LeaderboardTest, TwoRowsOfOneIdLeaveTheLaterInTheFirstsPlaceAndTheBoardIsAnnounced) {
    std::vector<std::string> announced;
    auto token = LeaderboardManager::OnLeaderboardChanged.Subscribe([&](LeaderboardType type, const auto& rows) {
        // Each row is noted as it is announced, so the result also shows the number of
        // announcements: a second one would add its rows to the list again.
        for (const Row& row : rows)
            announced.push_back(ToString(type) + " " + *row->fbId + " " + std::to_string(row->points));
    });
    // The second "a" row, with 3 points, replaces the first one, with 1 point, at index 0, and "b"
    // stays at index 1. The result has two rows, "a 3" then "b 2", and not three.
    manager_->LeaderboardLoaded(Board({MakeBoardRow("a", 1), MakeBoardRow("b", 2), MakeBoardRow("a", 3)}));
    EXPECT_EQ(announced, (std::vector<std::string>{"League a 3", "League b 2"}));
    EXPECT_TRUE(LeaderboardManager::GetUsersBy(LeaderboardType::Friends).empty()) << "only the league is filled";
}

// One lookup by zero-based place index. With withManager false the manager is destroyed before the
// lookup.
struct TopColorCase {
    const char* name;
    int index;
    bool withManager;
    engine::Color expected;
};

class LeaderboardTopColorTest : public LeaderboardTest, public ::testing::WithParamInterface<TopColorCase> {};

TEST_P(LeaderboardTopColorTest, AColourPastTheConfiguredOnesOrWithoutAManagerIsTransparent) {
    if (!GetParam().withManager) {
        // GetTopColor() is static and can be called with no manager alive. The member is cleared
        // as well, so it does not point at a destroyed object.
        engine::DestroyNow(&manager_->GetGameObject());
        manager_ = nullptr;
    }
    EXPECT_EQ(LeaderboardManager::GetTopColor(GetParam().index), GetParam().expected);
}

// With two colours configured, 0 and 1 are the valid indexes, and 2 and -1 are the nearest ones
// outside on each side. NoManager uses index 0, which would have a colour if the manager were
// there.
INSTANTIATE_TEST_SUITE_P(Colors, LeaderboardTopColorTest,
                         ::testing::Values(TopColorCase{"First", 0, true, {1, 0.84f, 0, 1}},
                                           TopColorCase{"Second", 1, true, {0.75f, 0.75f, 0.75f, 1}},
                                           TopColorCase{"PastTheColours", 2, true, {0, 0, 0, 0}},
                                           TopColorCase{"Negative", -1, true, {0, 0, 0, 0}},
                                           TopColorCase{"NoManager", 0, false, {0, 0, 0, 0}}),
                         [](const ::testing::TestParamInfo<TopColorCase>& tested) {
                             return std::string(tested.param.name);
                         });

// items names every item, top ones included, while shadows covers only the list items. A board of
// up to three rows therefore has an empty shadows list.
struct LayoutCase {
    const char* name;
    int rows;
    std::vector<std::string> items;
    // Shadow alpha of each list item, in order.
    std::vector<float> shadows;
};

class LeaderboardLayoutTest : public LeaderboardTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LeaderboardLayoutTest, TheFirstThreeAreTopItemsAndTheRestListItemsWithAlternatingShadows) {
    std::vector<Row> rows;
    // Points fall by one per row, from 100, so the rows are already in display order without ties
    // and the expected names depend only on the row count.
    for (int i = 0; i < GetParam().rows; ++i) rows.push_back(MakeBoardRow("p" + std::to_string(i), 100 - i));
    manager_->LeaderboardLoaded(Board(rows));
    LeaderboardLeagueTab& tab = MakeTab();
    tab.Init();
    EXPECT_EQ(Names(tab), GetParam().items);
    std::vector<float> shadows;
    for (auto* item : tab.CompositeItems()) shadows.push_back(ShadowAlpha(*item));
    EXPECT_EQ(shadows, GetParam().shadows);
    // Laid out end to end under the list's content.
    const std::vector<LeaderboardScrollCompositeItem*> list = tab.CompositeItems();
    // A lower item has a smaller y. Only the order is checked, not the spacing, so the test does
    // not depend on the height of the templates; with fewer than two list items there is nothing
    // to compare.
    for (std::size_t i = 1; i < list.size(); ++i) {
        EXPECT_LT(list[i]->LocalPosition().y, list[i - 1]->LocalPosition().y) << i;
    }
}

// The cases cover no list item, one and three. With four rows the single list item is both first
// and last, and first wins: it is an up item. With six rows the list is up, centre, down. The
// shadow is on for the first list item and then alternates, giving 1, 0, 1.
INSTANTIATE_TEST_SUITE_P(
    Rows, LeaderboardLayoutTest,
    ::testing::Values(LayoutCase{"One", 1, {"0-top-item"}, {}},
                      LayoutCase{"Four", 4, {"0-top-item", "1-top-item", "2-top-item", "3-up-item"}, {1.0f}},
                      LayoutCase{
                          "Six",
                          6,
                          {"0-top-item", "1-top-item", "2-top-item", "3-up-item", "4-center-item", "5-down-item"},
                          {1.0f, 0.0f, 1.0f}}),
    [](const ::testing::TestParamInfo<LayoutCase>& tested) { return std::string(tested.param.name); });

TEST_F(LeaderboardTest, ARefillReusesTheItemsAndShowsNothingOfTheLastBoard) {
    // The boards differ in everything that could be left behind: the row count, the name prefix
    // and the place change, 4 on the first board and 0 on the second.
    auto board = [](int count, int dynamic, const std::string& prefix) {
        std::vector<Row> rows;
        for (int i = 0; i < count; ++i) rows.push_back(MakeBoardRow(prefix + std::to_string(i), 100 - i, dynamic));
        return Board(rows);
    };
    LeaderboardLeagueTab& tab = MakeTab();
    manager_->LeaderboardLoaded(board(6, 4, "a"));
    tab.Init();
    // Keeps the objects themselves, because names alone cannot show reuse: a newly made item could
    // carry the same name. The comparison below goes by address.
    std::vector<const engine::GameObject*> first;
    for (auto* item : tab.TopItems()) first.push_back(&item->GetGameObject());
    for (auto* item : tab.CompositeItems()) first.push_back(&item->GetGameObject());
    ASSERT_EQ(first.size(), 6u);

    // Five rows: the old down item is not reused as a centre item.
    manager_->LeaderboardLoaded(board(5, 0, "b"));
    tab.Init();
    // Five rows leave two list items, so the centre item drops out and the last row, index 4,
    // becomes the down item. On the six-row board the down item had index 5, so its name must
    // change with its place.
    EXPECT_EQ(Names(tab),
              (std::vector<std::string>{"0-top-item", "1-top-item", "2-top-item", "3-up-item", "4-down-item"}));
    std::vector<const engine::GameObject*> second;
    for (auto* item : tab.TopItems()) second.push_back(&item->GetGameObject());
    for (auto* item : tab.CompositeItems()) second.push_back(&item->GetGameObject());
    ASSERT_EQ(second.size(), 5u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(second[i], first[i]) << "item " << i << " is reused";
    // The old object at index 5 now stands at index 4: items are reused by template, not by
    // position. The old index 4 was a centre item, which this board does not need.
    EXPECT_EQ(second[4], first[5]) << "the down item is reused as the down item";
    EXPECT_FALSE(first[4]->ActiveSelf()) << "the spare centre item is out of sight";
    std::vector<float> shadows;
    for (auto* item : tab.CompositeItems()) {
        EXPECT_TRUE(item->GetGameObject().ActiveSelf());
        // The first board gave each row a place change of 4, so its count was visible. A reused
        // item has to hide it again for a change of 0.
        EXPECT_EQ(FindUnder(item->GetGameObject(), "Dynamic/Count")->GetComponent<ui::Label>()->Alpha(), 0.0f)
            << "no place change on the new board";
        shadows.push_back(ShadowAlpha(*item));
    }
    // The reused down item was third in the list with its shadow on. It is now second, so its
    // shadow must be off; keeping the old state would give 1, 1.
    EXPECT_EQ(shadows, (std::vector<float>{1.0f, 0.0f}));
    EXPECT_EQ(Text(*tab.TopItems()[0], "Name"), "Player b0");
    // Numbers shown to the player start at 1, so the item at index 4 reads "5.".
    EXPECT_EQ(Text(*tab.CompositeItems()[1], "Number"), "5.");
    const std::vector<LeaderboardScrollCompositeItem*> list = tab.CompositeItems();
    EXPECT_LT(list[1]->LocalPosition().y, list[0]->LocalPosition().y) << "laid out again";
}

TEST_F(LeaderboardTest, RowsAreShownByPointsHighestFirstAndTheStoredRowsTakeTheirPlaces) {
    // The rows arrive as 50, 80, 70 and are shown as 80, 70, 50. That makes "a" third, "b" first
    // and "c" second, which read in stored order is 3, 1, 2.
    manager_->LeaderboardLoaded(Board({MakeBoardRow("a", 50), MakeBoardRow("b", 80), MakeBoardRow("c", 70)}));
    LeaderboardLeagueTab& tab = MakeTab();
    tab.Init();
    const std::vector<LeaderboardScrollTopItem*> top = tab.TopItems();
    ASSERT_EQ(top.size(), 3u);
    std::vector<std::string> shown;
    for (auto* item : top) shown.push_back(Text(*item, "Number") + " " + Text(*item, "Points"));
    EXPECT_EQ(shown, (std::vector<std::string>{"1. 80", "2. 70", "3. 50"}));
    std::vector<int> places;
    // The places are read from the manager's rows, not from the items. The stored list keeps the
    // order it arrived in, and only placeNumber tells the rank.
    for (const Row& row : LeaderboardManager::GetUsersBy(LeaderboardType::League)) places.push_back(row->placeNumber);
    EXPECT_EQ(places, (std::vector<int>{3, 1, 2})) << "in the board's own order";
    // The place widget of a top item takes the place's colour; the third has none configured.
    const auto* place = FindUnder(top[0]->GetGameObject(), "Place")->GetComponent<ui::Widget>();
    // Place 1 takes the colour at index 0. Place 3 asks for index 2, past the two configured
    // colours, and gets the transparent one.
    EXPECT_EQ(place->Color(), engine::Color(1, 0.84f, 0, 1));
    EXPECT_EQ(FindUnder(top[2]->GetGameObject(), "Place")->GetComponent<ui::Widget>()->Color(),
              engine::Color(0, 0, 0, 0));
}

// alpha is shared by the icon and the count, which appear and vanish together. toggled is the
// state of both toggles: on for a rise, off for a fall.
struct DynamicCase {
    const char* name;
    int dynamic;
    float alpha;
    std::string count;  // when shown
    bool toggled;
};

class LeaderboardDynamicTest : public LeaderboardTest, public ::testing::WithParamInterface<DynamicCase> {};

TEST_P(LeaderboardDynamicTest, APlaceChangeShowsItsSignAndDirectionOrHides) {
    // A single row always becomes a top item, so this checks the place change on the top template.
    manager_->LeaderboardLoaded(Board({MakeBoardRow("a", 10, GetParam().dynamic)}));
    LeaderboardLeagueTab& tab = MakeTab();
    tab.Init();
    ASSERT_EQ(tab.TopItems().size(), 1u);
    const engine::GameObject& item = tab.TopItems()[0]->GetGameObject();
    const auto* icon = FindUnder(item, "Dynamic/Icon");
    const auto* count = FindUnder(item, "Dynamic/Count");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(icon->GetComponent<ui::Sprite>()->Alpha(), GetParam().alpha);
    EXPECT_EQ(count->GetComponent<ui::Label>()->Alpha(), GetParam().alpha);
    // Text and toggles are compared only when they can be seen. For a change of 0 both parts are
    // at alpha 0, and the count and toggled values of that case are not used.
    if (GetParam().alpha > 0) {
        EXPECT_EQ(count->GetComponent<ui::Label>()->Text(), GetParam().count);
        EXPECT_EQ(icon->GetComponent<SpriteToggle>()->IsToggle(), GetParam().toggled);
        EXPECT_EQ(count->GetComponent<ColorToggle>()->IsToggle(), GetParam().toggled);
    }
}

// A rise needs its plus sign added, 3 becoming "+3", while a fall already carries its minus as
// "-2".
INSTANTIATE_TEST_SUITE_P(Changes, LeaderboardDynamicTest,
                         ::testing::Values(DynamicCase{"Up", 3, 1.0f, "+3", true},
                                           DynamicCase{"Down", -2, 1.0f, "-2", false},
                                           DynamicCase{"None", 0, 0.0f, "", false}),
                         [](const ::testing::TestParamInfo<DynamicCase>& tested) {
                             return std::string(tested.param.name);
                         });

struct RateCase {
    const char* name;
    int wins;
    int games;
    int rate;
};

// Derives straight from the gtest class: VictoryRate() is static and works on its two arguments,
// so neither a scene nor a manager is needed.
class LeaderboardRateTest : public ::testing::TestWithParam<RateCase> {};

TEST_P(LeaderboardRateTest, TheVictoryRateIsWholePercentRoundedHalfUp) {
    EXPECT_EQ(LeaderboardManager::VictoryRate(GetParam().wins, GetParam().games), GetParam().rate);
}

// 2 of 3 is 66.7 percent and gives 67, 1 of 3 is 33.3 and gives 33. 1 of 8 is exactly 12.5 and
// decides the rounding: half up gives 13, where cutting off or rounding half to even would give
// 12. No games must give 0 and not divide by zero.
INSTANTIATE_TEST_SUITE_P(Rates, LeaderboardRateTest,
                         ::testing::Values(RateCase{"TwoOfThree", 2, 3, 67}, RateCase{"OneOfThree", 1, 3, 33},
                                           RateCase{"OneOfEight", 1, 8, 13}, RateCase{"NoGames", 0, 0, 0},
                                           RateCase{"AllWon", 5, 5, 100}),
                         [](const ::testing::TestParamInfo<RateCase>& tested) {
                             return std::string(tested.param.name);
                         });

TEST_F(LeaderboardTest, AnItemShowsTheRowsTextsAndTakesOnlyItsOwnPicture) {
    // No battles and no wins, so the item's rate text has to cope with a division by zero games.
    manager_->LeaderboardLoaded(Board({MakeBoardRow("a", 10, 0, 0, 0)}));
    LeaderboardLeagueTab& tab = MakeTab();
    tab.Init();
    ASSERT_EQ(tab.TopItems().size(), 1u);
    LeaderboardScrollTopItem& item = *tab.TopItems()[0];
    EXPECT_EQ(Text(item, "Name"), "Player a");
    EXPECT_EQ(Text(item, "Country"), "Norway");
    // The row carries the country's name, and the flag sprite is named by its three-letter code,
    // so "Norway" has to become "NOR".
    EXPECT_EQ(FindUnder(item.GetGameObject(), "Flag")->GetComponent<ui::Sprite>()->SpriteName(), "NOR");
    EXPECT_EQ(Text(item, "Battles"), "Battles: 0");
    EXPECT_EQ(Text(item, "Victories"), "Victories: 0%") << "no battles, no rate";
    EXPECT_TRUE(item.IsWaitingForPicture());

    const auto* avatar = FindUnder(item.GetGameObject(), "Avatar")->GetComponent<ui::TextureWidget>();
    auto other = std::make_shared<const engine::Texture>(2, 2);
    // The event reaches every listener with the id of the player it belongs to, so the item has to
    // compare that id with its row's. A picture for "b" must change nothing here, and the item
    // must go on waiting.
    FacebookManager::OnUserPictureLoadSuccessful.Raise(std::string("b"), other);
    EXPECT_EQ(avatar->Picture(), nullptr) << "another player's picture";
    EXPECT_TRUE(item.IsWaitingForPicture());
    auto own = std::make_shared<const engine::Texture>(4, 4);
    FacebookManager::OnUserPictureLoadSuccessful.Raise(std::string("a"), own);
    // Compares the texture object, so the picture shown is the one raised for "a" and not the
    // earlier one for "b".
    EXPECT_EQ(avatar->Picture(), own);
    EXPECT_EQ(avatar->GetMaterial().name, "LeaderboardAvatar");
    EXPECT_FALSE(item.IsWaitingForPicture());
}

// The screen with a card, one league tab and its button.
class LeaderboardScreenTest : public LeaderboardTest {
protected:
    // Builds the children and the tab first and adds the panel control last, because its settings
    // point at all of them. The objects get short names, and Label() and Sprite() find them again
    // by those names.
    LeaderboardPanelControl& MakeScreen() {
        auto& root = engine::GameObject::Create("Leaderboard");
        root.AddComponent<ui::Panel>();
        auto label = [&root](const char* name) {
            return &engine::GameObject::Create(name, &root.GetTransform()).AddComponent<ui::Label>();
        };
        LeaderboardPanelControl::Settings settings;
        settings.hideAtStart = false;
        settings.nameTitle = label("Name");
        settings.points = label("Points");
        settings.countryTitle = label("Country");
        settings.bittleTitle = label("Battles");
        settings.victoryTitle = label("Victories");
        settings.bittleTitleKey = "MS_Leaderboard_battles";
        settings.victoryTitleKey = "MS_Leaderboard_victories";
        settings.countryFlag = &engine::GameObject::Create("Flag", &root.GetTransform()).AddComponent<ui::Sprite>();
        settings.heroAvatar = &engine::GameObject::Create("Hero", &root.GetTransform()).AddComponent<ui::Sprite>();
        // The tab is an object of its own and not a child of the screen's root. It is tied to the
        // screen only through the button, which pairs the league type with this tab.
        LeaderboardTab& tab = MakeTab();
        LeaderboardTabButton::Settings button;
        button.leaderboardType = LeaderboardType::League;
        button.tab = &tab;
        settings.tabsButtons.emplace_back(&engine::GameObject::Create("LeagueButton", &root.GetTransform())
                                               .AddComponent<LeaderboardTabButton>(button));
        // The button needs only the base type, so the tab is held as a LeaderboardTab above and
        // cast back here for Names(). The test asserts that the cast succeeded before it uses the
        // pointer.
        tab_ = dynamic_cast<LeaderboardLeagueTab*>(&tab);
        root_ = &root;
        return root.AddComponent<LeaderboardPanelControl>(settings);
    }
    // Works only after MakeScreen(), which sets root_, and only for names created there; neither
    // is checked.
    std::string Label(const char* name) const { return FindUnder(*root_, name)->GetComponent<ui::Label>()->Text(); }
    const ui::Sprite* Sprite(const char* name) const { return FindUnder(*root_, name)->GetComponent<ui::Sprite>(); }
    LeaderboardLeagueTab* tab_ = nullptr;
    engine::GameObject* root_ = nullptr;
};

TEST_F(LeaderboardScreenTest, WithNoBoardTheCardShowsThePlayerAndTheTabsStayEmpty) {
    auto& players = engine::GameObject::Create("Players").AddComponent<PlayersManager>();
    PlayersManager::InitializeByDefault();
    // Two wins and one loss give the card its 3 battles and, at 66.7 percent, its "67%".
    players.WinGame(GameModeEnum::Cooperative);
    players.WinGame(GameModeEnum::Cooperative);
    players.LoseGame(GameModeEnum::Cooperative);
    platform::SocialNetworkSdk::Account account;
    account.userId = "10203040";
    account.token = "token";
    // The country takes two replies: the profile only names location 55, and the reply for that id
    // holds the country. A loaded profile therefore does not yet mean a known country.
    account.graph["/v2.0/me"].resultDictionary = {
        {"id", "10203040"}, {"first_name", "Ann"}, {"last_name", "Lee"}, {"location", {{"id", "55"}}}};
    account.graph["/v2.0/55"].resultDictionary = {{"location", {{"city", "Oslo"}, {"country", "Norway"}}}};
    platform::SocialNetworkSdk::SetAccount(account);
    platform::SocialNetworkSdk::SetLoggedIn(true);
    engine::GameObject::Create("Facebook").AddComponent<FacebookManager>();
    ASSERT_TRUE(StepUntil([] { return FacebookManager::IsProfileLoaded(); }));

    LeaderboardPanelControl& screen = MakeScreen();
    // The profile is loaded at this point, but the country is still unknown. The card must show an
    // empty text and an invisible flag until it is.
    EXPECT_EQ(Label("Country"), "") << "no country yet";
    EXPECT_EQ(Sprite("Flag")->Alpha(), 0.0f);
    Step(2);
    screen.Show(LeaderboardType::League);
    // Waits for the manager to know the country. The two steps after it give the card time to take
    // it over before its texts are read.
    ASSERT_TRUE(StepUntil([] { return !FacebookManager::MyLocationCountry().empty(); }));
    Step(2);

    EXPECT_EQ(Label("Name"), "Ann Lee");
    EXPECT_EQ(Label("Battles"), "Battles: 3");
    EXPECT_EQ(Label("Victories"), "Victories: 67%");
    EXPECT_EQ(Label("Points"), "1000");
    EXPECT_EQ(Label("Country"), "Norway");
    const ui::Sprite* flag = Sprite("Flag");
    EXPECT_EQ(flag->SpriteName(), "NOR");
    EXPECT_EQ(flag->Alpha(), 1.0f);
    // Only checks that some avatar was chosen, so the test does not depend on which hero the
    // default player has.
    EXPECT_FALSE(Sprite("Hero")->SpriteName().empty());
    ASSERT_NE(tab_, nullptr);
    // The card is filled from the player's own data although no board was ever loaded, so the tab
    // has no items while the league is still the current type.
    EXPECT_TRUE(Names(*tab_).empty());
    EXPECT_EQ(screen.CurrentType(), LeaderboardType::League);
}

}  // namespace
}  // namespace tarnvale::test
