/*
 * Builds the settings screen from bare widgets, drives it by clicks and raised events, and checks
 * labels, icons, volume and login subscriptions. The fixture keeps pointers to the widgets, so a
 * test acts on a widget and then reads another widget or a static manager. The volume, the login
 * event and the map request are static members of their managers, so tests set a start value or
 * compare with a count taken beforehand. A second, smaller fixture covers the in-level speed
 * button.
 */
#include "screens/SettingsPanelControl.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/TimerManager.h"
#include "foundation/ui/TimeSpeedPanelControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Panel.h"
#include "presentation/AudioManager.h"
#include "profile/LocalizationManager.h"
#include "screens/MenuManager.h"
#include "social/FacebookManager.h"
#include "tests/profile/PlayersManagerTestSupport.h"

namespace tarnvale {
namespace {

// A panel that only counts how often it was shown.
class CountingPanel final : public PanelControl {
public:
    int shows = 0;
    // Does not call the base Show, so the count is the only thing a call changes.
    void Show() override { ++shows; }
};

// The menu's settings screen with every widget, on an Android device of
// version code 42, with the profile and the menu flow.
class SettingsPanelControlTest : public test::PlayersManagerFixture {
protected:
    void Configure(engine::RuntimeOptions& options) override {
        options.application.android = true;
        options.application.versionCode = 42;
    }
    void SetUp() override {
        PlayersManagerFixture::SetUp();
        // The menu flow is created before the panel, so it is there when a test's login or back
        // press asks for the map.
        engine::GameObject::Create("Menu").AddComponent<MenuManager>();
        auto widget = [](const char* name) -> engine::GameObject& { return engine::GameObject::Create(name); };
        SettingsPanelControl::Settings s;
        s.hideAtStart = false;
        server_ = &widget("ServerDown").AddComponent<CountingPanel>();
        s.serverDoesntAvaliablePanel = server_;
        fb_ = &widget("FbButton").AddComponent<ui::Button>();
        s.fbBtn = fb_;
        s.fbLoginKey = "LS_settings_login";
        s.fbLogoutKey = "LS_settings_logout";
        fbTitle_ = &widget("FbTitle").AddComponent<ui::Label>();
        s.fbTitle = fbTitle_;
        volume_ = &widget("Volume").AddComponent<ui::Button>();
        s.volumeBtn = volume_;
        on_ = &widget("VolumeOn");
        off_ = &widget("VolumeOff");
        s.volumeOnSprt = on_;
        s.volumeOffSprt = off_;
        back_ = &widget("Back").AddComponent<ui::EventListener>();
        s.backBtn = back_;
        version_ = &widget("Version").AddComponent<ui::Label>();
        s.versionLbl = version_;
        // The panel object gets its ui::Panel first and the control after it, once every widget
        // pointer in the settings is filled.
        engine::GameObject& object = widget("SettingsPanel");
        ui::Panel::Settings visible;
        visible.alpha = 1;
        object.AddComponent<ui::Panel>(visible);
        panel_ = &object.AddComponent<SettingsPanelControl>(s);
        // One frame runs here, because the label tests read their texts without calling Show
        // first.
        Step();
    }

    void SetVolume(float volume) { AudioManager::SetGlobalVolume(SoundCategories::Global, volume); }
    static float Volume() { return AudioManager::GetVolume(SoundCategories::Global); }

    SettingsPanelControl& Panel() { return *panel_; }
    CountingPanel* server_ = nullptr;
    ui::Button* fb_ = nullptr;
    ui::Label* fbTitle_ = nullptr;
    ui::Button* volume_ = nullptr;
    engine::GameObject* on_ = nullptr;
    engine::GameObject* off_ = nullptr;
    ui::EventListener* back_ = nullptr;
    ui::Label* version_ = nullptr;

private:
    SettingsPanelControl* panel_ = nullptr;
};

// The 42 comes from Configure. Nothing shows the panel here, so the text must already be set when
// SetUp ends.
TEST_F(SettingsPanelControlTest, TheVersionLabelShowsTheVersionCode) { EXPECT_EQ(version_->Text(), "v. 42"); }

TEST_F(SettingsPanelControlTest, TheButtonCaptionIsTheLoginTextWhileNobodyIsLoggedIn) {
    EXPECT_EQ(fbTitle_->Text(), LocalizationManager::GetText("LS_settings_login"));
    // Guards the check above: if both keys gave the same text, that check would pass with the
    // wrong caption too.
    EXPECT_NE(fbTitle_->Text(), LocalizationManager::GetText("LS_settings_logout"));
}

// One start volume with its outcome: iconOn is the state expected of the "on" icon after Show,
// with the "off" icon its opposite, and afterSwitch is the volume expected after one click.
struct VolumeCase {
    const char* name;
    float volume;
    bool iconOn;
    float afterSwitch;
};

class SettingsVolumeTest : public SettingsPanelControlTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(SettingsVolumeTest, TheIconsFollowTheVolumeAndTheSwitchFlipsIt) {
    // The volume is set before Show, since Show is what has to bring the icons into line with it.
    SetVolume(GetParam().volume);
    Panel().Show();
    EXPECT_EQ(on_->ActiveSelf(), GetParam().iconOn);
    EXPECT_EQ(off_->ActiveSelf(), !GetParam().iconOn);
    volume_->Click();
    EXPECT_FLOAT_EQ(Volume(), GetParam().afterSwitch);
    EXPECT_EQ(on_->ActiveSelf(), !GetParam().iconOn);
    EXPECT_EQ(off_->ActiveSelf(), GetParam().iconOn);
}

// The limit itself counts as off: 0.06 shows the "on" icon and 0.05 the "off" icon. The switch
// goes to one of two fixed values and does not bring back an earlier one, so 0.06 drops to
// kMinVolume while 0.05 and the muted volume rise to 1.
INSTANTIATE_TEST_SUITE_P(Volumes, SettingsVolumeTest,
                         ::testing::Values(VolumeCase{"Full", 1.0f, true, AudioManager::kMinVolume},
                                           VolumeCase{"JustAboveTheLimit", 0.06f, true, AudioManager::kMinVolume},
                                           VolumeCase{"ExactlyTheLimit", 0.05f, false, 1.0f},
                                           VolumeCase{"Muted", AudioManager::kMinVolume, false, 1.0f}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(SettingsPanelControlTest, EachShowHoldsOneBackSubscriptionSoALoginGoesBackOnce) {
    int shownMaps = 0;
    auto token = MenuManager::NeedShowGlobalMap.Subscribe([&shownMaps] { ++shownMaps; });
    // Other subscribers may already be on this static event, so the test compares with this count
    // and not with a fixed number.
    const int before = FacebookManager::OnLoginStatusChanged.SubscriberCount();
    // Three shows may add one subscription in total. If each added its own, a single login would
    // ask for the map three times.
    for (int i = 0; i < 3; ++i) Panel().Show();
    EXPECT_EQ(FacebookManager::OnLoginStatusChanged.SubscriberCount(), before + 1);
    EXPECT_TRUE(Panel().WaitsForLogin());

    FacebookManager::OnLoginStatusChanged.Raise();
    EXPECT_EQ(shownMaps, 1);
    EXPECT_FALSE(Panel().WaitsForLogin());
    // The first login used up the wait, so this second one must leave the map count at 1.
    FacebookManager::OnLoginStatusChanged.Raise();
    EXPECT_EQ(shownMaps, 1);
}

TEST_F(SettingsPanelControlTest, TheBackButtonDropsTheLoginWaitAndGoesBack) {
    int shownMaps = 0;
    auto token = MenuManager::NeedShowGlobalMap.Subscribe([&shownMaps] { ++shownMaps; });
    Panel().Show();
    back_->OnClick().Raise(back_->GetGameObject());
    EXPECT_EQ(shownMaps, 1);
    EXPECT_FALSE(Panel().WaitsForLogin());
}

// The click has to stop at the server panel: Facebook is neither initialised nor given a place to
// come back to.
TEST_F(SettingsPanelControlTest, WithTheServerDownTheSocialButtonOnlyShowsThePanel) {
    fb_->Click();
    EXPECT_EQ(server_->shows, 1);
    EXPECT_FALSE(FacebookManager::IsInitialized());
    EXPECT_TRUE(FacebookManager::LastPlace().empty());
}

TEST_F(SettingsPanelControlTest, DestroyingThePanelLetsGoOfTheLoginEvent) {
    // Taken before Show, so it already includes a subscription the panel holds from its start.
    // With a count of 2 here, Show makes it 3 and destroying the panel must leave 1, which means
    // both of its subscriptions are gone.
    const int before = FacebookManager::OnLoginStatusChanged.SubscriberCount();
    Panel().Show();
    engine::Destroy(&Panel().GetGameObject());
    // Runs a frame so that the destruction has gone through before the subscribers are counted.
    Step();
    EXPECT_EQ(FacebookManager::OnLoginStatusChanged.SubscriberCount(), before - 1);
}

// The in-level speed button, with the level's timer manager.
class TimeSpeedPanelControlTest : public test::SceneFixture {};

TEST_F(TimeSpeedPanelControlTest, FourPressesFromSpeedOneGoRoundTheSpeeds) {
    engine::GameObject::Create("Timers").AddComponent<TimerManager>();
    ui::Button& button = engine::GameObject::Create("SpeedButton").AddComponent<ui::Button>();
    ui::Label& label = engine::GameObject::Create("SpeedLabel").AddComponent<ui::Label>();
    TimeSpeedPanelControl::Settings s;
    s.timeSpeedBtn = &button;
    s.iconLbl = &label;
    engine::GameObject::Create("Speed").AddComponent<TimeSpeedPanelControl>(s);
    Step();
    EXPECT_EQ(label.Text(), "x 1");
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        button.Click();
        shown.push_back(label.Text());
    }
    // The steps are 1, 1.5, 2, 2.5 and back to 1, so the fourth press wraps round. Whole speeds
    // are written without a decimal part.
    EXPECT_EQ(shown, (std::vector<std::string>{"x 1.5", "x 2", "x 2.5", "x 1"}));
    // The time scale has to come round with the label, so the real speed is checked as well as the
    // text.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace tarnvale
