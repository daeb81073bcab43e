/*
 * Tests the local quick chat and the lobby's buttons inside a running scene. The first fixture
 * loads the bundled panel with a live connection, so the tests can follow a tap from the phrase
 * button through the panel to the chat's labels and see that nothing is sent. The second builds a
 * chat from hand-made settings to try bad scene data. The lobby fixture attaches user, room and
 * invitation components to buttons that count their clicks, and checks which actions lock a
 * button, which drop its subscribers, and how one joined room blocks the others. Time moves only
 * as the tests run it.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "online/ChatManager.h"
#include "online/ChatMessagesPanelControl.h"
#include "online/InvitePopupWindowPanel.h"
#include "online/RoomListItem.h"
#include "online/UserListItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tests/net/OnlineFixture.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

constexpr const char* kQuickChatTemplate = "Online/QuickChatPanel";

// Reads the labels in their stored order, newest phrase first. A lost label turns into a text that
// matches no phrase, so the comparison fails instead of crashing.
std::vector<std::string> ChatLines(const ChatManager& chat) {
    std::vector<std::string> lines;
    for (const engine::Ref<ui::Label>& held : chat.MessageLbls()) lines.push_back(held ? held->Text() : "<missing>");
    return lines;
}

// The bundled quick-chat panel in a level that is connected to the loopback
// game server, so what the chat sends (nothing) is seen by a real peer.
class QuickChatTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        // The chat times its lines with a Timer, so the manager is put in the scene before the
        // panel is created.
        engine::GameObject::Create("Managers").AddComponent<TimerManager>();
        StartOnline();
        // The connection must be open first, or the check that the chat sends nothing would prove
        // little.
        ASSERT_TRUE(StepUntilOpen());
        const std::shared_ptr<const engine::Template> templ = engine::Resources::Load(kQuickChatTemplate);
        ASSERT_NE(templ, nullptr);
        root = &engine::Instantiate(*templ);
        Step();
        panel = root->GetComponentInChildren<ChatMessagesPanelControl>(true);
        chat = root->GetComponentInChildren<ChatManager>(true);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(chat, nullptr);
    }

    // The part that opens and closes. It is separate from root, which stays active because it
    // carries the open button.
    engine::GameObject& Body() const { return *panel->Fields().body.Get(); }

    engine::GameObject* root = nullptr;
    ChatMessagesPanelControl* panel = nullptr;
    ChatManager* chat = nullptr;
};

TEST_F(QuickChatTest, TheTemplateBuildsCleanAndEachPhraseButtonPostsItsPhraseAndCloses) {
    // Looks at what was logged while the template was being built, before any tap can add lines of
    // its own.
    for (const engine::CaptureLogSink::Line& line : LogCapture().Lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
    ASSERT_NE(panel->Fields().body.Get(), nullptr);
    ASSERT_NE(panel->Fields().openMessagesBtn.Get(), nullptr);
    EXPECT_EQ(chat->MessageLbls().size(), 3u);
    EXPECT_FLOAT_EQ(chat->LifeTime(), 3.0f);
    EXPECT_FALSE(Body().ActiveSelf()) << "the phrases are closed at the start";
    EXPECT_TRUE(root->ActiveSelf()) << "the panel stays for its open button";

    // Pairs each button with its phrase, so two swapped buttons would fail on the text.
    const std::vector<std::pair<engine::Ref<ui::Button>, std::string>> phrases{
        {panel->Fields().firstBtn, "Cover me"},        {panel->Fields().secondBtn, "Go! Go! Go!"},
        {panel->Fields().thirdBtn, "Sector Clear"},    {panel->Fields().fourthBtn, "Enemy down"},
        {panel->Fields().fifthBtn, "Storm the Front"}, {panel->Fields().sixthBtn, "Stick Together Team"}};
    ui::Button& open = *panel->Fields().openMessagesBtn.Get();
    for (const auto& [button, text] : phrases) {
        ASSERT_NE(button.Get(), nullptr) << text;
        // The same button opens and closes. Each round starts with the phrases closed, because the
        // post before it closed them, so this tap opens.
        open.Click();
        ASSERT_TRUE(Body().ActiveSelf()) << text;
        EXPECT_TRUE(panel->IsShow());
        button->Click();
        EXPECT_EQ(ChatLines(*chat).front(), text);
        EXPECT_FALSE(Body().ActiveSelf()) << "posting closes the phrases";
        EXPECT_TRUE(root->ActiveSelf());
    }
    // The open button closes what it opened.
    open.Click();
    open.Click();
    EXPECT_FALSE(Body().ActiveSelf());
    // A closed body takes no taps.
    panel->Fields().firstBtn->Click();
    // Had the tap on the first button gone through, "Cover me" would now be in front.
    EXPECT_EQ(ChatLines(*chat).front(), "Stick Together Team");
}

TEST_F(QuickChatTest, ThreePhrasesShowNewestFirstAndAFourthPushesTheFirstOutWithoutTellingTheServer) {
    Flush();
    // Counted after a flush, so events still on their way from the setup are already in the
    // number.
    const std::size_t sentBefore = SentEvents().size();
    chat->Say(ChatMessages::First);
    chat->Say(ChatMessages::Second);
    chat->Say(ChatMessages::Third);
    EXPECT_EQ(ChatLines(*chat), (std::vector<std::string>{"Sector Clear", "Go! Go! Go!", "Cover me"}));
    chat->Say(ChatMessages::Fourth);
    // Three labels hold three lines: each new phrase moves the others one down, and "Cover me"
    // falls off the end.
    EXPECT_EQ(ChatLines(*chat), (std::vector<std::string>{"Enemy down", "Sector Clear", "Go! Go! Go!"}));
    Step();
    Flush();
    EXPECT_EQ(SentEvents().size(), sentBefore + 1) << "only the flush marker: the chat is local";
}

// The lines share one life time of 3 seconds, which every new phrase starts over. The first phrase
// comes at 0 and the second at 2.0, so at 4.9 both still show, and by 5.1, past the new end at
// 5.0, they vanish together.
TEST_F(QuickChatTest, APhraseTwoSecondsAfterAnotherKeepsBothUntilTheLifeTimeAfterTheSecond) {
    chat->Say(ChatMessages::First);
    RunFor(2.0f);
    chat->Say(ChatMessages::Second);
    RunFor(2.9f);
    EXPECT_EQ(ChatLines(*chat), (std::vector<std::string>{"Go! Go! Go!", "Cover me", ""}))
        << "the first phrase's own life time is over, but the newest one's is not";
    RunFor(0.2f);
    EXPECT_EQ(ChatLines(*chat), (std::vector<std::string>{"", "", ""}));
    // The timer stopped with the clear: a later phrase lives its full time again.
    chat->Say(ChatMessages::Third);
    // This phrase came at 5.1 and should last until 8.1. The checks fall at 8.0 and 8.2; a timer
    // still running from before would clear it too early.
    RunFor(2.9f);
    EXPECT_EQ(ChatLines(*chat).front(), "Sector Clear");
    RunFor(0.2f);
    EXPECT_EQ(ChatLines(*chat).front(), "");
    // The timer object remains after it has run out; it is stopped, not gone.
    Timer* timer = chat->LifeTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->IsStarted());
}

// A chat built in code, for what scene data can get wrong.
class QuickChatDataTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject::Create("Managers").AddComponent<TimerManager>();
    }
    ui::Label& Line(const char* name) { return engine::GameObject::Create(name).AddComponent<ui::Label>(); }
    // Joins the captured lines, so a test can search for one word without knowing which line holds
    // it.
    std::string Logged() {
        std::string out;
        for (const engine::CaptureLogSink::Line& line : LogCapture().Lines()) out += line.text + "\n";
        return out;
    }
};

TEST_F(QuickChatDataTest, ALifeTimeThatIsNoTimeIsLoggedAndTheDefaultHolds) {
    ChatManager::Settings settings;
    settings.messageLbls.emplace_back(&Line("Only"));
    // A negative time is replaced by the default of 3 seconds, which the two waits below, ending
    // at 2.9 and 3.1, confirm in practice.
    settings.lifeTime = -1.0f;
    ChatManager& chat = engine::GameObject::Create("Chat").AddComponent<ChatManager>(settings);
    EXPECT_FLOAT_EQ(chat.LifeTime(), 3.0f);
    EXPECT_NE(Logged().find("lifeTime"), std::string::npos);
    // With a single label the second phrase overwrites the first at once.
    chat.Say(ChatMessages::Fifth);
    chat.Say(ChatMessages::Sixth);
    EXPECT_EQ(ChatLines(chat), std::vector<std::string>{"Stick Together Team"}) << "one line keeps the newest";
    RunFor(2.9f);
    EXPECT_EQ(ChatLines(chat).front(), "Stick Together Team");
    RunFor(0.2f);
    EXPECT_EQ(ChatLines(chat).front(), "");
}

TEST_F(QuickChatDataTest, AChatWithoutLinesIsLoggedAndPostsNothing) {
    ChatManager& chat = engine::GameObject::Create("Chat").AddComponent<ChatManager>(ChatManager::Settings{});
    EXPECT_NE(Logged().find("no message labels"), std::string::npos);
    chat.Say(ChatMessages::First);
    // Longer than the default life time, so anything the post had started would run out here, with
    // no label to clear.
    RunFor(3.5f);
    EXPECT_TRUE(chat.MessageLbls().empty());
}

// ---- the lobby's entries and the invitation popup ----

struct LobbyEntry {
    // The button and title belong to the scene; the entry merely points at them.
    ui::Button* button = nullptr;
    ui::Label* title = nullptr;
    // Taps that reached the subscriber, not taps made: a disabled or unsubscribed button would
    // leave it unchanged.
    int clicks = 0;
};

class LobbyEntriesTest : public SceneFixture {
protected:
    void TearDown() override {
        // The subscriptions hang on buttons of the scene, so they go before the base fixture tears
        // it down.
        subscriptions.clear();
        SceneFixture::TearDown();
    }

    // A button with a tinted sprite, a title and one click delegate counting taps.
    LobbyEntry& MakeEntry(const char* name) {
        engine::GameObject& object = engine::GameObject::Create(name);
        auto& look = object.AddComponent<ui::Sprite>();
        ui::Button::Settings settings;
        settings.target = &look;
        settings.disabledSprite = "button_disabled";
        // Entries are held by pointer so that they stay put while the vector grows. The tests keep
        // references to them and the click subscriber keeps a raw pointer.
        LobbyEntry& entry = entries.emplace_back(std::make_unique<LobbyEntry>()).operator*();
        entry.button = &object.AddComponent<ui::Button>(settings);
        entry.title = &engine::GameObject::Create("Title", &object.GetTransform()).AddComponent<ui::Label>();
        entry.title->SetText("Invite");
        LobbyEntry* counted = &entry;
        subscriptions.push_back(entry.button->OnClick().Subscribe([counted] { ++counted->clicks; }));
        return entry;
    }

    // Puts the item on the button's own object. No id at all is a case of its own, distinct from
    // the id 0 used below.
    UserListItem& MakeUser(LobbyEntry& entry, std::optional<std::int32_t> id) {
        UserListItem::Settings settings;
        settings.inviteButton = entry.button;
        settings.buttonTitle = entry.title;
        UserListItem& user = entry.button->GetGameObject().AddComponent<UserListItem>(settings);
        user.SetAuthId(id);
        return user;
    }

    RoomListItem& MakeRoom(LobbyEntry& entry, std::string id) {
        RoomListItem::Settings settings;
        settings.joinButton = entry.button;
        settings.buttonTitle = entry.title;
        RoomListItem& room = entry.button->GetGameObject().AddComponent<RoomListItem>(settings);
        room.SetRoomId(std::move(id));
        return room;
    }

    // Taps the button itself and expects a total of one click, so it can be used once per entry
    // and only if nothing tapped it before.
    static void ExpectUntouched(const LobbyEntry& entry) {
        EXPECT_EQ(entry.title->Text(), "Invite");
        EXPECT_TRUE(entry.button->IsEnabled());
        entry.button->Click();
        EXPECT_EQ(entry.clicks, 1) << "its click list is kept";
    }

    std::vector<std::unique_ptr<LobbyEntry>> entries;
    // Held for the whole test, so a subscriber count of 0 below means that the component let the
    // click go, not the fixture.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(LobbyEntriesTest, AUserEntryWithoutAnIdIgnoresBothOfItsButtons) {
    LobbyEntry& invite = MakeEntry("Invite");
    UserListItem& user = MakeUser(invite, std::nullopt);
    user.Invite();
    user.Cancel();
    ExpectUntouched(invite);
    // White is the untouched tint; a cancel that had gone through would have turned it green.
    EXPECT_EQ(invite.button->Target()->Color(), engine::Color(1, 1, 1, 1));
}

TEST_F(LobbyEntriesTest, InvitingWaitsOnADisabledButtonAndCancellingAlsoLetsItsClicksGo) {
    LobbyEntry& invited = MakeEntry("Invited");
    // An accepted invitation shows itself in the title, the enabled state and the swapped sprite,
    // while the subscriber remains.
    MakeUser(invited, 17).Invite();
    EXPECT_EQ(invited.title->Text(), "...");
    EXPECT_FALSE(invited.button->IsEnabled());
    EXPECT_EQ(invited.button->GetState(), ui::Button::State::Disabled);
    EXPECT_EQ(invited.button->Target()->SpriteName(), "button_disabled");
    EXPECT_EQ(invited.button->OnClick().SubscriberCount(), 1) << "inviting keeps the click list";

    LobbyEntry& cancelled = MakeEntry("Cancelled");
    // Id 0 is a real id, so the cancel goes through. Unlike inviting, it also removes the
    // subscriber and tints the sprite green.
    MakeUser(cancelled, 0).Cancel();
    EXPECT_EQ(cancelled.title->Text(), "...");
    EXPECT_FALSE(cancelled.button->IsEnabled());
    EXPECT_EQ(cancelled.button->OnClick().SubscriberCount(), 0);
    EXPECT_EQ(cancelled.button->Target()->Color(), engine::Color(0, 1, 0, 1));
}

// The lock is a static flag on RoomListItem that user entries obey as well. A join that is ignored
// must not set it, which is checked before the real one.
TEST_F(LobbyEntriesTest, OneJoinedRoomLocksEveryRoomAndUserEntryForTheRun) {
    LobbyEntry& unnamed = MakeEntry("Unnamed");
    MakeRoom(unnamed, "").Join();
    ExpectUntouched(unnamed);
    EXPECT_FALSE(RoomListItem::TryJoining());

    LobbyEntry& joined = MakeEntry("Joined");
    MakeRoom(joined, "room-1").Join();
    EXPECT_TRUE(RoomListItem::TryJoining());
    EXPECT_EQ(joined.title->Text(), "...");
    EXPECT_FALSE(joined.button->IsEnabled());

    LobbyEntry& other = MakeEntry("Other");
    MakeRoom(other, "room-2").Join();
    // A blocked entry keeps its title, its enabled state and its clicks, so nothing on it shows
    // that it was refused.
    ExpectUntouched(other);
    LobbyEntry& user = MakeEntry("User");
    UserListItem& item = MakeUser(user, 5);
    item.Invite();
    item.Cancel();
    ExpectUntouched(user);

    // A fresh run starts unlocked.
    RestartRuntime();
    // Being static, the flag would otherwise carry over from one run to the next.
    EXPECT_FALSE(RoomListItem::TryJoining());
}

TEST_F(LobbyEntriesTest, HidingTheInvitationLetsItsButtonsGoAndFadesItOut) {
    engine::GameObject& popup = engine::GameObject::Create("InvitePopup");
    // Full opacity at the start gives the fade a way to go, and the panel counts as shown.
    popup.AddComponent<ui::Panel>().SetAlpha(1);
    LobbyEntry& play = MakeEntry("Play");
    LobbyEntry& cancel = MakeEntry("Cancel");
    InvitePopupWindowPanel::Settings settings;
    settings.playButton = play.button;
    settings.cancelButton = cancel.button;
    InvitePopupWindowPanel& panel = popup.AddComponent<InvitePopupWindowPanel>(settings);
    EXPECT_TRUE(panel.IsShow());
    panel.Hide();
    // The subscribers leave as soon as Hide is called, so a tap during the fade no longer reaches
    // them.
    EXPECT_EQ(play.button->OnClick().SubscriberCount(), 0);
    EXPECT_EQ(cancel.button->OnClick().SubscriberCount(), 0);
    // The fade is sampled at 0.15 and 0.30 seconds. IsShow must stay true at the first and be
    // false at the second, so the length of the fade has to lie between them.
    RunFor(0.15f);
    EXPECT_TRUE(panel.IsShow()) << "still fading";
    RunFor(0.15f);
    EXPECT_FALSE(panel.IsShow());
    EXPECT_TRUE(popup.ActiveSelf()) << "the popup fades; it is not switched off";
}

}  // namespace
}  // namespace tarnvale::test
