// The two screens that ask for the social login: the prompt before an online
// mode and the poster of the first run, against the SDK stand-in and the
// loopback game server.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureModeManager.h"
#include "foundation/flow/FirstStartManager.h"
#include "foundation/flow/GameModeManager.h"
#include "foundation/flow/LoadingLevelManager.h"
#include "online/ServerDoesntAvaliableControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Random.h"
#include "platform/services/SocialNetworkSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextureWidget.h"
#include "profile/AtlasesManager.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"
#include "social/FacebookManager.h"
#include "social/FirstLoginFBControl.h"
#include "social/NeedLoginFBControl.h"
#include "tests/net/OnlineFixture.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/StageRows.h"

namespace tarnvale::test {
namespace {

using Sdk = platform::SocialNetworkSdk;

// Shared by the SDK account and the server's profiles, so that both sides speak of the same user.
constexpr const char* kLoginScreensUser = "10203040";

// Holds ready replies for the two graph paths used at login, the user's own data and the scores.
Sdk::Account LoginScreensAccount() {
    Sdk::Account account;
    account.userId = kLoginScreensUser;
    account.token = "EAAB-login-screens-token";
    account.graph["/v2.0/me"].resultDictionary = {
        {"id", kLoginScreensUser}, {"first_name", "Ann"}, {"last_name", "Lee"}};
    // An explicit empty array, because a default JSON value would be null and not a list without
    // entries.
    account.graph["/app/scores"].resultDictionary = {{"data", nlohmann::ordered_json::array()}};
    return account;
}

// The two screens with their buttons and the server popup, built as the menu scene has them.
struct LoginScreens {
    // These pointers only borrow: the game objects own the components, and all are null until
    // Build has run.
    ServerDoesntAvaliableControl* popup = nullptr;
    NeedLoginFBControl* prompt = nullptr;
    ui::Button* promptLogin = nullptr;
    ui::Button* promptCancel = nullptr;
    ui::EventListener* background = nullptr;

    // Static because Poster makes its buttons with it too, without needing a LoginScreens of its
    // own.
    static ui::Button& MakeButton(const char* name, engine::GameObject& parent) {
        return engine::GameObject::Create(name, &parent.GetTransform()).AddComponent<ui::Button>();
    }

    // The order follows the references: the popup, the buttons and the background exist before the
    // prompt is added, because its settings carry pointers to them.
    void Build() {
        auto& popupObject = engine::GameObject::Create("ServerDoesntAvaliable");
        popupObject.AddComponent<ui::Panel>();
        popup = &popupObject.AddComponent<ServerDoesntAvaliableControl>();

        auto& promptObject = engine::GameObject::Create("NeedLoginFB");
        // The prompt begins hidden and comes up through Show, unlike the poster, which appears by
        // itself once the scene runs.
        promptObject.SetActive(false);
        promptObject.AddComponent<ui::Panel>();
        promptLogin = &MakeButton("LoginToFb", promptObject);
        promptCancel = &MakeButton("Cancel", promptObject);
        background =
            &engine::GameObject::Create("Background", &promptObject.GetTransform()).AddComponent<ui::EventListener>();
        NeedLoginFBControl::Settings settings;
        settings.serverDoesntAvaliablePanel = popup;
        settings.loginToFbBtn = promptLogin;
        settings.cancelBtn = promptCancel;
        settings.backgroundListener = background;
        prompt = &promptObject.AddComponent<NeedLoginFBControl>(settings);
    }
};

// The poster with its buttons; the posters given are the ones it may choose.
struct Poster {
    FirstLoginFBControl* control = nullptr;
    ui::Button* skip = nullptr;
    ui::Button* login = nullptr;
    ui::TextureWidget* background = nullptr;

    // popup may be null when a test never presses the login button, as in the choice of the
    // poster. The control is added last, when its buttons and background exist.
    void Build(ServerDoesntAvaliableControl* popup, std::vector<UITextures> posters) {
        auto& object = engine::GameObject::Create("FirstLoginFB");
        background = &object.AddComponent<ui::TextureWidget>();
        skip = &LoginScreens::MakeButton("Skip", object);
        login = &LoginScreens::MakeButton("LoginToFb", object);
        FirstLoginFBControl::Settings settings;
        settings.serverDoesntAvaliablePanel = popup;
        settings.skipBtn = skip;
        settings.loginToFbBtn = login;
        settings.background = background;
        settings.posters = std::move(posters);
        control = &object.AddComponent<FirstLoginFBControl>(settings);
    }
    // Needs both conditions, as a poster may be hidden by switching its object off or by making it
    // transparent while the object stays active.
    bool Shown() const { return control->GetGameObject().ActiveSelf() && background->Alpha() == 1.0f; }
};

// In the order of the enum names; the cases below show their stored numbers as 58, 59 and 67.
const std::vector<UITextures> kThreePosters{UITextures::Poster_1, UITextures::Poster_2, UITextures::Poster_3};

// What starting the tutorial needs: the menu, the game modes, the loading manager and stage 1-1.
void MakeMenu(const std::filesystem::path& dataDir) {
    // The stage table is put in place before AdventureModeManager is added, so that stage 1-1 is
    // there when the manager looks for it.
    engine::GameObject::Create("Mode").AddComponent<GameModeManager>();
    engine::GameObject::Create("Loading").AddComponent<LoadingLevelManager>();
    PlaceStageTable(dataDir, {{.id = "E1_S1_N", .episode = "1", .stage = "1", .level = "Level_001"}});
    engine::GameObject::Create("Adventure").AddComponent<AdventureModeManager>();
    engine::GameObject::Create("Menu").AddComponent<MenuManager>();
}

// Looks at the scene chosen as the loading target, so it turns true as soon as the tutorial is
// requested, without waiting for the level to load.
bool TutorialStarted() { return LoadingLevelManager::TargetScene() == Scenes::AdventureLevel1_summer; }

// ---- without a game server ----------------------------------------------------------------

class NoServerLoginTest : public SceneFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(NoServerLoginTest, TheServerPopupShowsTheScreenHidesAndNoLoginStarts) {
    engine::GameObject::Create("Players").AddComponent<PlayersManager>();
    // The account is complete and would log in, so the empty list of login requests at the end is
    // due to the missing server and not to a missing account.
    Sdk::SetAccount(LoginScreensAccount());
    engine::GameObject::Create("Facebook").AddComponent<FacebookManager>();
    MakeMenu(DataDir());
    Step(2);
    LoginScreens screens;
    screens.Build();
    Poster poster;
    // Made into a string first, because comparing two const char pointers would compare addresses
    // and not the text.
    const bool prompt = std::string(GetParam()) == "Prompt";
    if (prompt) {
        bool ran = false;
        screens.prompt->Show([&ran] { ran = true; });
        Step(2);
        screens.promptLogin->Click();
        // The prompt needs some time to fade out before its object is switched off, so a step or
        // two would be too few here.
        RunFor(0.3f);
        EXPECT_FALSE(ran);
        EXPECT_FALSE(screens.prompt->GetGameObject().ActiveSelf());
    } else {
        // Built only in this branch, since the poster would otherwise show itself during the
        // prompt's case as well.
        poster.Build(screens.popup, kThreePosters);
        Step(2);
        ASSERT_TRUE(poster.Shown());
        poster.login->Click();
        Step(2);
        EXPECT_FALSE(poster.Shown());
        EXPECT_FALSE(TutorialStarted()) << "no tutorial when the server is away";
    }
    EXPECT_TRUE(screens.popup->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Sdk::LoginPermissions().empty()) << "no login was asked of the SDK";
}

INSTANTIATE_TEST_SUITE_P(Screens, NoServerLoginTest, ::testing::Values("Prompt", "Poster"),
                         [](const ::testing::TestParamInfo<const char*>& tested) { return std::string(tested.param); });

// ---- the poster's choice --------------------------------------------------------------------

struct PosterCase {
    const char* name;
    std::vector<UITextures> posters;
    // The number of the poster shown last; empty means that the key is absent, as on a first run.
    std::optional<int> stored;
    std::set<int> expected;  // what may be stored and shown
};

class PosterChoiceTest : public SceneFixture, public ::testing::WithParamInterface<PosterCase> {
protected:
    // The runtime takes the seed when it is configured, so each new seed_ needs a RestartRuntime
    // to have an effect.
    void Configure(engine::RuntimeOptions& options) override { options.seed = seed_; }
    std::uint32_t seed_ = 1;
};

// Collects the choices of twelve runs and compares the whole set. That catches both a poster that
// should have been left out and one that never comes up, which a single run could not show.
TEST_P(PosterChoiceTest, TheLastPosterIsLeftOutOfTheChoiceAndTheChosenOneIsStoredAndShown) {
    std::set<int> seen;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        // The run's seed decides the choice.
        seed_ = seed;
        RestartRuntime();
        if (GetParam().stored) {
            engine::StoredPreferences::SetInt(FirstLoginFBControl::LAST_SETTED_POSTER_KEY, *GetParam().stored);
        } else {
            // Each round stores its choice, so the key is removed again; otherwise the poster of
            // the round before could count as the last one.
            engine::StoredPreferences::DeleteKey(FirstLoginFBControl::LAST_SETTED_POSTER_KEY);
        }
        engine::GameObject::Create("Atlases").AddComponent<AtlasesManager>();
        Poster poster;
        poster.Build(nullptr, GetParam().posters);
        // Seeds the game's sequence, lets the poster be chosen, then takes a value. If the choice
        // had drawn from this sequence, that value would be a later one than the first value after
        // seeding with 77 again.
        engine::Random::Seed(77);
        poster.control->SetRandomPoster();
        const float next = engine::Random::Value();
        engine::Random::Seed(77);
        EXPECT_EQ(next, engine::Random::Value()) << "the game's own sequence is left alone";
        // The fallback equals the default poster, so with no posters given 58 is read whether or
        // not the key was written.
        const int stored = engine::StoredPreferences::GetInt(FirstLoginFBControl::LAST_SETTED_POSTER_KEY, 58);
        seen.insert(stored);
        // Ties the stored number to what is on the screen, so that the next run leaves out the
        // poster the player really saw.
        EXPECT_EQ(poster.background->Texture(), AtlasesManager::GetTextureNameByEnum(static_cast<UITextures>(stored)))
            << "seed " << seed;
    }
    EXPECT_EQ(seen, GetParam().expected);
}

// With nothing stored, 58 counts as the last poster, which leaves 59 and 67. With 59 stored, 58
// and 67 remain. A lone poster is shown again even if it was the last, since leaving it out would
// leave no choice.
INSTANTIATE_TEST_SUITE_P(Posters, PosterChoiceTest,
                         ::testing::Values(PosterCase{"ThreeNothingStored", kThreePosters, std::nullopt, {59, 67}},
                                           PosterCase{"ThreeSecondStored", kThreePosters, 59, {58, 67}},
                                           PosterCase{"OneEqualToTheStored", {UITextures::Poster_2}, 59, {59}},
                                           PosterCase{"NoneShowsTheDefault", {}, std::nullopt, {58}}),
                         [](const ::testing::TestParamInfo<PosterCase>& tested) {
                             return std::string(tested.param.name);
                         });

// ---- with the loopback game server ------------------------------------------------------------

class LoginScreensTest : public OnlineFixture {
protected:
    // The connection is open before the menu and the screens are built, so the tests start from a
    // reachable server. The social manager is left to StartSocial, as each test picks its own
    // login state.
    void SetUp() override {
        OnlineFixture::SetUp();
        engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        StartOnline();
        ASSERT_TRUE(StepUntilOpen());
        MakeMenu(DataDir());
        Step();
        screens_.Build();
    }
    // The account and the login state are set before FacebookManager is made, so it finds them
    // when it initialises. The function returns void because ASSERT_TRUE requires it.
    void StartSocial(bool loggedIn) {
        Sdk::SetAccount(LoginScreensAccount());
        Sdk::SetLoggedIn(loggedIn);
        engine::GameObject::Create("Facebook").AddComponent<FacebookManager>();
        ASSERT_TRUE(StepUntil([] { return FacebookManager::IsInitialized(); }));
        Step(2);
    }
    // The server answers every social login with OK, then with `profile` as its copy.
    void AnswerLogins(const Json& profileUpdate) {
        // The echo copies the request's loginRequestKey into the answer, so that the reply carries
        // the key of the login it belongs to.
        ASSERT_TRUE(game_.Run(Json{{"cmd", "answer"},
                                   {"when", "loginViaFacebook"},
                                   {"name", "loginResult"},
                                   {"type", "InProtoLoginResult"},
                                   {"record", {{"result", 1}, {"token", "srv-token"}}},
                                   {"echo", {{"loginRequestKey", "loginRequestKey"}}}}));
        // A second answer to the same command, registered after the login result so that the
        // profile follows it.
        ASSERT_TRUE(game_.Run(Json{{"cmd", "answer"},
                                   {"when", "loginViaFacebook"},
                                   {"name", "updatePlayerProfile"},
                                   {"type", "InProtoUpdatePlayerProfile"},
                                   {"record", profileUpdate}}));
    }

    LoginScreens screens_;
};

TEST_F(LoginScreensTest, ThePromptsLoginButtonWhenLoggedInRunsTheCallbackAtOnce) {
    StartSocial(true);
    // Counted after the start and compared later, so a login asked for while starting would not
    // disturb the check.
    const std::size_t logins = Sdk::LoginPermissions().size();
    int ran = 0;
    screens_.prompt->Show([&ran] { ++ran; });
    Step(2);
    // No step follows before the checks: with a user already logged in, the callback has to run
    // within the click itself.
    screens_.promptLogin->Click();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Sdk::LoginPermissions().size(), logins) << "no login of its own";
    EXPECT_FALSE(screens_.prompt->IsWaitingForLogin());
    RunFor(0.3f);
    EXPECT_FALSE(screens_.prompt->GetGameObject().ActiveSelf());
}

TEST_F(LoginScreensTest, APromptLoginRunsTheCallbackAfterTheLoginAndGivesTheCancelButtonBack) {
    StartSocial(false);
    int ran = 0;
    screens_.prompt->Show([&ran] { ++ran; });
    Step(2);
    // Unlike the logged-in case, the click only begins the login. The prompt stays in its waiting
    // state, with cancel disabled, until a later step brings the result.
    screens_.promptLogin->Click();
    EXPECT_TRUE(screens_.prompt->IsWaitingForLogin());
    EXPECT_FALSE(screens_.promptCancel->IsEnabled()) << "no cancel while the login runs";
    ASSERT_TRUE(StepUntil([&ran] { return ran > 0; }));
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(screens_.prompt->IsWaitingForLogin());
    EXPECT_TRUE(screens_.promptCancel->IsEnabled());
    // One entry for each login asked of the SDK, so this shows that the click started exactly one.
    ASSERT_EQ(Sdk::LoginPermissions().size(), 1u);
    RunFor(0.3f);
    EXPECT_FALSE(screens_.prompt->GetGameObject().ActiveSelf());
}

TEST_F(LoginScreensTest, EveryShowGivesTheCancelButtonBack) {
    // As a login that ended while the prompt was away leaves it.
    screens_.promptCancel->SetIsEnabled(false);
    // No step follows, so Show itself must enable the button. Otherwise a prompt opened again
    // could not be cancelled.
    screens_.prompt->Show([] {});
    EXPECT_TRUE(screens_.promptCancel->IsEnabled());
}

struct CancelCase {
    const char* name;
    // In turn: -1 the cancel button; 0 or 1 the background's press state.
    std::vector<int> presses;
};

class PromptCancelTest : public LoginScreensTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(PromptCancelTest, CancelAndAPressOnTheBackgroundGoBackToThePreviousScreen) {
    MenuManager& menu = *MenuManager::Instance();
    // Puts a known screen under the prompt, so that going back one screen can be told from going
    // back two.
    menu.OnShowAchievments();
    bool ran = false;
    // The menu and the prompt each get a callback that sets the same flag, so a run of either one
    // after cancelling would be noticed.
    menu.OnShowNeedLoginFB([&ran] { ran = true; });
    screens_.prompt->Show([&ran] { ran = true; });
    Step(2);
    ASSERT_EQ(MenuManager::CurrentState(), MenuStateEnum::NeedLoginFB);
    for (int press : GetParam().presses) {
        if (press < 0) {
            screens_.promptCancel->Click();
        } else {
            screens_.background->OnPointerPress(press == 1);
        }
        // The step puts the next press into a later frame, while the prompt is still fading out
        // and its controls can still be reached.
        Step();
    }
    // Also holds for the cases with two presses: the second must not take the menu back past
    // Achievements.
    EXPECT_EQ(MenuManager::CurrentState(), MenuStateEnum::Achievements) << "one screen back";
    RunFor(0.3f);
    EXPECT_FALSE(screens_.prompt->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ran);
}

// A press and a release each cancel when they come alone, yet a full tap sends both. The pairs
// check that the first one counts and the second is ignored.
INSTANTIATE_TEST_SUITE_P(Ways, PromptCancelTest,
                         ::testing::Values(CancelCase{"CancelButton", {-1}}, CancelCase{"BackgroundPressed", {1}},
                                           CancelCase{"BackgroundReleased", {0}},
                                           CancelCase{"BackgroundPressAndRelease", {1, 0}},
                                           CancelCase{"CancelThenBackground", {-1, 1}}),
                         [](const ::testing::TestParamInfo<CancelCase>& tested) {
                             return std::string(tested.param.name);
                         });

struct FirstRunCase {
    const char* name;
    // The server's copy of the account: a fresh one has no device id.
    nlohmann::json profileUpdate;
    // Whether the tutorial is expected once the server's profile has arrived.
    bool tutorial;
};

class FirstRunLoginTest : public LoginScreensTest, public ::testing::WithParamInterface<FirstRunCase> {};

// Follows the login through its two waits. The SDK login comes first, with skip disabled; then the
// poster is hidden and waits for the server's profile. The choice about the tutorial falls only
// after that, because the SDK alone cannot tell whether the account is new.
TEST_P(FirstRunLoginTest, AFirstRunLoginStartsTheTutorialOnlyForAnAccountNewToTheServer) {
    // The answers are registered before the social side starts, so they are in place for whichever
    // login comes first.
    AnswerLogins(GetParam().profileUpdate);
    StartSocial(false);
    Poster poster;
    poster.Build(screens_.popup, kThreePosters);
    Step(2);
    ASSERT_TRUE(poster.Shown());
    poster.login->Click();
    EXPECT_FALSE(poster.skip->IsEnabled()) << "no skip while the login runs";
    ASSERT_TRUE(StepUntil([&poster] { return poster.control->IsWaitingForProfile(); }));
    EXPECT_FALSE(poster.Shown()) << "hidden while it waits for the server";
    // Starting this early would send a returning player into the tutorial before the profile is
    // known.
    EXPECT_FALSE(TutorialStarted());
    ASSERT_TRUE(StepUntil([&poster] { return !poster.control->IsWaitingForProfile(); }));
    EXPECT_EQ(TutorialStarted(), GetParam().tutorial);
    EXPECT_FALSE(poster.Shown());
}

// Both profiles carry the SDK account's user id. The new one has nothing else; the known one has a
// device id, some progress and forceRewrite, and must not lead to the tutorial.
INSTANTIATE_TEST_SUITE_P(
    Accounts, FirstRunLoginTest,
    ::testing::Values(FirstRunCase{"NewAccount", {{"profile", {{"fbId", kLoginScreensUser}}}}, true},
                      FirstRunCase{"KnownAccount",
                                   {{"profile",
                                     {{"fbId", kLoginScreensUser},
                                      {"deviceId", "old-phone"},
                                      {"goldCount", 40},
                                      {"runeCount", 3},
                                      {"userLevel", 2},
                                      {"userExperience", 10}}},
                                    {"forceRewrite", true}},
                                   false}),
    [](const ::testing::TestParamInfo<FirstRunCase>& tested) { return std::string(tested.param.name); });

TEST_F(LoginScreensTest, SkipStartsTheTutorialAndALaterRunShowsNoPoster) {
    StartSocial(false);
    Poster poster;
    poster.Build(screens_.popup, kThreePosters);
    Step(2);
    ASSERT_TRUE(poster.Shown());
    poster.skip->Click();
    // Skipping waits for neither the SDK nor the server, so the tutorial is requested within the
    // click.
    EXPECT_TRUE(TutorialStarted());
    EXPECT_FALSE(poster.Shown());
    EXPECT_TRUE(Sdk::LoginPermissions().empty());

    // A later run: the first-start manager finds the run recorded.
    engine::StoredPreferences::SetInt(FirstStartManager::kRunBeforeKey, 1);
    engine::GameObject::Create("FirstStart").AddComponent<FirstStartManager>();
    ASSERT_FALSE(FirstStartManager::IsFirstRun());
    Poster later;
    later.Build(screens_.popup, kThreePosters);
    // Switched on by hand, so the checks below also cover a poster whose object is active in a
    // later run.
    later.control->GetGameObject().SetActive(true);
    Step(2);
    // Shown() would be true here, as the object is active and its alpha untouched. The missing
    // texture and the unbound buttons are what tell that the poster was not set up.
    EXPECT_EQ(later.background->Alpha(), 1.0f) << "left as the scene has it";
    EXPECT_TRUE(later.background->Texture().empty()) << "no poster chosen";
    EXPECT_EQ(later.skip->OnClick().SubscriberCount(), 0) << "its buttons stay unbound";
}

}  // namespace
}  // namespace tarnvale::test
