/*
 * Checks the screens around the start of an online game: the countdown panel with its cancel
 * message, the popup for a server that cannot be used, and the panel that asks the player to
 * accept a game's terms. When its countdown ends, the first panel reports ready with the game id
 * and waits for the server's start. A missing server, a missing id, a cancel or a late start shows
 * the cancel message instead, with one of two texts. What a test sets up before the panel is made,
 * such as the connection, the id or the time limit, decides which way it goes.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/GameManager.h"
#include "foundation/flow/TimerManager.h"
#include "net/RequestManager.h"
#include "online/AutoStartPanelControl.h"
#include "online/CancelGameControl.h"
#include "online/ReadyToGamePanelControl.h"
#include "online/ServerDoesntAvaliableControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Settings.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "tests/net/OnlineFixture.h"

namespace tarnvale::test {
namespace {

using RM = RequestManager;

// The auto-start panel and the cancel message of an online scene, against
// the loopback game server when a test connects.
class GameStartScreensTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        engine::GameObject& game = engine::GameObject::Create("Game");
        game.AddComponent<GameManager>();
        game.AddComponent<TimerManager>();
    }

    // Kept out of SetUp, so that a test which does not call it runs with no server at all.
    void Connect() {
        StartOnline();
        ASSERT_TRUE(StepUntilOpen());
    }

    // The scene's two screens; the panel's countdown starts with its first frame.
    void MakeScreens(float delay) {
        engine::GameObject& cancelObject = engine::GameObject::Create("Cancel");
        cancelObject.AddComponent<ui::Panel>();
        message = &engine::GameObject::Create("Message", &cancelObject.GetTransform()).AddComponent<ui::Label>();
        CancelGameControl::Settings cancelSettings;
        // The keys are plain words that the label shows unchanged, so a test can tell the two
        // reasons apart by reading the message.
        cancelSettings.networkIsntAvaliableKey = "network down";
        cancelSettings.opponentCancelGameKey = "opponent left";
        cancelSettings.message = message;
        cancel = &cancelObject.AddComponent<CancelGameControl>(cancelSettings);
        // Hidden from the start, because CancelShown reads the object's active flag and must be
        // false until the panel shows the message.
        cancel->Hide();

        engine::GameObject& panelObject = engine::GameObject::Create("AutoStart");
        panelObject.AddComponent<ui::Panel>();
        counter = &engine::GameObject::Create("Counter", &panelObject.GetTransform()).AddComponent<ui::Label>();
        AutoStartPanelControl::Settings settings;
        settings.cancelGameControl = cancel;
        settings.counter = counter;
        settings.delay = delay;
        settings.waitTiltKey = "MP_AutoStart_wait";
        panel = &panelObject.AddComponent<AutoStartPanelControl>(settings);
    }

    // Each text the counter shows, in order, over `frames` frames.
    std::vector<std::string> CounterTexts(int frames) {
        // Texts that repeat from frame to frame are stored once and an empty counter is skipped,
        // so a 3 shown for many frames gives one entry. A text that came back after another would
        // be listed again.
        std::vector<std::string> texts;
        for (int i = 0; i < frames; ++i) {
            Step();
            const std::string& shown = counter->Text();
            if (!shown.empty() && (texts.empty() || texts.back() != shown)) texts.push_back(shown);
        }
        return texts;
    }

    bool CancelShown() const { return cancel->GetGameObject().ActiveSelf(); }

    ui::Label* message = nullptr;
    ui::Label* counter = nullptr;
    CancelGameControl* cancel = nullptr;
    AutoStartPanelControl* panel = nullptr;
};

TEST_F(GameStartScreensTest, ACountdownOfTwoAndAHalfShowsThreeTwoOneThenTheWaitAndWithoutAServerClearsTheId) {
    MakeScreens(2.5f);
    // The count is rounded up: 2.5 shows as 3 until 2 seconds are left, then 2, then 1, and last
    // the waiting text. The 200 frames must cover the whole countdown, or the fourth text is
    // missing.
    const std::vector<std::string> texts = CounterTexts(200);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0], "3");
    EXPECT_EQ(texts[1], "2");
    EXPECT_EQ(texts[2], "1");
    EXPECT_NE(texts[3], "1");
    EXPECT_FALSE(RM::GameId().has_value());
    EXPECT_TRUE(CancelShown());
    EXPECT_EQ(message->Text(), "network down");
    // Without a connection a request would wait in this queue and not reach the server, so this is
    // where a wrongly made ready message would be found.
    for (const EmitItem& item : RM::PendingRequests()) EXPECT_NE(item.EmiteName(), "readyToStartGame");
}

TEST_F(GameStartScreensTest, ACancelDuringTheCountdownShowsTheMessageAtOnceAndStopsTheTimer) {
    MakeScreens(3.0f);
    RunFor(1.0f);
    // Raised directly on the client, so the test needs no server.
    RM::OnCancelGame.Raise();
    EXPECT_TRUE(CancelShown());
    EXPECT_EQ(message->Text(), "opponent left");
    const std::string shown = counter->Text();
    // Well past the 2 seconds that were left. A countdown still running would change the counter
    // and replace the message with the one for the network.
    RunFor(5.0f);
    EXPECT_EQ(counter->Text(), shown) << "the time-out never comes";
    EXPECT_EQ(message->Text(), "opponent left");
}

TEST_F(GameStartScreensTest, ACountdownOfZeroIsLoggedAndEndsAtOnce) {
    MakeScreens(0.0f);
    // One frame is enough: a countdown of 0 is over in the panel's first frame.
    Step();
    EXPECT_TRUE(LogCapture().Contains("countdown of"));
    EXPECT_TRUE(CancelShown()) << "no server here: the network message at once";
}

TEST_F(GameStartScreensTest, ReadyGoesWithTheGameIdAndTwoStartsStartOnceAndHideThePanel) {
    Connect();
    // The id has to arrive before the countdown ends, since a panel without one cancels at that
    // point and sends nothing.
    ASSERT_TRUE(Deliver("runMultiplayerGame", "InProtoRunMultiplayerGame", {{"gameId", 41}}));
    int started = 0;
    auto counting = GameManager::OnStartGame.Subscribe([&] { ++started; });
    MakeScreens(1.0f);
    ASSERT_TRUE(StepUntil([&] { return !Sent("readyToStartGame").empty(); }));
    // Compares the whole record, so the id must be its only field.
    EXPECT_EQ(Sent("readyToStartGame")[0]["record"], (Json{{"gameId", 41}}));
    EXPECT_TRUE(panel->IsWaitingForServer());
    ASSERT_TRUE(Deliver("startGame", "InProtoStartGame", Json::object()));
    // The server repeats the start. The game must start only for the first one, which the count of
    // 1 confirms.
    ASSERT_TRUE(Deliver("startGame", "InProtoStartGame", Json::object()));
    EXPECT_EQ(started, 1);
    // Gives the panel time to finish hiding before its state is read.
    RunFor(0.5f);
    EXPECT_EQ(panel->State(), PanelControl::VisualState::Hide);
    EXPECT_FALSE(CancelShown());
    int cancels = 0;
    // The test listens for the cancel itself, so it knows that the message has arrived before it
    // looks at the screen. Without this the last check could pass simply because the cancel was
    // still on its way.
    auto cancelled = RM::OnCancelGame.Subscribe([&] { ++cancels; });
    ASSERT_TRUE(ServerSendsBare("cancelCurrentGame"));
    ASSERT_TRUE(StepUntil([&] { return cancels == 1; }));
    EXPECT_FALSE(CancelShown()) << "a cancel after the start has no effect here";
}

TEST_F(GameStartScreensTest, NoGameIdAtTheTimeOutCancels) {
    Connect();
    MakeScreens(1.0f);
    // The countdown takes 1.0 of these 1.5 seconds. The server is connected but has given no game
    // id, and this shows the opponent's message, not the network one.
    RunFor(1.5f);
    EXPECT_TRUE(CancelShown());
    EXPECT_EQ(message->Text(), "opponent left");
    EXPECT_TRUE(Sent("readyToStartGame").empty());
}

TEST_F(GameStartScreensTest, NoStartWithinTheTimeOutEndsAsAnUnreachableServer) {
    // Set before the panel is made. The limit runs from the ready message, so the 2.5 seconds
    // waited after that message go past it.
    engine::Settings::Override(AutoStartPanelControl::kStartGameTimeoutSetting, 2.0);
    Connect();
    ASSERT_TRUE(Deliver("runMultiplayerGame", "InProtoRunMultiplayerGame", {{"gameId", 42}}));
    MakeScreens(1.0f);
    ASSERT_TRUE(StepUntil([&] { return !Sent("readyToStartGame").empty(); }));
    EXPECT_FALSE(CancelShown());
    RunFor(2.5f);
    EXPECT_TRUE(CancelShown());
    EXPECT_EQ(message->Text(), "network down");
    // Giving up also drops the game id, just as the countdown without a server ends with none.
    EXPECT_FALSE(RM::GameId().has_value());
    EXPECT_FALSE(panel->IsWaitingForServer());
}

// The menu's popup, its bars by the host list: one without this version asks for a newer client.
class ServerDoesntAvaliableControlTest : public OnlineFixture {
protected:
    ServerDoesntAvaliableControl& MakePopup() {
        engine::GameObject& popup = engine::GameObject::Create("ServerDoesntAvaliable");
        // The popup starts transparent but active. The control has to take this as hidden, which
        // is why the test below finds the Hide state on an active object.
        popup.AddComponent<ui::Panel>().SetAlpha(0);
        ServerDoesntAvaliableControl::Settings settings;
        settings.networkIsntAvaliableBar =
            &engine::GameObject::Create("Network", &popup.GetTransform()).AddComponent<ui::Label>();
        settings.needUpdateClientBar =
            &engine::GameObject::Create("Update", &popup.GetTransform()).AddComponent<ui::Label>();
        settings.openAppStoreBtn =
            &engine::GameObject::Create("Store", &popup.GetTransform()).AddComponent<ui::Button>();
        // Kept apart from the settings, so that the tests can read the bars and press the button
        // after this function has returned.
        network = settings.networkIsntAvaliableBar.Get();
        update = settings.needUpdateClientBar.Get();
        store = settings.openAppStoreBtn.Get();
        ServerDoesntAvaliableControl& made = popup.AddComponent<ServerDoesntAvaliableControl>(settings);
        Step();
        return made;
    }
    ui::Widget* network = nullptr;
    ui::Widget* update = nullptr;
    ui::Button* store = nullptr;
};

TEST_F(ServerDoesntAvaliableControlTest, ATooOldClientSeesTheUpdateBarAndTheStoreButtonOnlyCloses) {
    // The list has to be written before the client goes online and reads it. Its only entry is for
    // another version, which is what sets the request for an update.
    WriteHosts("version,address\n1.0.3," + game_.BaseUrl() + "\n");
    StartOnline();
    ASSERT_TRUE(StepUntil([&] { return NetworkConnection::NeedUpdateClient(); }));
    ServerDoesntAvaliableControl& popup = MakePopup();
    EXPECT_EQ(popup.State(), PanelControl::VisualState::Hide) << "it starts as the scene has it";
    EXPECT_TRUE(popup.GetGameObject().ActiveSelf());
    popup.Show();
    // Checked before any frame has run: the choice of bar is made within Show, while the panel
    // itself reaches its Show state only some frames later.
    EXPECT_FLOAT_EQ(update->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(network->Alpha(), 0.0f);
    RunFor(0.5f);
    ASSERT_EQ(popup.State(), PanelControl::VisualState::Show);
    store->OnClick().Raise();
    RunFor(0.5f);
    EXPECT_EQ(popup.State(), PanelControl::VisualState::Hide);
}

TEST_F(ServerDoesntAvaliableControlTest, AnUnreachableServerShowsTheNetworkBar) {
    // No host list is written and the client does not go online, so nothing asks for an update and
    // the popup falls to the network bar.
    ServerDoesntAvaliableControl& popup = MakePopup();
    popup.Show();
    EXPECT_FLOAT_EQ(network->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(update->Alpha(), 0.0f);
}

// The confirmation of a proposed game's terms.
class ReadyToGamePanelControlTest : public SceneFixture {
protected:
    ReadyToGamePanelControl& MakePanel() {
        engine::GameObject& root = engine::GameObject::Create("ReadyToGame");
        root.AddComponent<ui::Panel>();
        // Makes each part a child of the panel's root. The reference to the root is used only
        // within this function.
        auto child = [&root](const char* name) -> engine::GameObject& {
            return engine::GameObject::Create(name, &root.GetTransform());
        };
        ReadyToGamePanelControl::Settings settings;
        settings.body = &child("Body");
        // The chained assignment fills the fixture's pointer and the setting from the same new
        // label, so the tests read exactly what the panel writes to.
        settings.opponentLbl = opponent = &child("Opponent").AddComponent<ui::Label>();
        settings.difficultyLbl = difficulty = &child("Difficulty").AddComponent<ui::Label>();
        settings.runeLimitLbl = runes = &child("Runes").AddComponent<ui::Label>();
        settings.endWaveNumberLbl = waves = &child("Waves").AddComponent<ui::Label>();
        settings.positiveBtn = yes = &child("Yes").AddComponent<ui::Button>();
        settings.negativeBtn = no = &child("No").AddComponent<ui::Button>();
        body = settings.body.Get();
        return root.AddComponent<ReadyToGamePanelControl>(settings);
    }
    engine::GameObject* body = nullptr;
    ui::Label* opponent = nullptr;
    ui::Label* difficulty = nullptr;
    ui::Label* runes = nullptr;
    ui::Label* waves = nullptr;
    ui::Button* yes = nullptr;
    ui::Button* no = nullptr;
};

TEST_F(ReadyToGamePanelControlTest, ShowsTheTermsAndEachButtonGivesItsAnswer) {
    ReadyToGamePanelControl& panel = MakePanel();
    Step();
    int accepted = 0;
    panel.InitFields(
        "Rival", DifficultyEnum::Hard, 250, 12, [&] { ++accepted; }, nullptr);
    EXPECT_EQ(opponent->Text(), "Rival");
    EXPECT_EQ(difficulty->Text(), "Hard");
    EXPECT_EQ(runes->Text(), "250");
    EXPECT_EQ(waves->Text(), "12");
    yes->OnClick().Raise();
    // The answer for this button was given as null, so pressing it must neither fail nor count as
    // an acceptance.
    no->OnClick().Raise();  // no answer given: nothing
    EXPECT_EQ(accepted, 1);
    // A second call replaces the answers as well as the texts. Both are null now, so the next
    // press of the yes button leaves the count at 1; an answer kept from the first call would make
    // it 2.
    panel.InitFields("Rival", static_cast<DifficultyEnum>(7), -1, 0, nullptr, nullptr);
    EXPECT_EQ(difficulty->Text(), "7") << "a value without a member shows its number";
    EXPECT_EQ(runes->Text(), "-1");
    yes->OnClick().Raise();
    EXPECT_EQ(accepted, 1);
    // Only the body is checked after the reset: it is switched off as an object, not faded.
    panel.Reset();
    EXPECT_FALSE(body->ActiveSelf());
}

}  // namespace
}  // namespace tarnvale::test
