/*
 * Builds small scenes by hand for the shop's widgets and dialogs, then clicks, steps frames and
 * reads the results back from the labels and events. Each fixture creates the labels and buttons
 * first, hands them to the control in a Settings struct, and keeps pointers or a copy of that
 * struct so the test reaches the same widgets as the control. Events are recorded in local
 * counters or vectors, so the tests can check order as well as number. Time matters: several
 * controls bind their buttons or accept taps only after a frame or a fade has passed.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "levels/DialogInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/sound/SoundLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "presentation/AudioManager.h"
#include "profile/AtlasesManager.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"
#include "screens/shop/EconomicsButtonsConrol.h"
#include "screens/shop/FirstPanelButton.h"
#include "screens/shop/ShopBuyNotEnoughRuneControl.h"
#include "screens/shop/ShopCounter.h"
#include "screens/shop/ShopDoesntFreeSpaceControl.h"
#include "tests/support/SceneFixture.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {
namespace {

using engine::GameObject;

// ---- the shop's counters ----

struct CounterCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and hold
    // only letters, digits and underscores.
    const char* name;
    ShopCounter::CounterType type;
    int value;
    // The exact label text: the currency's icon tag, one space, then the amount with its thousands
    // parted by spaces.
    const char* shown;
};

// WithParamInterface adds GetParam() beside the scene fixture, which already brings the test base
// class and its own set-up.
class ShopCounterTextTest : public test::SceneFixture, public ::testing::WithParamInterface<CounterCase> {};

// No players object exists and no frame is stepped, so the text comes from UpdateCounterWithValue
// alone. The plus button is left unset too, so the counter has to work without one.
TEST_P(ShopCounterTextTest, ShowsTheIconAndTheGroupedAmount) {
    const CounterCase& c = GetParam();
    ShopCounter::Settings settings;
    settings.counterType = c.type;
    settings.counter = &GameObject::Create("Amount").AddComponent<ui::Label>();
    ShopCounter& counter = GameObject::Create("Counter").AddComponent<ShopCounter>(settings);
    counter.UpdateCounterWithValue(c.value);
    EXPECT_EQ(settings.counter.Get()->Text(), c.shown);
}

// The values sit at the edges of the formatting: -3 is raised to 0, 250 needs no separator, 1000
// is the smallest amount that gets one, and 1234567 gets two.
INSTANTIATE_TEST_SUITE_P(
    Amounts, ShopCounterTextTest,
    ::testing::Values(CounterCase{"GoldZero", ShopCounter::CounterType::Gold, 0, "(gold) 0"},
                      CounterCase{"GoldBelowZero", ShopCounter::CounterType::Gold, -3, "(gold) 0"},
                      CounterCase{"GoldThousand", ShopCounter::CounterType::Gold, 1000, "(gold) 1 000"},
                      CounterCase{"RuneSmall", ShopCounter::CounterType::Rune, 250, "(rune) 250"},
                      CounterCase{"RuneMillions", ShopCounter::CounterType::Rune, 1234567, "(rune) 1 234 567"}),
    [](const ::testing::TestParamInfo<CounterCase>& c) { return std::string(c.param.name); });

class ShopCounterTest : public test::SceneFixture {
protected:
    // The base set-up comes first, before any object is created. The starting balance of 1500 gold
    // is what a gold counter is later expected to show as "1 500". The closing Step() gives the
    // managers their first frame before a counter is made.
    void SetUp() override {
        SceneFixture::SetUp();
        PlayersManager::Settings players;
        players.initGoldCount = 1500;
        players.initRuneCount = 40;
        GameObject::Create("Players").AddComponent<PlayersManager>(players);
        GameObject::Create("Sound").AddComponent<sound::SoundLibrary>();
        menu_ = &GameObject::Create("Menu").AddComponent<MenuManager>();
        Step();
    }
    // Builds a counter with its label and plus button but steps no frame, so the caller can
    // subscribe or look before the counter's first frame. A second call would point label_ and
    // plus_ at the newer counter's widgets.
    ShopCounter& Counter(ShopCounter::CounterType type) {
        ShopCounter::Settings settings;
        settings.counterType = type;
        label_ = &GameObject::Create("Amount").AddComponent<ui::Label>();
        // A marker text: a counter that writes nothing leaves "before" in place, which an empty
        // label could not tell apart from one that had been cleared.
        label_->SetText("before");
        settings.counter = label_;
        GameObject& plus = GameObject::Create("Plus");
        plus.AddComponent<ui::Widget>();
        plus_ = &plus.AddComponent<ui::Button>();
        settings.addButton = plus_;
        return GameObject::Create("Counter").AddComponent<ShopCounter>(settings);
    }
    // Needs Counter() to have run, since label_ is null until then.
    const std::string& Shown() const { return label_->Text(); }
    MenuManager* menu_ = nullptr;
    ui::Label* label_ = nullptr;
    ui::Button* plus_ = nullptr;
};

TEST_F(ShopCounterTest, ItsFirstFrameShowsTheBalanceAndThePlusButtonOpensOnlyItsStore) {
    ShopCounter& gold = Counter(ShopCounter::CounterType::Gold);
    ui::Button& plus = *plus_;
    int strays = 0;
    // Subscribed before the counter's first frame on purpose. The count must still be 0 after the
    // click, so the counter has to replace the button's listeners and not just add its own.
    auto stray = plus.OnClick().Subscribe([&strays] { ++strays; });
    std::vector<StoreType> opened;
    auto store = MenuManager::NeedShowStore.Subscribe([&opened](StoreType type) { opened.push_back(type); });
    // The counter reads the balance and takes over the plus button in this frame; without it the
    // label would still say "before".
    Step();
    EXPECT_EQ(Shown(), "(gold) 1 500");
    plus.Click();
    EXPECT_EQ(strays, 0) << "the plus button's list is its own";
    EXPECT_EQ(opened, std::vector<StoreType>{StoreType::Gold});
    EXPECT_TRUE(AudioManager::IsPlaying(AudioManager::GetGuiSoundName(GuiSounds::Click)));
    // -1 stands for no given total, so the counter goes back to the player's balance of 1500. The
    // 20 below is shown as it is, although the balance has not changed.
    gold.UpdateCounter(-1);
    EXPECT_EQ(Shown(), "(gold) 1 500");
    gold.UpdateCounter(20);
    EXPECT_EQ(Shown(), "(gold) 20") << "a given total is shown";
}

TEST_F(ShopCounterTest, ACounterOfNoKnownCurrencyLeavesItsLabelAndOpensNothing) {
    // 7 matches no currency the counter handles. The first frame, the direct update and the store
    // request must each do nothing for it, so the marker text survives all three.
    ShopCounter& odd = Counter(static_cast<ShopCounter::CounterType>(7));
    std::vector<StoreType> opened;
    auto store = MenuManager::NeedShowStore.Subscribe([&opened](StoreType type) { opened.push_back(type); });
    Step();
    odd.UpdateCounterWithValue(30);
    odd.OpenExchangeStore();
    EXPECT_EQ(Shown(), "before");
    EXPECT_TRUE(opened.empty());
}

// ---- the map's currency buttons ----

class EconomicsButtonsTest : public test::SceneFixture {
protected:
    // Keeps a copy of the settings so the tests can reach the labels and buttons. It steps no
    // frame, because one test needs to click before the buttons are bound.
    EconomicsButtonsConrol& Make() {
        EconomicsButtonsConrol::Settings settings;
        settings.goldLbl = &GameObject::Create("Gold").AddComponent<ui::Label>();
        settings.runeLbl = &GameObject::Create("Rune").AddComponent<ui::Label>();
        settings.goldBtn = &GameObject::Create("GoldButton").AddComponent<ui::Button>();
        settings.runeBtn = &GameObject::Create("RuneButton").AddComponent<ui::Button>();
        settings_ = settings;
        return GameObject::Create("Economics").AddComponent<EconomicsButtonsConrol>(settings);
    }
    EconomicsButtonsConrol::Settings settings_;
};

// Both updates are made without a frame having passed. Unlike the shop's counters, 1500 becomes
// plain "1 500" with no icon tag in front.
TEST_F(EconomicsButtonsTest, AmountsHaveNoIconAndNothingBelowOneShowsZero) {
    EconomicsButtonsConrol& buttons = Make();
    buttons.UpdateGold(-5);
    buttons.UpdateRune(0);
    EXPECT_EQ(settings_.goldLbl.Get()->Text(), "0");
    EXPECT_EQ(settings_.runeLbl.Get()->Text(), "0");
    buttons.UpdateGold(1500);
    buttons.UpdateRune(1);
    EXPECT_EQ(settings_.goldLbl.Get()->Text(), "1 500");
    EXPECT_EQ(settings_.runeLbl.Get()->Text(), "1");
}

TEST_F(EconomicsButtonsTest, EachButtonRaisesItsOwnEventFromTheFirstFrame) {
    EconomicsButtonsConrol& buttons = Make();
    std::vector<std::string> clicks;
    auto gold = buttons.OnClickGold.Subscribe([&clicks] { clicks.push_back("gold"); });
    auto rune = buttons.OnClickRune.Subscribe([&clicks] { clicks.push_back("rune"); });
    // A click before the first frame is lost and not held back: the list compared at the end has
    // just the two later clicks.
    settings_.goldBtn.Get()->Click();
    EXPECT_TRUE(clicks.empty()) << "bound on the first frame";
    Step();
    // Rune is clicked before gold, so the recorded order shows that each button raises its own
    // event and that the two are not swapped.
    settings_.runeBtn.Get()->Click();
    settings_.goldBtn.Get()->Click();
    EXPECT_EQ(clicks, (std::vector<std::string>{"rune", "gold"}));
}

// ---- the not-enough-runes dialog ----

class NotEnoughRuneDialogTest : public test::SceneFixture {
protected:
    // The panel starts at alpha 0 so there is a fade-in to wait for. The dialog control goes on
    // last, on the same object as the panel, once the widgets its settings point to exist.
    void SetUp() override {
        SceneFixture::SetUp();
        GameObject& window = GameObject::Create("NotEnoughRune");
        ui::Panel::Settings hidden;
        hidden.alpha = 0;
        window.AddComponent<ui::Panel>(hidden);
        ShopBuyNotEnoughRuneControl::Settings settings;
        settings.windowType = DialogWindowType::ShopNotEnoughRune;
        settings.inputLimit = &GameObject::Create("InputLimit", &window.GetTransform()).AddComponent<ui::Widget>();
        settings.message = &GameObject::Create("Message", &window.GetTransform()).AddComponent<ui::Label>();
        settings.okButton = &Button(window, "Ok");
        settings.cancelBtn = &Button(window, "Cancel");
        dialog_ = &window.AddComponent<ShopBuyNotEnoughRuneControl>(settings);
        settings_ = settings;
    }
    // Static, with the window passed in, because it runs before dialog_ is set.
    static ui::Button& Button(GameObject& window, const char* name) {
        GameObject& object = GameObject::Create(name, &window.GetTransform());
        ui::Widget::Settings widget;
        widget.collider = true;
        object.AddComponent<ui::Widget>(widget);
        return object.AddComponent<ui::Button>();
    }
    // Init sets the text and both callbacks before Show starts the fade. The callbacks hold the
    // journal by reference, so it must outlive every later click and frame. "ok" comes from the
    // request's own callback, "hidden" from the one given to Init.
    void Open(std::vector<std::string>& journal) {
        DialogInfo info;
        info.sample.description = "Not enough runes to bring the hero back";
        info.okCallback = [&journal] { journal.push_back("ok"); };
        dialog_->Init(info, [&journal] { journal.push_back("hidden"); });
        dialog_->Show(0);
    }
    ShopBuyNotEnoughRuneControl* dialog_ = nullptr;
    ShopBuyNotEnoughRuneControl::Settings settings_;
};

TEST_F(NotEnoughRuneDialogTest, TapsAreIgnoredUntilTheFadeInEndsThenOkRunsTheCallbackBeforeHiding) {
    std::vector<std::string> journal;
    Open(journal);
    EXPECT_EQ(settings_.message.Get()->Text(), "Not enough runes to bring the hero back");
    // Clicked at the very start and again halfway through the fade, so the lock is tested at two
    // moments and not just on the opening frame.
    settings_.okButton.Get()->Click();
    settings_.cancelBtn.Get()->Click();
    RunFor(DialogWindow::kFadeSeconds / 2);
    settings_.okButton.Get()->Click();
    EXPECT_TRUE(journal.empty()) << "nothing is taken while the dialog fades in";
    EXPECT_FALSE(dialog_->IsCancelEnabled());
    // One and a half fade lengths have now passed since opening, so the fade-in is over and both
    // buttons must have been unlocked.
    RunFor(DialogWindow::kFadeSeconds);
    ASSERT_TRUE(dialog_->IsOkEnabled());
    ASSERT_TRUE(dialog_->IsCancelEnabled());
    settings_.okButton.Get()->Click();
    // No frame has run since the click, so the callback fires at once, while "hidden" has to wait
    // for the fade-out.
    EXPECT_EQ(journal, std::vector<std::string>{"ok"});
    // Twice the fade length leaves room for the whole fade-out, after which the dialog's object is
    // switched off.
    RunFor(DialogWindow::kFadeSeconds * 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"ok", "hidden"}));
    EXPECT_FALSE(dialog_->GetGameObject().ActiveSelf());
}

TEST_F(NotEnoughRuneDialogTest, CancelHidesWithoutTheCallbackAndAFreshRequestStartsLockedAgain) {
    std::vector<std::string> journal;
    Open(journal);
    RunFor(DialogWindow::kFadeSeconds * 2);
    settings_.cancelBtn.Get()->Click();
    RunFor(DialogWindow::kFadeSeconds * 2);
    EXPECT_EQ(journal, std::vector<std::string>{"hidden"});
    journal.clear();
    // The same dialog object is opened again. Its buttons were unlocked when the first request
    // ended, so the new request has to lock them again itself.
    Open(journal);
    EXPECT_FALSE(dialog_->IsCancelEnabled());
    settings_.cancelBtn.Get()->Click();
    RunFor(DialogWindow::kFadeSeconds / 2);
    EXPECT_TRUE(journal.empty());
}

// ---- the two widgets no screen uses yet ----

class ShopNoticeTest : public test::SceneFixture, public ::testing::WithParamInterface<bool> {};

// Runs once per wording. The panel sits on the parent and the control on a child, so Root() has to
// find the panel further up. No frame is stepped, so the control must work straight after Show().
TEST_P(ShopNoticeTest, ShowsTheWordingForOneOrAllAndItsButtonHidesItAndTells) {
    const bool forOne = GetParam();
    GameObject& notice = GameObject::Create("Notice");
    ui::Panel& panel = notice.AddComponent<ui::Panel>();
    ShopDoesntFreeSpaceControl::Settings settings;
    settings.forOneTitle = &GameObject::Create("One", &notice.GetTransform()).AddComponent<ui::Label>();
    settings.forAllTitle = &GameObject::Create("All", &notice.GetTransform()).AddComponent<ui::Label>();
    settings.listener = &GameObject::Create("Button", &notice.GetTransform()).AddComponent<ui::Button>();
    int strays = 0;
    // Added before the control exists, and it must stay silent: the control takes the button's
    // click list for itself.
    auto stray = settings.listener.Get()->OnClick().Subscribe([&strays] { ++strays; });
    auto& control =
        GameObject::Create("Control", &notice.GetTransform()).AddComponent<ShopDoesntFreeSpaceControl>(settings);
    int clicks = 0;
    auto told = control.OnClick.Subscribe([&clicks] { ++clicks; });
    control.Show(forOne);
    // Both titles stay in the scene and are chosen by alpha. For one item, "One" is at 1 and "All"
    // at 0; for all items it is the other way round.
    EXPECT_FLOAT_EQ(settings.forOneTitle.Get()->Alpha(), forOne ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(settings.forAllTitle.Get()->Alpha(), forOne ? 0.0f : 1.0f);
    EXPECT_EQ(control.Root(), &panel);
    EXPECT_TRUE(control.IsShow());
    settings.listener.Get()->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(strays, 0) << "its button does this one thing";
    // IsShow() follows the panel's alpha, so hiding the panel from outside is noticed without
    // telling the control.
    panel.SetAlpha(0);
    EXPECT_FALSE(control.IsShow());
}

INSTANTIATE_TEST_SUITE_P(Wordings, ShopNoticeTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& c) { return c.param ? "ForOne" : "ForAll"; });

class FirstPanelButtonTest : public test::SceneFixture {
protected:
    // Fills the catalogue with Fox at place 0 and Crow at place 1. The tests below depend on this
    // order.
    void SetUp() override {
        SceneFixture::SetUp();
        SelectHeroManager::Settings heroes;
        // std::pair turns both names into const char*, so the two pairs share one type, which the
        // braced list of the loop needs.
        for (const auto& [type, name] : {std::pair{HeroType::Fox, "Fox"}, std::pair{HeroType::Crow, "Crow"}}) {
            SelectHeroManager::HeroInfoContainer entry;
            entry.heroType = type;
            entry.heroName = name;
            heroes.heroes.push_back(entry);
        }
        GameObject::Create("Heroes").AddComponent<SelectHeroManager>(heroes);
    }
    FirstPanelButton& Make(int heroNumber) {
        FirstPanelButton::Settings settings;
        settings.iconSprt = &GameObject::Create("Icon").AddComponent<ui::Sprite>();
        settings.nameLbl = &GameObject::Create("Name").AddComponent<ui::Label>();
        settings.heroNumber = heroNumber;
        settings_ = settings;
        return GameObject::Create("HeroButton").AddComponent<FirstPanelButton>(settings);
    }
    FirstPanelButton::Settings settings_;
};

// Place 1 counts from zero, so it is the second hero, Crow. The name, icon and hero info are read
// after a frame has passed.
TEST_F(FirstPanelButtonTest, ShowsTheHeroOfItsPlaceInTheCatalogueAndTellsItsClick) {
    FirstPanelButton& button = Make(1);
    Step();
    EXPECT_EQ(settings_.nameLbl.Get()->Text(), "Crow");
    EXPECT_EQ(settings_.iconSprt.Get()->SpriteName(), AtlasesManager::GetHeroIconNameBy(HeroType::Crow));
    ASSERT_NE(button.HeroInfo(), nullptr);
    EXPECT_EQ(button.HeroInfo()->Type(), HeroType::Crow);
    // The event passes the button itself, so comparing addresses shows that a listener can tell
    // which button was clicked.
    FirstPanelButton* clicked = nullptr;
    auto told = button.OnClickEvent.Subscribe([&clicked](FirstPanelButton& b) { clicked = &b; });
    button.OnClick();
    EXPECT_EQ(clicked, &button);
}

// Only places 0 and 1 exist. Place 5 must give a null hero and an empty name, so users of
// HeroInfo() have to check for null.
TEST_F(FirstPanelButtonTest, APlaceOutsideTheCatalogueShowsNothing) {
    FirstPanelButton& button = Make(5);
    Step();
    EXPECT_EQ(button.HeroInfo(), nullptr);
    EXPECT_EQ(settings_.nameLbl.Get()->Text(), "");
}

}  // namespace
}  // namespace tarnvale
