#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "combat/HeroType.h"
#include "foundation/flow/GameModeEnum.h"
#include "foundation/tools/SingletonComponent.h"
#include "net/EventMessage.h"
#include "platform/engine/Event.h"
#include "platform/engine/Static.h"
#include "presentation/SoundCategories.h"
#include "profile/GenderEnum.h"
#include "profile/IStorageData.h"
#include "profile/ReasonChange.h"
#include "records/protocol/ProfileRecords.h"

namespace tarnvale {

struct InProtoNewOrder;
struct InProtoUpdatePlayerProfile;

namespace playersmanager {
// Reasons sent and not yet acknowledged: the log's entries up to an
// absolute position. `epoch` moves whenever a log is emptied or another
// profile opens, so a late acknowledgement cannot remove newer entries.
struct ReasonLogCursor {
    std::uint64_t epoch = 0;
    std::int64_t base = 0;  // absolute position of the log's first entry
};
struct SentReasons {
    std::string key;
    std::uint64_t epoch = 0;
    std::int64_t upTo = 0;
    std::vector<std::string> entries;
};

}  // namespace playersmanager

// The current player's profile. The store itself is class-level: it opens on
// first use under the last used identity and stays open across scenes, while
// this component (one per scene) carries the balance rules and the in-level
// counters. Changes stay in memory until SaveProfile.
class PlayersManager final : public SingletonComponent<PlayersManager> {
public:
    struct Settings {
        int userExperiencePerUserLevel = 1000;
        int heroExperienceFirstCoefficient = 100;
        int heroExperienceSecondCoefficient = 200;
        int initGoldCount = 100;
        int initRuneCount = 200;
    };

    PlayersManager() = default;
    // Authored fields, given before the component is attached (scene data,
    // AddComponent<T>(settings)).
    void Configure(const Settings& settings) { settings_ = settings; }

    // ---- the 15 change events ------------------------------------------
    static inline engine::StaticEvent<void()> OnCurrentPlayerChanged;
    static inline engine::StaticEvent<void()> OnCurrentPlayerLoginByFbId;
    static inline engine::StaticEvent<void()> OnCurrentPlayerLoginByOrvaneId;
    static inline engine::StaticEvent<void()> OnCurrentPlayerLoginByDeviceId;
    static inline engine::StaticEvent<void()> OnCurrentPlayerRewriteOnClient;
    static inline engine::StaticEvent<void()> OnCurrentPlayerRewriteOnServer;
    static inline engine::StaticEvent<void()> OnCurrentPlayerCreateOnServer;
    // Last change date, use the client's copy, use the server's copy.
    static inline engine::StaticEvent<void(const std::string&, std::function<void()>, std::function<void()>)>
        OnDetectTwoProfile;
    // New total, change.
    static inline engine::StaticEvent<void(int, int)> OnRuneCountChanged;
    static inline engine::StaticEvent<void(int, int)> OnGoldCountChanged;
    // Id, new count.
    static inline engine::StaticEvent<void(const std::string&, int)> OnBoostsChanged;
    static inline engine::StaticEvent<void(const std::string&, int)> OnChestsChanged;
    static inline engine::StaticEvent<void(int)> OnUserLevelChanged;
    // New total, difference.
    static inline engine::StaticEvent<void(int, int)> OnUserExperienceChanged;
    static inline engine::StaticEvent<void()> OnAdventureProgressChanged;

    // ---- identity and file ---------------------------------------------
    static bool IsInitialized();
    // Open, and under the device's identifier.
    static bool IsInitializedAsDefault();
    static void InitializeByDefault();
    static void InitializeByFbId(std::string_view fbId, bool tryFind);
    static void InitializeByOrvaneId(std::string_view orvaneId, bool tryFind);
    static std::string FbId();
    static std::string OrvaneId();
    // Writes the profile file when the profile changed.
    static void SaveProfile();
    // Empties the profile and its file.
    static void DeleteProfile();

    // ---- user values (class-level) -------------------------------------
    static std::string UserName();
    static void SetUserName(std::string_view name);
    static std::string LocationCountry();
    static void SetLocationCountry(std::string_view country);
    // Absent until the server sets them.
    static std::optional<int> UserAge();
    static void SetUserAge(int age);
    static std::optional<GenderEnum> UserGender();
    static void SetUserGender(GenderEnum gender);
    static std::optional<int> UserGameExperienceYears();
    static void SetUserGameExperienceYears(int years);
    static int UserLevel();
    static int UserExperience();
    static int MultiplayerRank();
    static void SetMultiplayerRank(int rank);
    // -1 until known; writes are clamped to 0..1.
    static float MultiplayerRankRatePercent();
    static void SetMultiplayerRankRatePercent(float value);
    static float MultiplayerPercentToNextRank();
    static void SetMultiplayerPercentToNextRank(float value);

    // ---- device-wide preferences ---------------------------------------
    static std::string GetLanguage(std::string_view defaultLanguage);
    static void SetLanguage(std::string_view language);
    static bool IntroIsPlayed();
    static void SetIntroIsPlayed(bool played);

    // ---- currencies ----------------------------------------------------
    int Gold() const;
    int Rune() const;
    // Nothing happens for an amount below 1 or without a reason.
    void CreditGold(int amount, const ReasonChange* reason);
    void CreditGold(int amount, const ReasonChange& reason) { CreditGold(amount, &reason); }
    void CreditRune(int amount, const ReasonChange* reason);
    void CreditRune(int amount, const ReasonChange& reason) { CreditRune(amount, &reason); }
    // False, and nothing changes, for a negative amount, a balance below it or
    // no reason. An amount of 0 succeeds.
    [[nodiscard]] bool TryDebitGold(int amount, const ReasonChange* reason);
    [[nodiscard]] bool TryDebitGold(int amount, const ReasonChange& reason) { return TryDebitGold(amount, &reason); }
    [[nodiscard]] bool TryDebitRune(int amount, const ReasonChange* reason);
    [[nodiscard]] bool TryDebitRune(int amount, const ReasonChange& reason) { return TryDebitRune(amount, &reason); }
    void ResetRune();
    void ResetParam();

    // In-level counters; they only count inside a level.
    int GettedGoldInGame() const { return gettedGoldInGame_; }
    // Adds max(0, value).
    void SetGettedGoldInGame(int value);
    int SpendGoldInGame() const { return spendGoldInGame_; }
    int SpendRuneInGame() const { return spendRuneInGame_; }

    // ---- levels ------------------------------------------------------
    int UserExperienceToNextUserLevel() const;
    // The highest user level the level rule can count to.
    int MaxUserLevel() const;
    // At most one level per call; the rest carries over.
    void AddUserExperience(int amount);
    int GetHeroLevel(HeroType type, bool isBonusStage = false) const;
    int SetHeroLevel(HeroType type, int level, bool isBonusStage = false);
    int GetHeroExperience(HeroType type) const;
    int SetHeroExperience(HeroType type, int experience);
    int GetHeroExperienceToNextHeroLevel(HeroType type) const;
    int GetHeroExperienceToNextHeroLevel(HeroType type, int level) const;

    // ---- abilities: "id=data" entries joined by ":" --------------------
    std::string GetHeroAbility(HeroType type, std::string_view abilityId, bool isBonus = false) const;
    bool HeroAbilityIsUpgraded(HeroType type, std::string_view abilityId) const;
    void SetHeroAbility(HeroType type, std::string_view abilityId, std::string_view data, bool isBonus = false);
    void ResetHeroAbility(HeroType type);
    void ResetBonusStageHeroAbility(HeroType type);

    // ---- things and bag ------------------------------------------------
    std::string GetHeroThings(HeroType type) const;
    void SetHeroThings(HeroType type, std::string_view things);
    std::string BagThings() const;
    void SetBagThings(std::string_view things);
    int ShopBugCount() const;
    void SetShopBugCount(int count);

    // ---- boosts and chests: "id|count" entries joined by "," -----------
    void AddBoost(std::string_view boostId, int count);
    [[nodiscard]] bool RemoveBoost(std::string_view boostId, int count);
    int HowManyBoostsIHave(std::string_view boostId) const;
    void ClearBoosts();
    std::string BoostsForGame() const;
    void SetBoostsForGame(std::string_view boosts);
    void AddChest(std::string_view chestId, int count);
    [[nodiscard]] bool RemoveChest(std::string_view chestId, int count);
    int HowManyChestsIHave(std::string_view chestId) const;
    int HowManyChestsIHave() const;
    std::vector<std::string> HaveChestIds() const;
    void ResetChests();
    std::string LastOpenChest() const;
    void SetLastOpenChest(std::string_view content);
    int CountOfBougthChestsPerDay() const;
    void SetCountOfBougthChestsPerDay(int count);
    // Kept as an ISO 8601 UTC text ("2024-03-05T14:07:09Z"); now when absent.
    std::chrono::system_clock::time_point LastDateOfBoughtChest() const;
    void SetLastDateOfBoughtChest(std::chrono::system_clock::time_point date);
    std::string MapChests() const;
    void SetMapChests(std::string_view chests);

    // ---- adventure progress --------------------------------------------
    // Three false flags for a stage without stars.
    std::vector<bool> GetAdventureStars(std::string_view id) const;
    // A star earned once stays earned.
    void SetStarsForStage(std::string_view id, const std::vector<bool>& stars);
    bool IsCompleteAdventure(int& minGetStarsForAllMode) const;
    void CompleteAdventure(int minGetStarsForAllMode);
    bool IsStagePassedFirstTime(std::string_view key) const;
    void SetStagePassedFirstTime(std::string_view key);
    void ResetAdventureProgress();
    bool IsAdventureModeCompleted() const;

    // ---- game counters -------------------------------------------------
    void WinGame(GameModeEnum mode);
    void LoseGame(GameModeEnum mode);
    int AdventureModeGamesPlayed() const;
    int AdventureModeGamesWinned() const;
    int AdventureModeGamesLosses() const;
    int MultiplayerModeGamesPlayed() const;
    int MultiplayerModeGamesWinned() const;
    int MultiplayerModeGamesLosses() const;
    int CooperativeModeGamesPlayed() const;
    int CooperativeModeGamesWinned() const;
    int CooperativeModeGamesLosses() const;
    int TotalGamesPlayed() const;
    int TotalGamesWinned() const;
    int TotalGamesLosses() const;

    // ---- choices and flags ---------------------------------------------
    HeroType LastSelectHero() const;
    void SetLastSelectHero(HeroType type);
    HeroType LastSelectHeroBeforeBonus() const;
    void SetLastSelectHeroBeforeBonus(HeroType type);
    int LastDifficulty() const;
    void SetLastDifficulty(int mode);
    int LastDifficultyRange() const;
    void SetLastDifficultyRange(int range);
    bool TutorialAbilityIsUpgraded() const;
    void SetTutorialAbilityIsUpgraded(bool upgraded);
    int NeedToPlayMainMenuTutorial() const;
    void SetNeedToPlayMainMenuTutorial(int state);
    float GetVolume(SoundCategories category) const;
    void SetVolume(SoundCategories category, float value);
    int GetPropertyAchievements(std::string_view key) const;
    void SetPropertyAchievements(std::string_view key, int value);
    bool GetAchievementFlag(std::string_view id) const;
    void SetAchievementFlag(std::string_view id, bool value);

    // ---- synchronisation with the game server ----------------------------
    // Sends the open social profile with its pending change reasons; the
    // reasons stay logged until the server acknowledges them.
    void SendProfile();

    // ---- store purchases -------------------------------------------------
    // Whether the open profile was credited for the store transaction.
    static bool IsPurchaseDelivered(std::string_view transactionId);
    // Credits the runes of a store purchase and keeps its transaction id,
    // saved together; false (logged, nothing changed) for a transaction
    // credited already or runes the balance refuses.
    [[nodiscard]] bool CreditPurchasedRune(int amount, const ReasonChange& reason, const std::string& transactionId);

    const Settings& GetSettings() const { return settings_; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static IStorageData& CurrentPlayer();
    static std::string LastFileName();
    static void SetLastFileName(std::string_view fileName);
    // False (logged, nothing changed) for a name that cannot be a file name.
    [[nodiscard]] static bool InitializeFor(std::string_view fileName, bool tryFind);
    static void OpenStore(std::string_view fileName);
    static void SetFbId(std::string_view fbId);
    static void SetOrvaneId(std::string_view orvaneId);
    static void SetUserLevel(int level);
    static void UpdateUserExperience(int value, int difference);

    void SetGold(int gold, int changeAmount);
    void SetRune(int rune, int changeAmount);
    void AddSpendGoldInGame(int value);
    void AddSpendRuneInGame(int value);
    static void LogReason(std::string_view key, const ReasonChange& reason);

    void AddToList(std::string_view key, std::string_view id, int count,
                   engine::Event<void(const std::string&, int)>& changed);
    bool RemoveFromList(std::string_view key, std::string_view id, int count,
                        engine::Event<void(const std::string&, int)>& changed);
    int CountInList(std::string_view key, std::string_view id) const;
    void SetAdventureProgress(std::string_view progress);
    void AddGameCounter(std::string_view key);

    // ---- synchronisation with the game server ----------------------------
    ProtoDictionary SerializeProfile() const;
    void UpdatePlayerProfile(const InProtoUpdatePlayerProfile& update);
    // False (logged, nothing changed) for a record that cannot be a profile.
    [[nodiscard]] bool RewritePlayerProfile(const ProtoPlayerProfile& profile);
    void ProcessingOrder(const InProtoNewOrder& order);
    // CreditRune that tells whether the runes were credited.
    [[nodiscard]] bool TryCreditRune(int amount, const ReasonChange& reason);
    // The open profile's file name: the identity a server answer must find open.
    static std::string OpenIdentity();
    static bool IsSocialProfileOpen();
    static playersmanager::SentReasons TakeSentReasons(std::string_view key,
                                                       ProtoArray<ProtoRef<ProtoReason>>& records);
    static void AcknowledgeReasons(const std::string& identity, const playersmanager::SentReasons& sent);
    static void ForgetSentReasons(std::string_view key);
    static void ForgetSentReasons();
    // Sends again, on a logged-in connection, the confirmation of every order
    // the open profile credited and the server has not acknowledged.
    static void ResendOrderConfirmations();
    // The acknowledgement handler of one confirmation of the product's
    // credit; `newCredit` starts a credit of its own.
    static AckCallBack OrderConfirmed(const std::string& identity, const std::string& productId, bool newCredit);
    static void AcknowledgeOrder(const std::string& identity, const std::string& productId, std::uint64_t credit);
    static std::vector<std::string> DeliveredOrders();
    // The two answers of a two-profile choice; each acts only on the identity
    // the choice was asked for.
    static void UseClientProfile(const std::string& identity);
    static void UseServerProfile(const std::string& identity, const ProtoRef<ProtoPlayerProfile>& profile);

    static inline engine::Static<std::array<playersmanager::ReasonLogCursor, 2>> reasonCursors_{};

    static inline engine::Static<std::unique_ptr<IStorageData>> currentPlayer_{};
    // The credit each outstanding confirmation stands for, by identity and product.
    static inline engine::Static<std::map<std::pair<std::string, std::string>, std::uint64_t>> orderCredits_{};
    static inline engine::Static<std::uint64_t> orderCreditCount_{0};

    Settings settings_;
    int gettedGoldInGame_ = 0;
    int spendGoldInGame_ = 0;
    int spendRuneInGame_ = 0;
};

}  // namespace tarnvale
