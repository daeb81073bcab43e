/*
 * Drives the profile store behind PlayersManager through first use, logins, logout, quit and
 * restart, and checks what each step leaves behind. A typical test credits gold through the
 * component, switches identity through a static call, and then compares the balance in memory, the
 * "lastFileName" preference and the file on disk, which a second store reads. The open profile is
 * static state, so it lives on when the component is destroyed. A fresh profile starts with 100
 * gold and 200 runes, and the totals expected below count from there.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/ui/CountersManager.h"
#include "net/NetworkConnection.h"
#include "net/RequestManager.h"
#include "platform/engine/Files.h"
#include "platform/engine/Preferences.h"
#include "profile/CheatsReasonChange.h"
#include "tests/profile/PlayersManagerTestSupport.h"

namespace tarnvale::test {
namespace {

class PlayersManagerIdentityTest : public PlayersManagerFixture {};

// The counters registry keeps its screens by Ref, so the probe is a component.
class CounterProbe final : public engine::Component, public ICounterControl {
public:
    // Not owned, and UpdateManual uses it without a null check, so it has to be set before the
    // probe is registered.
    std::vector<std::string>* log = nullptr;
    // Writes into the same vector as the event handlers, which makes the order between events and
    // counter refreshes visible.
    void UpdateManual(CouterValueType type) override { log->push_back("counters " + ToString(type)); }
    void SetManualUpdateMode() override {}
    void SetAutomaticalUpdateMode() override {}
};

// The component already exists here, yet no profile is open: the first read of a balance opens it.
// The IsInitialized check must therefore stay ahead of the Gold() call.
TEST_F(PlayersManagerIdentityTest, FirstUseOpensTheDeviceProfileUnderLastFileName) {
    EXPECT_FALSE(PlayersManager::IsInitialized());
    EXPECT_EQ(Manager().Gold(), 100);
    EXPECT_TRUE(PlayersManager::IsInitialized());
    EXPECT_TRUE(PlayersManager::IsInitializedAsDefault());
    EXPECT_EQ(engine::StoredPreferences::GetString("lastFileName"), Device());
    EXPECT_EQ(PlayersManager::FbId(), "");
    EXPECT_EQ(PlayersManager::OrvaneId(), "");
    // Reading them on a profile without them stores the empty value.
    PlayersManager::SaveProfile();
    // Comparing with an optional tells a stored empty value from a missing key, which would read
    // as nullopt.
    EXPECT_EQ(OnDisk(Device()).GetString("fbId"), std::optional<std::string>(""));
    EXPECT_EQ(OnDisk(Device()).GetString("OrvaneId"), std::optional<std::string>(""));
}

// One counter serves three events, so a single stray notification of any kind fails the test.
TEST_F(PlayersManagerIdentityTest, ReinitialisingTheOpenIdentityRaisesNoChangeAndWritesNothing) {
    Manager().CreditGold(5, CheatsReasonChange(100, 5, "x"));
    PlayersManager::InitializeByFbId("fb1", false);
    // Planted after the switch to fb1, so that the second login has something visible to correct.
    engine::StoredPreferences::SetString("lastFileName", "stale");
    int changes = 0;
    auto a = PlayersManager::OnCurrentPlayerChanged.Subscribe([&] { ++changes; });
    auto b = PlayersManager::OnGoldCountChanged.Subscribe([&](int, int) { ++changes; });
    auto c = PlayersManager::OnRuneCountChanged.Subscribe([&](int, int) { ++changes; });
    // Taken after the first login, which creates the file; the comparison at the end is on raw
    // bytes, so even a rewrite that changed the layout would show.
    const std::string before = ReadFile(ProfileFile("fb1"));

    PlayersManager::InitializeByFbId("fb1", true);

    EXPECT_EQ(changes, 0);
    EXPECT_EQ(engine::StoredPreferences::GetString("lastFileName"), "fb1");  // only the preference is rewritten
    EXPECT_EQ(ReadFile(ProfileFile("fb1")), before);
}

// Runes are announced before gold, each event is followed by its own counter refresh, and the
// login event comes last. The totals are those of the profile just opened, 200 runes and 100 + 20
// = 120 gold, and the change is 0 because a switch is neither a gain nor a loss.
TEST_F(PlayersManagerIdentityTest, ASwitchRaisesRunesThenGoldThenCurrentPlayerChanged) {
    std::vector<std::string> log;
    CounterProbe& probe = engine::GameObject::Create("Counters").AddComponent<CounterProbe>();
    probe.log = &log;
    // One probe stands for both counters; the type passed to UpdateManual tells them apart in the
    // log.
    CountersManager::RegistrationCounter(CouterValueType::Gold, &probe);
    CountersManager::RegistrationCounter(CouterValueType::Rune, &probe);
    // Credited before the handlers subscribe, so its own gold event stays out of the log.
    Manager().CreditGold(20, CheatsReasonChange(100, 20, "x"));
    auto a = PlayersManager::OnRuneCountChanged.Subscribe(
        [&](int total, int change) { log.push_back("rune " + std::to_string(total) + " " + std::to_string(change)); });
    auto b = PlayersManager::OnGoldCountChanged.Subscribe(
        [&](int total, int change) { log.push_back("gold " + std::to_string(total) + " " + std::to_string(change)); });
    auto c = PlayersManager::OnCurrentPlayerChanged.Subscribe([&] { log.push_back("changed"); });
    auto d = PlayersManager::OnCurrentPlayerLoginByFbId.Subscribe([&] { log.push_back("login fb"); });

    PlayersManager::InitializeByFbId("fb1", false);

    // The device profile moved to the social identity, balances and all.
    EXPECT_EQ(log, (std::vector<std::string>{"rune 200 0", "counters Rune", "gold 120 0", "counters Gold", "changed",
                                             "login fb"}));
    EXPECT_EQ(PlayersManager::FbId(), "fb1");
    // The probe writes through a pointer to a local vector, so it leaves the registry before that
    // vector goes out of scope.
    CountersManager::UnregistrationCounter(CouterValueType::Gold, &probe);
    CountersManager::UnregistrationCounter(CouterValueType::Rune, &probe);
}

TEST_F(PlayersManagerIdentityTest, SwitchesWithoutTheSceneManagerLogNoMissingManager) {
    Manager().CreditGold(20, CheatsReasonChange(100, 20, "x"));  // the store stays open across scenes
    engine::Destroy(&Manager().GetGameObject());
    // The step comes before the log is cleared, so messages from the removal itself do not count
    // against the switches.
    Step();
    LogCapture().Clear();
    int balanceEvents = 0;
    int changes = 0;
    // Subscribing has to wait until the manager is gone: its destruction empties these events, and
    // handlers added earlier would count zero whatever happened.
    auto a = PlayersManager::OnGoldCountChanged.Subscribe([&](int, int) { ++balanceEvents; });
    auto b = PlayersManager::OnRuneCountChanged.Subscribe([&](int, int) { ++balanceEvents; });
    auto c = PlayersManager::OnCurrentPlayerChanged.Subscribe([&] { ++changes; });

    PlayersManager::InitializeByFbId("fb1", false);
    PlayersManager::InitializeByOrvaneId("or1", false);
    PlayersManager::InitializeByDefault();

    EXPECT_FALSE(LogCapture().Contains("No singleton component")) << "a switch between scenes is no error";
    EXPECT_EQ(balanceEvents, 0);  // the balances are read through the scene's manager
    // One for each switch: device to fb1, fb1 to or1, and or1 back to the device.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(OnDisk("fb1").GetInt("goldCount"), 120);
}

// Follows two files as they part: 100 + 50 = 150 is in both after the login, then the extra 1 goes
// to fb1 alone. After the logout the device file still gives 150, while fb1 holds 151.
TEST_F(PlayersManagerIdentityTest, FirstSocialLoginCarriesTheDeviceProgressAndLogoutReturnsToTheDeviceFile) {
    Manager().CreditGold(50, CheatsReasonChange(100, 50, "x"));
    PlayersManager::InitializeByFbId("fb1", false);

    EXPECT_FALSE(PlayersManager::IsInitializedAsDefault());
    EXPECT_EQ(OnDisk("fb1").GetInt("goldCount"), 150);
    EXPECT_EQ(OnDisk(Device()).GetInt("goldCount"), 150);  // the device file keeps a copy of that moment

    Manager().CreditGold(1, CheatsReasonChange(150, 1, "x"));
    PlayersManager::InitializeByDefault();  // flushes the social profile, reopens the device one

    EXPECT_TRUE(PlayersManager::IsInitializedAsDefault());
    EXPECT_EQ(engine::StoredPreferences::GetString("lastFileName"), Device());
    EXPECT_EQ(Manager().Gold(), 150);
    EXPECT_EQ(PlayersManager::FbId(), "");
    EXPECT_EQ(OnDisk("fb1").GetInt("goldCount"), 151);
}

// A social identity that already has a profile on this device keeps it,
// whether or not the login asked to look for it.
class ExistingSocialFileTest : public PlayersManagerIdentityTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ExistingSocialFileTest, FirstSocialLoginOpensTheExistingFileInsteadOfReplacingIt) {
    {
        // The inner scope ends this store before the manager opens the same file, so two writers
        // never hold it at once.
        TXTStorageData social("fb1");
        social.SetInt("goldCount", 900);
        social.Flush();
    }
    // Makes the device balance 105, a value that cannot be confused with the 900 in the social
    // file, so the result shows which profile was opened.
    Manager().CreditGold(5, CheatsReasonChange(100, 5, "x"));

    PlayersManager::InitializeByFbId("fb1", GetParam());

    EXPECT_EQ(Manager().Gold(), 900);
    EXPECT_EQ(OnDisk("fb1").GetInt("goldCount"), 900);
    EXPECT_EQ(OnDisk(Device()).GetInt("goldCount"), 105);  // the device profile was flushed as it was
}

INSTANTIATE_TEST_SUITE_P(TryFind, ExistingSocialFileTest, ::testing::Bool());

class RefusedIdentityTest : public PlayersManagerIdentityTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedIdentityTest, AnIdentityThatIsNoPlainFileNameIsRefused) {
    // Opens the device profile first, so the refusals below are tested against a profile that must
    // stay open and unchanged.
    EXPECT_EQ(Manager().Gold(), 100);
    int changes = 0;
    auto a = PlayersManager::OnCurrentPlayerChanged.Subscribe([&] { ++changes; });
    auto b = PlayersManager::OnCurrentPlayerLoginByFbId.Subscribe([&] { ++changes; });
    auto c = PlayersManager::OnCurrentPlayerLoginByOrvaneId.Subscribe([&] { ++changes; });

    PlayersManager::InitializeByFbId(GetParam(), false);
    // The two calls cover both entry points and both values of the second argument.
    PlayersManager::InitializeByOrvaneId(GetParam(), true);

    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(PlayersManager::IsInitializedAsDefault());
    EXPECT_EQ(engine::StoredPreferences::GetString("lastFileName"), Device());
    EXPECT_EQ(PlayersManager::FbId(), "");
    EXPECT_TRUE(LogCapture().Contains("refused identity"));
}

// A path separator is not the only ground for refusal: the list also has a space and a double dot
// in the middle of a name.
INSTANTIATE_TEST_SUITE_P(Names, RefusedIdentityTest, ::testing::Values("../escape", "a/b", "..", "with space", "x..y"));

TEST_F(PlayersManagerIdentityTest, EmptyIdentityMeansTheDevice) {
    // Leaves the device profile first, so that the return to it is a real switch and not a login
    // to the identity already open.
    PlayersManager::InitializeByOrvaneId("pub7", false);
    EXPECT_EQ(PlayersManager::OrvaneId(), "pub7");
    PlayersManager::InitializeByOrvaneId("", false);
    EXPECT_TRUE(PlayersManager::IsInitializedAsDefault());
    EXPECT_EQ(engine::StoredPreferences::GetString("lastFileName"), Device());
}

// No SaveProfile call appears here on purpose of the check: the quit inside QuitAndStartAgain has
// to write every value out by itself.
TEST_F(PlayersManagerIdentityTest, SaveQuitAndStartAgainReadsEveryValueBack) {
    // The reference stays usable across the login below, because a switch exchanges the profile
    // and leaves the component in place.
    PlayersManager& m = Manager();
    PlayersManager::InitializeByFbId("fb1", false);
    // The reason carries the balance before the change, the change and a text; the last check of
    // this test finds the same three in the stored goldReasons entry.
    m.CreditGold(40, CheatsReasonChange(100, 40, "x"));
    ASSERT_TRUE(m.TryDebitRune(15, CheatsReasonChange(200, -15, "y")));
    m.SetHeroLevel(HeroType::Fox, 4);
    m.SetStarsForStage("E1_S1_N", {true, false, true});
    m.AddBoost("shield", 2);
    m.AddChest("gold_chest", 1);
    m.SetHeroAbility(HeroType::Bear, "roar", "True;2");
    PlayersManager::SetMultiplayerRankRatePercent(0.5f);

    QuitAndStartAgain();

    // The restart ends the runtime that owned the first component, so m must not be used any more
    // and the manager is fetched anew.
    PlayersManager& again = Manager();
    EXPECT_EQ(PlayersManager::FbId(), "fb1");
    EXPECT_EQ(again.Gold(), 140);
    EXPECT_EQ(again.Rune(), 185);
    EXPECT_EQ(again.GetHeroLevel(HeroType::Fox), 4);
    EXPECT_EQ(again.GetAdventureStars("E1_S1_N"), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(again.HowManyBoostsIHave("shield"), 2);
    EXPECT_EQ(again.HowManyChestsIHave("gold_chest"), 1);
    EXPECT_TRUE(again.HeroAbilityIsUpgraded(HeroType::Bear, "roar"));
    EXPECT_FLOAT_EQ(PlayersManager::MultiplayerRankRatePercent(), 0.5f);
    EXPECT_EQ(OnDisk("fb1").GetString("goldReasons").value_or(""), "CheatsReasonChange,100,40,x");
}

// The second credit exists in memory alone until the pause. Resuming, which is the call with
// false, writes nothing, so the file stays at 110; pausing then brings it to 120.
TEST_F(PlayersManagerIdentityTest, ChangesReachTheFileOnlyWhenSavedOrPaused) {
    Manager().CreditGold(10, CheatsReasonChange(100, 10, "x"));
    PlayersManager::SaveProfile();
    Manager().CreditGold(10, CheatsReasonChange(110, 10, "x"));
    Runtime().SendApplicationPause(false);
    EXPECT_EQ(OnDisk(Device()).GetInt("goldCount"), 110);
    Runtime().SendApplicationPause(true);
    EXPECT_EQ(OnDisk(Device()).GetInt("goldCount"), 120);
}

// Passes through login, logout, second login, save and restart, then compares the bytes of a file
// that belongs to none of the identities used.
TEST_F(PlayersManagerIdentityTest, AnotherIdentitysFileIsNeverTouched) {
    {
        TXTStorageData other("other");
        other.SetInt("goldCount", 777);
        other.Flush();
    }
    const std::string before = ReadFile(ProfileFile("other"));
    PlayersManager& m = Manager();
    m.CreditGold(3, CheatsReasonChange(100, 3, "x"));
    PlayersManager::InitializeByFbId("fb1", false);
    m.CreditGold(3, CheatsReasonChange(103, 3, "x"));
    PlayersManager::InitializeByDefault();
    PlayersManager::InitializeByFbId("fb1", true);
    PlayersManager::SaveProfile();
    QuitAndStartAgain();
    // 100 + 3 + 3: fb1 was the last identity open, so the restart returns to it and not to the
    // device profile, which stopped at 103.
    EXPECT_EQ(Manager().Gold(), 106);

    EXPECT_EQ(ReadFile(ProfileFile("other")), before);
}

TEST_F(PlayersManagerIdentityTest, AMissingLastFileOpensTheDeviceProfileAtTheNextStart) {
    Manager().CreditGold(5, CheatsReasonChange(100, 5, "x"));
    PlayersManager::InitializeByFbId("fb1", false);
    Manager().CreditGold(5, CheatsReasonChange(105, 5, "x"));
    // The quit comes before the deletion because it flushes the open profile and would write fb1
    // again. That order is why QuitAndStartAgain cannot be used here.
    Runtime().SendApplicationQuit();
    ASSERT_TRUE(engine::Files::Delete(ProfileFile("fb1")));
    RestartRuntime();
    AddManager();

    EXPECT_EQ(Manager().Gold(), 105);  // the device copy from the moment of the login
    EXPECT_TRUE(PlayersManager::IsInitializedAsDefault());
    EXPECT_EQ(engine::StoredPreferences::GetString("lastFileName"), Device());
}

TEST_F(PlayersManagerIdentityTest, ATamperedLastFileNameFallsBackToTheDeviceProfile) {
    // Has to be set before the first read of the balance, since that read opens the profile and
    // takes the name from this preference. The refused name is then replaced by the device name.
    engine::StoredPreferences::SetString("lastFileName", "../../etc/passwd");
    EXPECT_EQ(Manager().Gold(), 100);
    EXPECT_TRUE(PlayersManager::IsInitializedAsDefault());
    EXPECT_EQ(engine::StoredPreferences::GetString("lastFileName"), Device());
    EXPECT_TRUE(LogCapture().Contains("refused profile name"));
}

TEST_F(PlayersManagerIdentityTest, DestroyingTheManagerEmptiesAllItsEventsAndReleasesItsServerListeners) {
    EXPECT_EQ(Manager().Gold(), 100);
    // Exact counts, so that a listener added twice would show here as well as one left behind
    // after the destruction.
    EXPECT_EQ(RequestManager::OnUpdatePlayerProfile.SubscriberCount(), 1);
    EXPECT_EQ(RequestManager::OnNewOrderGetted.SubscriberCount(), 1);
    EXPECT_EQ(RequestManager::OnLoginResult.SubscriberCount(), 1);
    EXPECT_EQ(NetworkConnection::OnConnectionOpened.SubscriberCount(), 1);
    int calls = 0;
    auto a = PlayersManager::OnGoldCountChanged.Subscribe([&](int, int) { ++calls; });
    auto b = PlayersManager::OnAdventureProgressChanged.Subscribe([&] { ++calls; });
    auto c = PlayersManager::OnDetectTwoProfile.Subscribe(
        [&](const std::string&, std::function<void()>, std::function<void()>) { ++calls; });
    // Proves that the subscriptions took hold; without it the checks after the destruction could
    // pass on events that never had a handler.
    ASSERT_TRUE(PlayersManager::OnGoldCountChanged.HasSubscribers());

    engine::Destroy(&Manager().GetGameObject());
    Step();

    EXPECT_FALSE(PlayersManager::OnGoldCountChanged.HasSubscribers());
    EXPECT_FALSE(PlayersManager::OnAdventureProgressChanged.HasSubscribers());
    EXPECT_FALSE(PlayersManager::OnDetectTwoProfile.HasSubscribers());
    EXPECT_EQ(RequestManager::OnUpdatePlayerProfile.SubscriberCount(), 0);
    EXPECT_EQ(RequestManager::OnNewOrderGetted.SubscriberCount(), 0);
    EXPECT_EQ(RequestManager::OnLoginResult.SubscriberCount(), 0);
    EXPECT_EQ(NetworkConnection::OnConnectionOpened.SubscriberCount(), 0);
    EXPECT_TRUE(PlayersManager::IsInitialized());  // the store outlives the component
    // Emptying an event must not raise it.
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace tarnvale::test
