/*
 * Pins the trouble panel: how it pairs buttons with ids, what its message says and what a press
 * does. The first fixture raises the server's event directly, so the path runs from the manager
 * through the trouble to the message. The online fixture adds the other half: a press only sends a
 * request, and the trouble, the ability, the store price and the message change when an
 * activateTrouble comes in.
 */
#include "online/UseProblemPanel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/TimerManager.h"
#include "items/StoreTroublePrice.h"
#include "net/RequestManager.h"
#include "online/HeroTroubles.h"
#include "online/MultiplayerAbilityRabies.h"
#include "online/MultiplayerModeManager.h"
#include "online/TroublesManager.h"
#include "online/WaveTroubles.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Panel.h"
#include "tests/net/OnlineFixture.h"
#include "tests/online/TroubleTestSupport.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

// The trouble panel over the scene's troubles manager, with `buttons`
// captioned buttons and `ids` trouble ids.
struct PanelParts {
    // None of these own anything; the components belong to their game objects. The caption at an
    // index sits on the button at the same index.
    UseProblemPanel* panel = nullptr;
    std::vector<ui::Button*> buttons;
    std::vector<ui::Label*> captions;
};

// The two counts are independent, so that a test can make them disagree. The settings must be
// complete before the panel is added, since AddComponent is handed them.
PanelParts MakeTroublePanel(int buttons, const std::vector<std::string>& ids) {
    PanelParts parts;
    engine::GameObject& object = engine::GameObject::Create("UseProblemPanel");
    object.AddComponent<ui::Panel>();
    UseProblemPanel::Settings settings;
    settings.message = &engine::GameObject::Create("Message", &object.GetTransform()).AddComponent<ui::Label>();
    for (int i = 0; i < buttons; ++i) {
        engine::GameObject& button = engine::GameObject::Create("Button" + std::to_string(i), &object.GetTransform());
        parts.buttons.push_back(&button.AddComponent<ui::Button>());
        parts.captions.push_back(
            &engine::GameObject::Create("Caption", &button.GetTransform()).AddComponent<ui::Label>());
        settings.problemButtons.emplace_back(parts.buttons.back());
    }
    settings.problemIds = ids;
    parts.panel = &object.AddComponent<UseProblemPanel>(settings);
    return parts;
}

// Only "fog" and "horde" have a trouble in the fixture; the other ids are there to fill the eight
// buttons.
const std::vector<std::string> kPanelIds{"fog", "horde", "t3", "t4", "t5", "t6", "t7", "t8"};

class UseProblemPanelTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject::Create("Timers").AddComponent<TimerManager>();
        troubles_ = &engine::GameObject::Create("Troubles");
        troubles_->AddComponent<TroublesManager>();
        troubles_->AddComponent<HeroDamageTrouble>(HeroDamage("fog", 2, 1.0f, 0.25f));
        troubles_->AddComponent<WaveHealthTrouble>(WaveHealth("horde", 3, 1.0f, 0.25f));
    }
    static void Arrives(const std::string& id) { (void)RequestManager::OnActivateTrouble.Raise(id); }

    engine::GameObject* troubles_ = nullptr;
};

TEST_F(UseProblemPanelTest, TheMessageFollowsTheTroublesOnThisSideAlsoWhileHidden) {
    PanelParts parts = MakeTroublePanel(8, kPanelIds);
    RunFor(0.2f);
    ASSERT_FALSE(parts.panel->IsVisible()) << "it starts hidden";

    Arrives("fog");
    EXPECT_EQ(parts.panel->MessageText(), "fog activated");
    Arrives("horde");
    EXPECT_EQ(parts.panel->MessageText(), "horde activated");
    Arrives("fog");  // still running: refused, the message stays
    EXPECT_EQ(parts.panel->MessageText(), "horde activated");
    // Fog's activity and horde's recharge both end within this span, yet only fog's end reaches
    // the message. Horde is then ready for its second use of three.
    RunFor(1.2f);
    EXPECT_EQ(parts.panel->MessageText(), "fog finished") << "a wave trouble's recharge never reads as finished";
    Arrives("horde");
    EXPECT_EQ(parts.panel->MessageText(), "horde activated");
}

TEST_F(UseProblemPanelTest, EachShowCaptionsTheButtonsWithTheirIdsAndBindsEachOnce) {
    PanelParts parts = MakeTroublePanel(8, kPanelIds);
    int extra = 0;
    // The handle stays alive to the end of the test, so the handler can only be gone because Show
    // cleared the button's list.
    auto stale = parts.buttons[0]->OnClick().Subscribe([&] { ++extra; });
    parts.panel->Show();
    parts.panel->Show();
    for (std::size_t i = 0; i < parts.captions.size(); ++i) EXPECT_EQ(parts.captions[i]->Text(), kPanelIds[i]);
    // Show clears and binds anew each time, so a second Show leaves one handler and a press
    // doesn't send twice.
    for (ui::Button* button : parts.buttons) EXPECT_EQ(button->OnClick().SubscriberCount(), 1);
    parts.buttons[0]->Click();
    EXPECT_EQ(extra, 0) << "the button's old handlers are cleared";
    EXPECT_FALSE(LogCapture().Contains("UseProblemPanel"));
}

TEST_F(UseProblemPanelTest, FewerButtonsOrIdsThanEightBindWhatBothHoldAndAreLogged) {
    PanelParts parts = MakeTroublePanel(3, {"fog", "horde"});
    parts.panel->Show();
    // The second Show is there for the count below, which must stay at one log line.
    parts.panel->Show();
    EXPECT_EQ(parts.captions[0]->Text(), "fog");
    EXPECT_EQ(parts.captions[1]->Text(), "horde");
    // Only pairs are bound: with three buttons and two ids the third button keeps its empty
    // caption and gets no handler.
    EXPECT_EQ(parts.captions[2]->Text(), "");
    EXPECT_EQ(parts.buttons[2]->OnClick().SubscriberCount(), 0);
    parts.buttons[2]->Click();  // nothing to send, nothing breaks
    int logged = 0;
    for (const engine::CaptureLogSink::Line& line : LogCapture().Lines()) {
        if (line.text.find("3 buttons and 2 ids") != std::string::npos) ++logged;
    }
    EXPECT_EQ(logged, 1) << "once, not at every show";
}

TEST_F(UseProblemPanelTest, ShowTriggerTogglesThePanel) {
    PanelParts parts = MakeTroublePanel(8, kPanelIds);
    RunFor(0.2f);
    parts.panel->ShowTrigger();
    // The toggle gets a moment to take effect before the panel's state is read.
    RunFor(0.2f);
    EXPECT_TRUE(parts.panel->IsShow());
    parts.panel->ShowTrigger();
    RunFor(0.2f);
    EXPECT_FALSE(parts.panel->IsVisible());
}

// Against the loopback game server as matchmaker and opponent.
class TroublesOnlineTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        engine::GameObject::Create("Timers").AddComponent<TimerManager>();
        StartOnline();
        // Requests need an open connection, so the test body must not begin before it is up.
        ASSERT_TRUE(StepUntilOpen());
    }
};

TEST_F(TroublesOnlineTest, EachPressSendsItsIdAndAnArrivingIdRunsTheTroubleAndTheAbilityOfThatId) {
    MultiplayerAbilityRabies::Settings rabies;
    // The ability, the trouble and the store's troubleId all carry this one id, which is how a
    // single arriving message reaches all three.
    rabies.id = "mp_rabies";
    auto& ability = engine::GameObject::Create("Rabies").AddComponent<MultiplayerAbilityRabies>(rabies);
    MultiplayerModeManager::Settings mode;
    mode.abilities = {engine::Ref<MultiplayerAbilityBase>(&ability)};
    engine::GameObject::Create("Mode").AddComponent<MultiplayerModeManager>(mode);
    engine::GameObject& troubles = engine::GameObject::Create("Troubles");
    troubles.AddComponent<TroublesManager>();
    HeroDamageTrouble& trouble = troubles.AddComponent<HeroDamageTrouble>(HeroDamage("mp_rabies", 3, 5.0f, 0.25f));
    StoreTroublePrice::Settings price;
    price.id = "rabies_price";
    price.troubleId = "mp_rabies";
    // Starts at 10 gold and rises by 5 a use: 10 + 0 * 5 = 10 before the trouble has run, 10 + 1 *
    // 5 = 15 after.
    price.priceIncrements = {PriceIncrement{PriceTypeEnum::Gold, 10.0f, 5.0f}};
    StoreTroublePrice& store = engine::GameObject::Create("Store").AddComponent<StoreTroublePrice>(price);
    PanelParts parts = MakeTroublePanel(8, {"mp_rabies", "horde", "t3", "t4", "t5", "t6", "t7", "t8"});
    parts.panel->Show();
    parts.panel->Show();
    Step();
    EXPECT_EQ(store.GoldPriceBuyAmount(), 10.0f);

    // No "horde" trouble exists in this scene, yet the press is sent: the panel passes the id on
    // without looking it up.
    parts.buttons[1]->Click();
    parts.buttons[1]->Click();  // twice: two requests, whatever the opponent's side makes of them
    parts.buttons[0]->Click();
    // Waits for three frames more than are sent so far, one for each click.
    ASSERT_TRUE(StepUntilSent(SentEvents().size() + 3));
    std::vector<std::string> sent;
    // The frames keep the order of the presses, which the comparison below relies on.
    for (const Json& frame : Sent("tryActivateTrouble")) sent.push_back(frame["record"].value("troubleId", ""));
    EXPECT_EQ(sent, (std::vector<std::string>{"horde", "horde", "mp_rabies"}));
    EXPECT_EQ(trouble.UseCount(), 0) << "a press sends; it uses nothing here";

    ASSERT_TRUE(Deliver("activateTrouble", "InProtoActivateTrouble", {{"troubleId", "mp_rabies"}}));
    EXPECT_EQ(trouble.UseCount(), 1);
    EXPECT_TRUE(trouble.IsActive());
    // The mode holds one ability and its id matches, hence the count of 1.
    EXPECT_TRUE(LogCapture().Contains("the opponent's trouble mp_rabies ran 1 abilities here"));
    EXPECT_EQ(parts.panel->MessageText(), "mp_rabies activated");
    EXPECT_EQ(store.GoldPriceBuyAmount(), 15.0f) << "the store prices the trouble by its uses";
}

}  // namespace
}  // namespace tarnvale::test
