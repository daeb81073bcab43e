/*
 * Drives a login panel through its two buttons and checks its waiting flag, alert text and visual
 * state. MakePanel builds the widgets and the panel as engine objects, Type fills the inputs, and
 * a connect press then subscribes the panel to the static RequestManager::OnLoginResult, which the
 * tests raise by hand or through the game server process. The subscriber count of that event shows
 * whether a handler is really attached. MakePanel has to run first in a test, because the widget
 * pointers are null until then.
 */
#include "net/LoginPanelControl.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/sound/SoundLibrary.h"
#include "platform/ui/Panel.h"
#include "tests/net/OnlineFixture.h"

namespace tarnvale {
namespace {

using RM = RequestManager;
using State = PanelControl::VisualState;
using Json = test::GameServerProcess::Json;

class LoginPanelControlTest : public test::OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        // Both flags are static engine state, so each test sets them itself. A connect press
        // starts waiting only while the local network flag is true.
        engine::Application::SetInternetReachable(true);
        engine::Application::SetInternetViaLocalAreaNetwork(true);
    }
    void TearDown() override {
        // Some tests turn this flag off, and it would stay off for whatever runs next in the
        // process.
        engine::Application::SetInternetViaLocalAreaNetwork(true);
        OnlineFixture::TearDown();
    }

    LoginPanelControl& MakePanel() {
        auto widget = [](const char* name) -> engine::GameObject& { return engine::GameObject::Create(name); };
        connect_ = &widget("Connect").AddComponent<ui::Button>();
        guest_ = &widget("Guest").AddComponent<ui::Button>();
        login_ = &widget("Login").AddComponent<ui::TextEntry>();
        password_ = &widget("Password").AddComponent<ui::TextEntry>();
        alert_ = &widget("Alert").AddComponent<ui::Label>();
        engine::GameObject& object = engine::GameObject::Create("LoginPanel");
        // The tests expect State::Show without calling Show() first, so the panel is built
        // visible: alpha is 1 and hideAtStart is false.
        ui::Panel::Settings visible;
        visible.alpha = 1;
        object.AddComponent<ui::Panel>(visible);
        LoginPanelControl::Settings s;
        s.hideAtStart = false;
        s.connectBtn = connect_;
        s.startAsGuestBtn = guest_;
        s.loginInp = login_;
        s.passwordInp = password_;
        s.alertInfoLbl = alert_;
        panel_ = &object.AddComponent<LoginPanelControl>(s);
        // Runs one frame, so that a test meets the panel after its first update and not freshly
        // added.
        Step();
        return *panel_;
    }
    void Type(const std::string& name, const std::string& password) {
        login_->SetValue(name);
        password_->SetValue(password);
    }

    ui::Button* connect_ = nullptr;
    ui::Button* guest_ = nullptr;
    ui::TextEntry* login_ = nullptr;
    ui::TextEntry* password_ = nullptr;
    ui::Label* alert_ = nullptr;
    LoginPanelControl* panel_ = nullptr;
};

TEST_F(LoginPanelControlTest, OverTheCarriersNetworkOnlyOrWithAnEmptyFieldTheConnectButtonChangesNothing) {
    LoginPanelControl& panel = MakePanel();
    Type("ann", "");
    connect_->Click();
    EXPECT_FALSE(panel.IsLoggining());
    Type("ann", "pw");
    EXPECT_TRUE(panel.CanLogin());
    // CanLogin was just true with both fields filled, so the missing local network alone stops
    // this second press. The subscriber count of 0 then covers both presses.
    engine::Application::SetInternetViaLocalAreaNetwork(false);
    connect_->Click();
    EXPECT_FALSE(panel.IsLoggining());
    EXPECT_EQ(RM::OnLoginResult.SubscriberCount(), 0);
}

TEST_F(LoginPanelControlTest, TwoPressesWaitOnceAndAFailedResultIsShownByName) {
    LoginPanelControl& panel = MakePanel();
    Type("ann", "pw");
    connect_->Click();
    // The second press comes while the first still waits. It must not subscribe again, or one
    // result would be handled twice.
    connect_->Click();
    EXPECT_TRUE(panel.IsLoggining());
    EXPECT_EQ(RM::OnLoginResult.SubscriberCount(), 1);
    // Raised by hand in place of a server answer. The handler writes the enumerator's name, lowers
    // the flag and unsubscribes, which takes the count from 1 to 0.
    RM::OnLoginResult.Raise(RM::LoginResult::PASSWORD_INCORRECT);
    EXPECT_EQ(alert_->Text(), "PASSWORD_INCORRECT");
    EXPECT_FALSE(panel.IsLoggining());
    EXPECT_EQ(RM::OnLoginResult.SubscriberCount(), 0);
    EXPECT_EQ(login_->Value(), "ann");  // the inputs keep their texts
    // OK without a connection is not a login: the panel stays and says OK.
    connect_->Click();
    RM::OnLoginResult.Raise(RM::LoginResult::OK);
    EXPECT_EQ(alert_->Text(), "OK");
    EXPECT_EQ(panel.State(), State::Show);
}

TEST_F(LoginPanelControlTest, ShowClearsTheLabelAndHideStopsWaiting) {
    LoginPanelControl& panel = MakePanel();
    Type("ann", "pw");
    connect_->Click();
    RM::OnLoginResult.Raise(RM::LoginResult::LOCKED);
    ASSERT_EQ(alert_->Text(), "LOCKED");
    panel.Show();
    EXPECT_EQ(alert_->Text(), "");
    connect_->Click();
    panel.Hide();
    EXPECT_EQ(RM::OnLoginResult.SubscriberCount(), 0);
    // The flag can therefore be true with no handler attached; the subscriber count is what tells
    // whether a result can still arrive.
    EXPECT_TRUE(panel.IsLoggining());  // hiding leaves the flag as it was
}

TEST_F(LoginPanelControlTest, TheGuestButtonHidesOnlyWithoutAConnection) {
    LoginPanelControl& panel = MakePanel();
    Type("ann", "pw");
    StartOnline();
    ASSERT_TRUE(StepUntilOpen());
    ASSERT_TRUE(RM::CanDoRequest());
    guest_->Click();
    EXPECT_EQ(panel.State(), State::Show);
    // Pings are made to fail before the connection is dropped, so that a quick reconnect does not
    // make CanDoRequest true again before the guest press.
    ASSERT_TRUE(game_.Run(Json{{"cmd", "ping"}, {"status", 500}}));
    ASSERT_TRUE(game_.Run(Json{{"cmd", "drop"}}));
    ASSERT_TRUE(StepUntil([] { return !RM::CanDoRequest(); }));
    guest_->Click();
    EXPECT_EQ(panel.State(), State::Hidding);
}

TEST_F(LoginPanelControlTest, ALoginTheServerAcceptsClosesThePanel) {
    LoginPanelControl& panel = MakePanel();
    StartOnline();
    ASSERT_TRUE(StepUntilOpen());
    ASSERT_TRUE(game_.Run(Json{{"cmd", "answer"},
                               {"when", "loginViaFacebook"},
                               {"name", "loginResult"},
                               {"type", "InProtoLoginResult"},
                               {"record", {{"result", 1}, {"token", "t"}}},
                               {"echo", {{"loginRequestKey", "loginRequestKey"}}}}));
    Type("ann", "pw");
    // The panel has to be waiting before the request on the next line goes out, as it learns of
    // the answer only through its subscription.
    connect_->Click();
    requests_->LoginViaFacebook("fb", "access");
    ASSERT_TRUE(StepUntil([&] { return !panel.IsLoggining(); }));
    EXPECT_TRUE(RM::IsLoggedIn());
    // With a live connection OK hides the panel and leaves the label empty, unlike the OK raised
    // without a connection, which is shown as text.
    EXPECT_EQ(panel.State(), State::Hidding);
    EXPECT_EQ(alert_->Text(), "");
}

// Each press of either button clicks once, whether or not it leads anywhere.
struct ClickCase {
    const char* label;
    bool guestButton;
    const char* name;
    const char* password;
    bool localAreaNetwork;
    bool waitsAfterwards;  // the connect button: a login result is awaited
    State stateAfterwards;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.label; }

class LoginPanelClickTest : public LoginPanelControlTest, public ::testing::WithParamInterface<ClickCase> {
protected:
    void SetUp() override {
        LoginPanelControlTest::SetUp();
        engine::GameObject::Create("Sound").AddComponent<sound::SoundLibrary>();
    }
    // Counts the voices now playing under the name Click. No frame is stepped between the presses,
    // so the voices add up: 0, then 1, then 2.
    static long Clicks() {
        const auto playing = sound::SoundLibrary::Instance()->Playing();
        return std::count_if(playing.begin(), playing.end(),
                             [](const sound::AudioObject* voice) { return voice->SoundName() == "Click"; });
    }
};

TEST_P(LoginPanelClickTest, EveryPressClicksOnce) {
    const ClickCase& c = GetParam();
    LoginPanelControl& panel = MakePanel();
    Type(c.name, c.password);
    engine::Application::SetInternetViaLocalAreaNetwork(c.localAreaNetwork);
    ui::Button& button = c.guestButton ? *guest_ : *connect_;
    ASSERT_EQ(Clicks(), 0);
    button.Click();
    EXPECT_EQ(Clicks(), 1);
    button.Click();
    EXPECT_EQ(Clicks(), 2);
    // Read after both presses, so a row also says that the second press does not undo the first:
    // ConnectThatWaits still waits.
    EXPECT_EQ(panel.IsLoggining(), c.waitsAfterwards);
    EXPECT_EQ(panel.State(), c.stateAfterwards);
}

// GuestWithAnEmptyName has no connection either and differs from GuestWithoutAConnection only in
// the name, so the empty name is what keeps that panel shown. Labels become test names and must be
// unique, with letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(
    Presses, LoginPanelClickTest,
    ::testing::Values(ClickCase{"ConnectWithAnEmptyPassword", false, "ann", "", true, false, State::Show},
                      ClickCase{"ConnectOverTheCarriersNetwork", false, "ann", "pw", false, false, State::Show},
                      ClickCase{"ConnectThatWaits", false, "ann", "pw", true, true, State::Show},
                      ClickCase{"GuestWithAnEmptyName", true, "", "pw", true, false, State::Show},
                      ClickCase{"GuestWithoutAConnection", true, "ann", "pw", true, false, State::Hidding}),
    [](const auto& p) { return std::string(p.param.label); });

}  // namespace
}  // namespace tarnvale
