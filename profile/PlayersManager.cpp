#include "profile/PlayersManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "adventure/AdventureModeManager.h"
#include "foundation/flow/LoadingLevelManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/ui/CountersManager.h"
#include "net/RequestManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Preferences.h"
#include "profile/TXTStorageData.h"
#include "social/AnalyticsManager.h"
#include "social/FacebookManager.h"

namespace tarnvale {

namespace {

constexpr const char* kClass = "PlayersManager";

// Stored preferences.
constexpr const char* kLastFileName = "lastFileName";
constexpr const char* kCurrentLanguage = "currentLanguage";
constexpr const char* kStartIntroIsPlayed = "startIntroIsPlayed";

// Profile keys.
constexpr const char* kFbId = "fbId";
constexpr const char* kOrvaneId = "OrvaneId";
constexpr const char* kGoldCount = "goldCount";
constexpr const char* kRuneCount = "runeCount";
constexpr const char* kGoldReasons = "goldReasons";
constexpr const char* kRuneReasons = "runeReasons";
constexpr const char* kUserName = "lastUserName";
constexpr const char* kLocationCountry = "lastLocationCountry";
constexpr const char* kUserAge = "userAge";
constexpr const char* kUserGender = "userGender";
constexpr const char* kUserGameExperienceYears = "userGameExperienceYears";
constexpr const char* kUserLevel = "userLevel";
constexpr const char* kUserExperience = "userExperienceCount";
constexpr const char* kMultiplayerRank = "multiplayerRank";
constexpr const char* kMultiplayerRankRatePercent = "multiplayerRankRatePercent";
constexpr const char* kMultiplayerPercentToNextRank = "multiplayerPercentToNextRank";
constexpr const char* kHeroLevel = "heroLevel_";
constexpr const char* kHeroLevelBonus = "heroLevel_bonusLevel";
constexpr const char* kHeroExperience = "heroExperience_";
constexpr const char* kHeroAbilities = "heroAbilities_";
constexpr const char* kHeroAbilitiesBonus = "heroAbilities_bonusLevel_";
constexpr const char* kHeroThings = "heroThings_";
constexpr const char* kDefaultHeroThings = ",,,,,,";
constexpr const char* kBagThings = "bagThings";
constexpr const char* kShopBagCount = "shopBagCount";
constexpr int kDefaultShopBagCount = 8;
constexpr const char* kBoosts = "boosts";
constexpr const char* kLastBoostsForGame = "lastBoostsForGame";
constexpr const char* kChests = "chests";
constexpr const char* kLastOpenChest = "lastOpenChestContent";
constexpr const char* kCountOfBougthChestsPerDay = "countOfBougthChestsPerDay";
constexpr const char* kLastDateOfBoughtChest = "lastDateOfBoughtChest";
constexpr const char* kMapChests = "map_chests";
constexpr const char* kAdventureProgress = "adventureProgress";
constexpr const char* kAdventureComplete = "adventureComplete";
constexpr const char* kIsAdventureModeCompleted = "isAdventureModeCompleted";
constexpr const char* kLastSelectHero = "lastSelectHero";
constexpr const char* kLastSelectHeroMenu = "lastSelectHero_menu";
constexpr const char* kLastDifficultyMode = "lastDifficultyMode";
constexpr const char* kLastDifficultyRange = "lastDifficultyRange";
constexpr const char* kTutorialAbility = "tutorial_ability";
constexpr const char* kMainMenuTutorial = "mainmenu_tutorial";

struct ModeCounterKeys {
    GameModeEnum mode;
    const char* played;
    const char* winned;
    const char* losses;
};
constexpr std::array<ModeCounterKeys, 3> kModeCounters{{
    {GameModeEnum::Adventure, "adventureModeGamesPlayed", "adventureModeGamesWinned", "adventureModeGamesLosses"},
    {GameModeEnum::Multiplayer, "multiplayerModeGamesPlayed", "multiplayerModeGamesWinned",
     "multiplayerModeGamesLosses"},
    {GameModeEnum::Cooperative, "cooperativeModeGamesPlayed", "cooperativeModeGamesWinned",
     "cooperativeModeGamesLosses"},
}};

// Splits as the stored lists were written: every separator splits, empty
// pieces included ("" gives one empty piece).
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string Join(const std::vector<std::string>& parts, char separator, bool skipEmpty) {
    std::string text;
    bool first = true;
    for (const std::string& part : parts) {
        if (skipEmpty && part.empty()) continue;
        if (!first) text += separator;
        first = false;
        text += part;
    }
    return text;
}

// The identifier of an "id<separator>rest" entry: exactly the text before the
// first separator (the whole entry when there is none).
std::string_view EntryId(std::string_view entry, char separator) {
    const std::size_t at = entry.find(separator);
    return at == std::string_view::npos ? entry : entry.substr(0, at);
}

std::string Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

float Clamp01(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

std::string HeroKey(const char* prefix, HeroType type) { return std::string(prefix) + ToString(type); }

bool IsInLevelScene() {
    const Scenes scene = LoadingLevelManager::CurrentScene();
    return scene != Scenes::Loading && scene != Scenes::Menu;
}

// Dates in the profile: ISO 8601 in UTC to the second, the same on every device.
std::string DateText(std::chrono::system_clock::time_point date) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(date);
    const auto days = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day ymd{days};
    const std::chrono::hh_mm_ss time{seconds - days};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::optional<std::chrono::system_clock::time_point> ParseDate(std::string_view text) {
    // yyyy-MM-ddTHH:mm:ssZ
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z') {
        return std::nullopt;
    }
    const auto number = [&](std::size_t at, std::size_t length) -> std::optional<int> {
        int value = 0;
        const char* first = text.data() + at;
        const char* last = first + length;
        const auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc() || end != last || *first == '-' || *first == '+') return std::nullopt;
        return value;
    };
    const auto year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const auto hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                                          std::chrono::day(static_cast<unsigned>(*day))};
    if (!ymd.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    return std::chrono::sys_days(ymd) + std::chrono::hours(*hour) + std::chrono::minutes(*minute) +
           std::chrono::seconds(*second);
}

// One "id|count" entry of the boost and chest lists. An entry whose count
// does not read is kept as it was written unless it is changed.
struct CountEntry {
    std::string id;
    std::optional<int> count;
    std::string text;
};

std::vector<CountEntry> ParseCounts(std::string_view key, const std::string& list) {
    std::vector<CountEntry> entries;
    for (std::string& text : Split(list, ',')) {
        if (text.empty()) continue;
        CountEntry entry;
        entry.id = std::string(EntryId(text, '|'));
        if (entry.id.size() < text.size()) {
            entry.count = TextFormat::ParseInt32(std::string_view(text).substr(entry.id.size() + 1));
        }
        if (!entry.count) Console::Warning(kClass, "unreadable entry", text, "in", std::string(key));
        entry.text = std::move(text);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string WriteCounts(const std::vector<CountEntry>& entries) {
    std::vector<std::string> parts;
    parts.reserve(entries.size());
    for (const CountEntry& entry : entries) parts.push_back(entry.text);
    return Join(parts, ',', true);
}

void SetCount(CountEntry& entry, int count) {
    entry.count = count;
    entry.text = entry.id + "|" + std::to_string(count);
}

}  // namespace

// ---- identity and file -------------------------------------------------------

IStorageData& PlayersManager::CurrentPlayer() {
    if (!*currentPlayer_) {
        std::string fileName = LastFileName();
        const bool plain = engine::Files::IsPlainFileName(fileName);
        if (!plain) Console::Error(kClass, "CurrentPlayer", "refused profile name", fileName, "(not a plain file name)");
        if (!plain || !TXTStorageData::HasFile(fileName)) {
            // The last profile is gone: back to the device profile, and the
            // social login that pointed at it is forgotten.
            SetLastFileName("");
            fileName = LastFileName();
            if (FacebookManager* facebook = FacebookManager::ExistingInstance()) facebook->HideLogout();
        }
        OpenStore(fileName);
    }
    return **currentPlayer_;
}

void PlayersManager::OpenStore(std::string_view fileName) {
    currentPlayer_ = std::make_unique<TXTStorageData>(fileName);
}

std::string PlayersManager::LastFileName() {
    return engine::PlayerPrefs::GetString(kLastFileName, engine::Application::DeviceUniqueIdentifier());
}

void PlayersManager::SetLastFileName(std::string_view fileName) {
    engine::PlayerPrefs::SetString(kLastFileName,
                                   fileName.empty() ? engine::Application::DeviceUniqueIdentifier() : fileName);
    engine::PlayerPrefs::Save();
}

bool PlayersManager::IsInitialized() { return static_cast<bool>(*currentPlayer_); }

bool PlayersManager::IsInitializedAsDefault() {
    return IsInitialized() && (*currentPlayer_)->IsCurrentFileNameEqual(engine::Application::DeviceUniqueIdentifier());
}

bool PlayersManager::InitializeFor(std::string_view requested, bool tryFind) {
    const std::string device = engine::Application::DeviceUniqueIdentifier();
    const std::string fileName = requested.empty() ? device : std::string(requested);
    if (!engine::Files::IsPlainFileName(fileName)) {
        Console::Error(kClass, "InitializeFor", "refused identity", fileName, "(not a plain file name)");
        return false;
    }
    SetLastFileName(fileName);
    std::unique_ptr<IStorageData>& store = *currentPlayer_;
    if (!store) {
        OpenStore(fileName);
    } else {
        if (store->IsCurrentFileNameEqual(fileName)) return true;
        // An identity that already has a file here opens that file, whether
        // or not the caller asked to look for it: moving the device profile
        // over it would throw its progress away.
        (void)tryFind;
        if (!store->IsCurrentFileNameEqual(device) || TXTStorageData::HasFile(fileName)) {
            store->Flush();
            OpenStore(fileName);
        } else {
            // The first social login on this device takes the device's progress along.
            store->FlushAndCloneTo(fileName);
        }
    }
    if (PlayersManager* self = Instance()) {
        ActionExtension::SafeInvoke(OnRuneCountChanged, self->Rune(), 0);
        CountersManager::UpdateCounters(CouterValueType::Rune);
        ActionExtension::SafeInvoke(OnGoldCountChanged, self->Gold(), 0);
        CountersManager::UpdateCounters(CouterValueType::Gold);
    }
    ActionExtension::SafeInvoke(OnCurrentPlayerChanged);
    return true;
}

void PlayersManager::InitializeByDefault() {
    if (!InitializeFor(engine::Application::DeviceUniqueIdentifier(), false)) return;
    SetFbId("");
    SetOrvaneId("");
    ActionExtension::SafeInvoke(OnCurrentPlayerLoginByDeviceId);
}

void PlayersManager::InitializeByFbId(std::string_view fbId, bool tryFind) {
    if (!InitializeFor(fbId, tryFind)) return;
    SetFbId(fbId);
    SetOrvaneId("");
    ActionExtension::SafeInvoke(OnCurrentPlayerLoginByFbId);
}

void PlayersManager::InitializeByOrvaneId(std::string_view orvaneId, bool tryFind) {
    if (!InitializeFor(orvaneId, tryFind)) return;
    SetFbId("");
    SetOrvaneId(orvaneId);
    ActionExtension::SafeInvoke(OnCurrentPlayerLoginByOrvaneId);
}

std::string PlayersManager::FbId() { return CurrentPlayer().GetString(kFbId, ""); }
std::string PlayersManager::OrvaneId() { return CurrentPlayer().GetString(kOrvaneId, ""); }
void PlayersManager::SetFbId(std::string_view fbId) { CurrentPlayer().SetString(kFbId, fbId); }
void PlayersManager::SetOrvaneId(std::string_view orvaneId) { CurrentPlayer().SetString(kOrvaneId, orvaneId); }

void PlayersManager::SaveProfile() {
    if (*currentPlayer_) (*currentPlayer_)->Flush();
}

void PlayersManager::DeleteProfile() {
    if (!*currentPlayer_) return;
    (*currentPlayer_)->DeleteAll();
    (*currentPlayer_)->Flush();
}

// ---- component -----------------------------------------------------------------

void PlayersManager::OnCreate() {
    Listen(RequestManager::OnUpdatePlayerProfile,
           [this](const InProtoUpdatePlayerProfile& update) { UpdatePlayerProfile(update); });
    Listen(RequestManager::OnNewOrderGetted, [this](const InProtoNewOrder& order) { ProcessingOrder(order); });
}

void PlayersManager::OnDestroy() {
    OnCurrentPlayerChanged.Clear();
    OnCurrentPlayerLoginByFbId.Clear();
    OnCurrentPlayerLoginByOrvaneId.Clear();
    OnCurrentPlayerLoginByDeviceId.Clear();
    OnCurrentPlayerRewriteOnClient.Clear();
    OnCurrentPlayerRewriteOnServer.Clear();
    OnCurrentPlayerCreateOnServer.Clear();
    OnDetectTwoProfile.Clear();
    OnRuneCountChanged.Clear();
    OnGoldCountChanged.Clear();
    OnBoostsChanged.Clear();
    OnChestsChanged.Clear();
    OnUserLevelChanged.Clear();
    OnUserExperienceChanged.Clear();
    OnAdventureProgressChanged.Clear();
}

void PlayersManager::OnApplicationPause(bool paused) {
    if (paused) SaveProfile();
}

void PlayersManager::OnApplicationQuit() { SaveProfile(); }

void PlayersManager::UpdatePlayerProfile(const InProtoUpdatePlayerProfile&) {}
void PlayersManager::ProcessingOrder(const InProtoNewOrder&) {}

// ---- user values ---------------------------------------------------------------

std::string PlayersManager::UserName() {
    IStorageData& store = CurrentPlayer();
    if (store.GetString(kUserName, "").empty()) store.DeleteKey(kUserName);
    std::string social;
    if (const FacebookManager* facebook = FacebookManager::ExistingInstance()) {
        social = Trim(facebook->MyUserFirstName() + " " + facebook->MyUserLastName());
    }
    return store.GetString(kUserName, social);
}

void PlayersManager::SetUserName(std::string_view name) { CurrentPlayer().SetString(kUserName, name); }

std::string PlayersManager::LocationCountry() {
    IStorageData& store = CurrentPlayer();
    if (store.GetString(kLocationCountry, "").empty()) store.DeleteKey(kLocationCountry);
    std::string social;
    if (const FacebookManager* facebook = FacebookManager::ExistingInstance()) social = facebook->MyLocationCountry();
    return store.GetString(kLocationCountry, social);
}

void PlayersManager::SetLocationCountry(std::string_view country) {
    CurrentPlayer().SetString(kLocationCountry, country);
}

std::optional<int> PlayersManager::UserAge() {
    IStorageData& store = CurrentPlayer();
    if (!store.HasKey(kUserAge)) return std::nullopt;
    return store.GetInt(kUserAge);
}
void PlayersManager::SetUserAge(int age) { CurrentPlayer().SetInt(kUserAge, age); }

std::optional<GenderEnum> PlayersManager::UserGender() {
    IStorageData& store = CurrentPlayer();
    if (!store.HasKey(kUserGender)) return std::nullopt;
    return static_cast<GenderEnum>(store.GetInt(kUserGender));
}
void PlayersManager::SetUserGender(GenderEnum gender) {
    CurrentPlayer().SetInt(kUserGender, static_cast<std::int32_t>(gender));
}

std::optional<int> PlayersManager::UserGameExperienceYears() {
    IStorageData& store = CurrentPlayer();
    if (!store.HasKey(kUserGameExperienceYears)) return std::nullopt;
    return store.GetInt(kUserGameExperienceYears);
}
void PlayersManager::SetUserGameExperienceYears(int years) {
    CurrentPlayer().SetInt(kUserGameExperienceYears, years);
}

int PlayersManager::UserLevel() { return CurrentPlayer().GetInt(kUserLevel, 1); }

void PlayersManager::SetUserLevel(int level) {
    CurrentPlayer().SetInt(kUserLevel, level);
    ActionExtension::SafeInvoke(OnUserLevelChanged, level);
}

int PlayersManager::UserExperience() { return CurrentPlayer().GetInt(kUserExperience, 0); }

void PlayersManager::UpdateUserExperience(int value, int difference) {
    CurrentPlayer().SetInt(kUserExperience, value);
    ActionExtension::SafeInvoke(OnUserExperienceChanged, value, difference);
}

int PlayersManager::MultiplayerRank() { return CurrentPlayer().GetInt(kMultiplayerRank, 1); }
void PlayersManager::SetMultiplayerRank(int rank) { CurrentPlayer().SetInt(kMultiplayerRank, rank); }
float PlayersManager::MultiplayerRankRatePercent() { return CurrentPlayer().GetFloat(kMultiplayerRankRatePercent, -1.0f); }
void PlayersManager::SetMultiplayerRankRatePercent(float value) {
    CurrentPlayer().SetFloat(kMultiplayerRankRatePercent, Clamp01(value));
}
float PlayersManager::MultiplayerPercentToNextRank() {
    return CurrentPlayer().GetFloat(kMultiplayerPercentToNextRank, 1.0f);
}
void PlayersManager::SetMultiplayerPercentToNextRank(float value) {
    CurrentPlayer().SetFloat(kMultiplayerPercentToNextRank, Clamp01(value));
}

// ---- device-wide preferences -----------------------------------------------

std::string PlayersManager::GetLanguage(std::string_view defaultLanguage) {
    return engine::PlayerPrefs::GetString(kCurrentLanguage, std::string(defaultLanguage));
}
void PlayersManager::SetLanguage(std::string_view language) {
    engine::PlayerPrefs::SetString(kCurrentLanguage, language);
}
bool PlayersManager::IntroIsPlayed() { return engine::PlayerPrefs::GetInt(kStartIntroIsPlayed, 0) == 1; }
void PlayersManager::SetIntroIsPlayed(bool played) { engine::PlayerPrefs::SetInt(kStartIntroIsPlayed, played ? 1 : 0); }

// ---- currencies ------------------------------------------------------------------

int PlayersManager::Gold() const { return CurrentPlayer().GetInt(kGoldCount, settings_.initGoldCount); }
int PlayersManager::Rune() const { return CurrentPlayer().GetInt(kRuneCount, settings_.initRuneCount); }

void PlayersManager::SetGold(int gold, int changeAmount) {
    CurrentPlayer().SetInt(kGoldCount, gold);
    ActionExtension::SafeInvoke(OnGoldCountChanged, gold, changeAmount);
}

void PlayersManager::SetRune(int rune, int changeAmount) {
    CurrentPlayer().SetInt(kRuneCount, rune);
    ActionExtension::SafeInvoke(OnRuneCountChanged, rune, changeAmount);
}

void PlayersManager::LogReason(std::string_view key, const ReasonChange& reason) {
    IStorageData& store = CurrentPlayer();
    std::vector<std::string> entries;
    if (const std::optional<std::string> log = store.GetString(key)) entries = Split(*log, ';');
    entries.push_back(reason.Serialize());
    store.SetString(key, Join(entries, ';', true));
}

void PlayersManager::CreditGold(int amount, const ReasonChange* reason) {
    if (amount <= 0 || reason == nullptr) return;
    const int gold = Gold();
    if (gold > INT_MAX - amount) {
        Console::Error(kClass, "CreditGold", "refused: the balance", gold, "cannot take", amount, "more");
        return;
    }
    LogReason(kGoldReasons, *reason);
    SetGold(gold + amount, amount);
}

void PlayersManager::CreditRune(int amount, const ReasonChange* reason) {
    if (amount < 1 || reason == nullptr) return;
    const int rune = Rune();
    if (rune > INT_MAX - amount) {
        Console::Error(kClass, "CreditRune", "refused: the balance", rune, "cannot take", amount, "more");
        return;
    }
    LogReason(kRuneReasons, *reason);
    SetRune(rune + amount, amount);
}

bool PlayersManager::TryDebitGold(int amount, const ReasonChange* reason) {
    if (amount < 0 || reason == nullptr) return false;
    const int gold = Gold();
    if (gold < amount) return false;
    LogReason(kGoldReasons, *reason);
    SetGold(gold - amount, -amount);
    AddSpendGoldInGame(amount);
    AnalyticsManager::SetSpentGold(SaturatingAdd(AnalyticsManager::SpentGold(), amount));
    return true;
}

bool PlayersManager::TryDebitRune(int amount, const ReasonChange* reason) {
    if (amount < 0 || reason == nullptr) return false;
    const int rune = Rune();
    if (rune < amount) return false;
    LogReason(kRuneReasons, *reason);
    SetRune(rune - amount, -amount);
    AddSpendRuneInGame(amount);
    AnalyticsManager::SetSpentRune(SaturatingAdd(AnalyticsManager::SpentRune(), amount));
    return true;
}

void PlayersManager::ResetRune() {
    IStorageData& store = CurrentPlayer();
    store.SetInt(kRuneCount, settings_.initRuneCount);
    store.SetString(kRuneReasons, "");
    ActionExtension::SafeInvoke(OnRuneCountChanged, Rune(), 0);
}

void PlayersManager::ResetParam() {
    IStorageData& store = CurrentPlayer();
    store.SetInt(kGoldCount, settings_.initGoldCount);
    store.SetString(kGoldReasons, "");
    SetCountOfBougthChestsPerDay(0);
    SetLastDateOfBoughtChest(std::chrono::system_clock::now());
    SetShopBugCount(kDefaultShopBagCount);
    SetNeedToPlayMainMenuTutorial(0);
    SetTutorialAbilityIsUpgraded(false);
    ActionExtension::SafeInvoke(OnGoldCountChanged, Gold(), 0);
}

void PlayersManager::SetGettedGoldInGame(int value) {
    if (!IsInLevelScene()) return;
    gettedGoldInGame_ = SaturatingAdd(gettedGoldInGame_, std::max(0, value));
}

void PlayersManager::AddSpendGoldInGame(int value) {
    if (!IsInLevelScene()) return;
    spendGoldInGame_ = SaturatingAdd(spendGoldInGame_, std::max(0, value));
}

void PlayersManager::AddSpendRuneInGame(int value) {
    if (!IsInLevelScene()) return;
    spendRuneInGame_ = SaturatingAdd(spendRuneInGame_, std::max(0, value));
}

// ---- levels ----------------------------------------------------------------------

int PlayersManager::UserExperienceToNextUserLevel() const {
    const long long next = static_cast<long long>(UserLevel()) * settings_.userExperiencePerUserLevel + 1000;
    return static_cast<int>(std::clamp<long long>(next, INT_MIN, INT_MAX));
}

void PlayersManager::AddUserExperience(int amount) {
    if (amount <= 0) return;
    int total = SaturatingAdd(UserExperience(), amount);
    const int next = UserExperienceToNextUserLevel();
    if (next > 0 && total >= next) {
        SetUserLevel(UserLevel() + 1);
        total %= next;
    }
    UpdateUserExperience(total, amount);
}

int PlayersManager::GetHeroLevel(HeroType type, bool isBonusStage) const {
    return CurrentPlayer().GetInt(HeroKey(isBonusStage ? kHeroLevelBonus : kHeroLevel, type), 1);
}

int PlayersManager::SetHeroLevel(HeroType type, int level, bool isBonusStage) {
    CurrentPlayer().SetInt(HeroKey(isBonusStage ? kHeroLevelBonus : kHeroLevel, type), level);
    return level;
}

int PlayersManager::GetHeroExperience(HeroType type) const {
    return CurrentPlayer().GetInt(HeroKey(kHeroExperience, type), 0);
}

int PlayersManager::SetHeroExperience(HeroType type, int experience) {
    CurrentPlayer().SetInt(HeroKey(kHeroExperience, type), experience);
    return experience;
}

int PlayersManager::GetHeroExperienceToNextHeroLevel(HeroType type) const {
    return GetHeroExperienceToNextHeroLevel(type, GetHeroLevel(type, false));
}

int PlayersManager::GetHeroExperienceToNextHeroLevel(HeroType, int level) const {
    const long long next = settings_.heroExperienceSecondCoefficient +
                           static_cast<long long>(level) * level * settings_.heroExperienceFirstCoefficient;
    return static_cast<int>(std::clamp<long long>(next, INT_MIN, INT_MAX));
}

// ---- abilities -------------------------------------------------------------------

std::string PlayersManager::GetHeroAbility(HeroType type, std::string_view abilityId, bool isBonus) const {
    const std::string list = CurrentPlayer().GetString(HeroKey(isBonus ? kHeroAbilitiesBonus : kHeroAbilities, type), "");
    for (const std::string& entry : Split(list, ':')) {
        if (EntryId(entry, '=') != abilityId) continue;
        return entry.size() > abilityId.size() ? entry.substr(abilityId.size() + 1) : std::string();
    }
    return {};
}

bool PlayersManager::HeroAbilityIsUpgraded(HeroType type, std::string_view abilityId) const {
    const std::string data = GetHeroAbility(type, abilityId, false);
    if (data.empty()) return false;
    const std::string_view flag = EntryId(data, ';');
    if (const std::optional<bool> upgraded = TextFormat::ParseBool(flag)) return *upgraded;
    Console::Warning(kClass, "HeroAbilityIsUpgraded", "unreadable flag", std::string(flag), "of", std::string(abilityId));
    return false;
}

void PlayersManager::SetHeroAbility(HeroType type, std::string_view abilityId, std::string_view data, bool isBonus) {
    IStorageData& store = CurrentPlayer();
    const std::string key = HeroKey(isBonus ? kHeroAbilitiesBonus : kHeroAbilities, type);
    std::vector<std::string> entries = Split(store.GetString(key, ""), ':');
    const std::string replacement = std::string(abilityId) + "=" + std::string(data);
    bool found = false;
    for (std::string& entry : entries) {
        if (EntryId(entry, '=') != abilityId) continue;
        entry = replacement;
        found = true;
    }
    if (!found) entries.push_back(replacement);
    store.SetString(key, Join(entries, ':', true));
}

void PlayersManager::ResetHeroAbility(HeroType type) { CurrentPlayer().DeleteKey(HeroKey(kHeroAbilities, type)); }

void PlayersManager::ResetBonusStageHeroAbility(HeroType type) {
    IStorageData& store = CurrentPlayer();
    store.DeleteKey(HeroKey(kHeroLevelBonus, type));
    store.DeleteKey(HeroKey(kHeroAbilitiesBonus, type));
}

// ---- things and bag ---------------------------------------------------------------

std::string PlayersManager::GetHeroThings(HeroType type) const {
    return CurrentPlayer().GetString(HeroKey(kHeroThings, type), kDefaultHeroThings);
}
void PlayersManager::SetHeroThings(HeroType type, std::string_view things) {
    CurrentPlayer().SetString(HeroKey(kHeroThings, type), things);
}
std::string PlayersManager::BagThings() const { return CurrentPlayer().GetString(kBagThings, ""); }
void PlayersManager::SetBagThings(std::string_view things) { CurrentPlayer().SetString(kBagThings, things); }
int PlayersManager::ShopBugCount() const { return CurrentPlayer().GetInt(kShopBagCount, kDefaultShopBagCount); }
void PlayersManager::SetShopBugCount(int count) { CurrentPlayer().SetInt(kShopBagCount, count); }

// ---- boosts and chests -------------------------------------------------------------

void PlayersManager::AddToList(std::string_view key, std::string_view id, int count,
                               engine::Event<void(const std::string&, int)>& changed) {
    IStorageData& store = CurrentPlayer();
    count = std::max(0, count);
    std::vector<CountEntry> entries = ParseCounts(key, store.GetString(key, ""));
    auto it = std::find_if(entries.begin(), entries.end(), [&](const CountEntry& e) { return e.id == id; });
    int total = count;
    if (it != entries.end()) {
        total = SaturatingAdd(it->count.value_or(0), count);
        SetCount(*it, total);
    } else {
        CountEntry entry{std::string(id), std::nullopt, {}};
        SetCount(entry, total);
        entries.push_back(std::move(entry));
    }
    store.SetString(key, WriteCounts(entries));
    ActionExtension::SafeInvoke(changed, std::string(id), total);
}

bool PlayersManager::RemoveFromList(std::string_view key, std::string_view id, int count,
                                    engine::Event<void(const std::string&, int)>& changed) {
    IStorageData& store = CurrentPlayer();
    count = std::max(0, count);
    std::vector<CountEntry> entries = ParseCounts(key, store.GetString(key, ""));
    auto it = std::find_if(entries.begin(), entries.end(), [&](const CountEntry& e) { return e.id == id; });
    if (it == entries.end()) return false;
    const int held = it->count.value_or(0);
    int remaining = 0;
    if (count < held) {
        remaining = held - count;
        SetCount(*it, remaining);
    } else {
        entries.erase(it);
    }
    store.SetString(key, WriteCounts(entries));
    ActionExtension::SafeInvoke(changed, std::string(id), remaining);
    return true;
}

int PlayersManager::CountInList(std::string_view key, std::string_view id) const {
    for (const CountEntry& entry : ParseCounts(key, CurrentPlayer().GetString(key, ""))) {
        if (entry.id == id) return entry.count.value_or(0);
    }
    return 0;
}

void PlayersManager::AddBoost(std::string_view boostId, int count) { AddToList(kBoosts, boostId, count, OnBoostsChanged); }
bool PlayersManager::RemoveBoost(std::string_view boostId, int count) {
    return RemoveFromList(kBoosts, boostId, count, OnBoostsChanged);
}
int PlayersManager::HowManyBoostsIHave(std::string_view boostId) const { return CountInList(kBoosts, boostId); }

void PlayersManager::ClearBoosts() {
    IStorageData& store = CurrentPlayer();
    store.SetString(kBoosts, "");
    store.SetString(kLastBoostsForGame, "");
}

std::string PlayersManager::BoostsForGame() const { return CurrentPlayer().GetString(kLastBoostsForGame, ""); }
void PlayersManager::SetBoostsForGame(std::string_view boosts) { CurrentPlayer().SetString(kLastBoostsForGame, boosts); }

void PlayersManager::AddChest(std::string_view chestId, int count) { AddToList(kChests, chestId, count, OnChestsChanged); }
bool PlayersManager::RemoveChest(std::string_view chestId, int count) {
    return RemoveFromList(kChests, chestId, count, OnChestsChanged);
}
int PlayersManager::HowManyChestsIHave(std::string_view chestId) const { return CountInList(kChests, chestId); }

int PlayersManager::HowManyChestsIHave() const {
    int total = 0;
    for (const CountEntry& entry : ParseCounts(kChests, CurrentPlayer().GetString(kChests, ""))) {
        total = SaturatingAdd(total, entry.count.value_or(0));
    }
    return total;
}

std::vector<std::string> PlayersManager::HaveChestIds() const {
    std::vector<std::string> ids;
    for (CountEntry& entry : ParseCounts(kChests, CurrentPlayer().GetString(kChests, ""))) ids.push_back(std::move(entry.id));
    return ids;
}

void PlayersManager::ResetChests() { CurrentPlayer().SetString(kChests, ""); }

std::string PlayersManager::LastOpenChest() const { return CurrentPlayer().GetString(kLastOpenChest, ""); }
void PlayersManager::SetLastOpenChest(std::string_view content) { CurrentPlayer().SetString(kLastOpenChest, content); }
int PlayersManager::CountOfBougthChestsPerDay() const { return CurrentPlayer().GetInt(kCountOfBougthChestsPerDay, 0); }
void PlayersManager::SetCountOfBougthChestsPerDay(int count) {
    CurrentPlayer().SetInt(kCountOfBougthChestsPerDay, count);
}

std::chrono::system_clock::time_point PlayersManager::LastDateOfBoughtChest() const {
    const auto now = std::chrono::system_clock::now();
    const std::string text = CurrentPlayer().GetString(kLastDateOfBoughtChest, DateText(now));
    if (const auto date = ParseDate(text)) return *date;
    Console::Warning(kClass, "LastDateOfBoughtChest", "unreadable date", text, "(read as now)");
    return now;
}

void PlayersManager::SetLastDateOfBoughtChest(std::chrono::system_clock::time_point date) {
    CurrentPlayer().SetString(kLastDateOfBoughtChest, DateText(date));
}

std::string PlayersManager::MapChests() const { return CurrentPlayer().GetString(kMapChests, ""); }
void PlayersManager::SetMapChests(std::string_view chests) { CurrentPlayer().SetString(kMapChests, chests); }

// ---- adventure progress -------------------------------------------------------------

std::vector<bool> PlayersManager::GetAdventureStars(std::string_view id) const {
    const std::string progress = CurrentPlayer().GetString(kAdventureProgress, "");
    for (const std::string& entry : Split(progress, '|')) {
        if (EntryId(entry, ':') != id) continue;
        if (entry.size() <= id.size() + 1) break;
        std::vector<bool> stars;
        for (const std::string& flag : Split(std::string_view(entry).substr(id.size() + 1), ',')) {
            const std::optional<bool> star = TextFormat::ParseBool(flag);
            if (!star) Console::Warning(kClass, "GetAdventureStars", "unreadable star", flag, "of", std::string(id));
            stars.push_back(star.value_or(false));
        }
        return stars;
    }
    return std::vector<bool>(3, false);
}

void PlayersManager::SetStarsForStage(std::string_view id, const std::vector<bool>& stars) {
    const std::vector<bool> old = GetAdventureStars(id);
    // As many flags as either side holds, so a longer list neither reads past
    // the stored one nor drops a star earned before.
    const std::size_t count = std::max(stars.size(), old.size());
    std::string replacement = std::string(id) + ":";
    for (std::size_t i = 0; i < count; ++i) {
        const bool earned = (i < stars.size() && stars[i]) || (i < old.size() && old[i]);
        if (i > 0) replacement += ',';
        replacement += TextFormat::BoolText(earned);
    }
    std::vector<std::string> entries = Split(CurrentPlayer().GetString(kAdventureProgress, ""), '|');
    bool found = false;
    for (std::string& entry : entries) {
        if (EntryId(entry, ':') != id) continue;
        entry = replacement;
        found = true;
    }
    if (!found) entries.push_back(replacement);
    SetAdventureProgress(Join(entries, '|', false));
}

void PlayersManager::SetAdventureProgress(std::string_view progress) {
    CurrentPlayer().SetString(kAdventureProgress, progress);
    ActionExtension::SafeInvoke(OnAdventureProgressChanged);
}

bool PlayersManager::IsCompleteAdventure(int& minGetStarsForAllMode) const {
    const std::string text = CurrentPlayer().GetString(kAdventureComplete, "0:False");
    const std::string_view count = EntryId(text, ':');
    const std::string_view flag = count.size() < text.size() ? std::string_view(text).substr(count.size() + 1) : "";
    const std::optional<int> stars = TextFormat::ParseInt32(count);
    const std::optional<bool> complete = TextFormat::ParseBool(flag);
    if (!stars || !complete) Console::Warning(kClass, "IsCompleteAdventure", "unreadable", text);
    minGetStarsForAllMode = stars.value_or(0);
    return complete.value_or(false);
}

void PlayersManager::CompleteAdventure(int minGetStarsForAllMode) {
    CurrentPlayer().SetString(kAdventureComplete, std::to_string(minGetStarsForAllMode) + ":" +
                                                      std::string(TextFormat::BoolText(true)));
}

bool PlayersManager::IsStagePassedFirstTime(std::string_view key) const { return CurrentPlayer().GetInt(key) == 1; }
void PlayersManager::SetStagePassedFirstTime(std::string_view key) { CurrentPlayer().SetInt(key, 1); }

void PlayersManager::ResetAdventureProgress() {
    IStorageData& store = CurrentPlayer();
    store.DeleteKey(kAdventureProgress);
    store.DeleteKey(kAdventureComplete);
    if (const AdventureModeManager* adventure = AdventureModeManager::ExistingInstance()) {
        for (const StageInfo& stage : adventure->StagesInfo()) {
            store.DeleteKey(std::to_string(stage.Episode) + "_" + std::to_string(stage.Stage));
        }
    }
    ActionExtension::SafeInvoke(OnAdventureProgressChanged);
}

bool PlayersManager::IsAdventureModeCompleted() const { return CurrentPlayer().GetBool(kIsAdventureModeCompleted, false); }

// ---- game counters ------------------------------------------------------------------

void PlayersManager::AddGameCounter(std::string_view key) {
    IStorageData& store = CurrentPlayer();
    store.SetInt(key, SaturatingAdd(store.GetInt(key, 0), 1));
}

void PlayersManager::WinGame(GameModeEnum mode) {
    for (const ModeCounterKeys& keys : kModeCounters) {
        if (keys.mode != mode) continue;
        AddGameCounter(keys.played);
        AddGameCounter(keys.winned);
    }
}

void PlayersManager::LoseGame(GameModeEnum mode) {
    for (const ModeCounterKeys& keys : kModeCounters) {
        if (keys.mode != mode) continue;
        AddGameCounter(keys.played);
        AddGameCounter(keys.losses);
    }
}

int PlayersManager::AdventureModeGamesPlayed() const { return CurrentPlayer().GetInt(kModeCounters[0].played, 0); }
int PlayersManager::AdventureModeGamesWinned() const { return CurrentPlayer().GetInt(kModeCounters[0].winned, 0); }
int PlayersManager::AdventureModeGamesLosses() const { return CurrentPlayer().GetInt(kModeCounters[0].losses, 0); }
int PlayersManager::MultiplayerModeGamesPlayed() const { return CurrentPlayer().GetInt(kModeCounters[1].played, 0); }
int PlayersManager::MultiplayerModeGamesWinned() const { return CurrentPlayer().GetInt(kModeCounters[1].winned, 0); }
int PlayersManager::MultiplayerModeGamesLosses() const { return CurrentPlayer().GetInt(kModeCounters[1].losses, 0); }
int PlayersManager::CooperativeModeGamesPlayed() const { return CurrentPlayer().GetInt(kModeCounters[2].played, 0); }
int PlayersManager::CooperativeModeGamesWinned() const { return CurrentPlayer().GetInt(kModeCounters[2].winned, 0); }
int PlayersManager::CooperativeModeGamesLosses() const { return CurrentPlayer().GetInt(kModeCounters[2].losses, 0); }

int PlayersManager::TotalGamesPlayed() const {
    return SaturatingAdd(SaturatingAdd(AdventureModeGamesPlayed(), MultiplayerModeGamesPlayed()),
                         CooperativeModeGamesPlayed());
}
int PlayersManager::TotalGamesWinned() const {
    return SaturatingAdd(SaturatingAdd(AdventureModeGamesWinned(), MultiplayerModeGamesWinned()),
                         CooperativeModeGamesWinned());
}
int PlayersManager::TotalGamesLosses() const {
    return SaturatingAdd(SaturatingAdd(AdventureModeGamesLosses(), MultiplayerModeGamesLosses()),
                         CooperativeModeGamesLosses());
}

// ---- choices and flags ------------------------------------------------------------------

HeroType PlayersManager::LastSelectHero() const {
    return static_cast<HeroType>(CurrentPlayer().GetInt(kLastSelectHero, static_cast<int>(HeroType::Lion)));
}
void PlayersManager::SetLastSelectHero(HeroType type) {
    CurrentPlayer().SetInt(kLastSelectHero, static_cast<std::int32_t>(type));
}
HeroType PlayersManager::LastSelectHeroBeforeBonus() const {
    const int fallback = static_cast<int>(LastSelectHero());
    return static_cast<HeroType>(CurrentPlayer().GetInt(kLastSelectHeroMenu, fallback));
}
void PlayersManager::SetLastSelectHeroBeforeBonus(HeroType type) {
    CurrentPlayer().SetInt(kLastSelectHeroMenu, static_cast<std::int32_t>(type));
}
int PlayersManager::LastDifficulty() const { return CurrentPlayer().GetInt(kLastDifficultyMode, 2); }
void PlayersManager::SetLastDifficulty(int mode) { CurrentPlayer().SetInt(kLastDifficultyMode, mode); }
int PlayersManager::LastDifficultyRange() const { return CurrentPlayer().GetInt(kLastDifficultyRange, 1); }
void PlayersManager::SetLastDifficultyRange(int range) { CurrentPlayer().SetInt(kLastDifficultyRange, range); }
bool PlayersManager::TutorialAbilityIsUpgraded() const { return CurrentPlayer().GetBool(kTutorialAbility, false); }
void PlayersManager::SetTutorialAbilityIsUpgraded(bool upgraded) { CurrentPlayer().SetBool(kTutorialAbility, upgraded); }
int PlayersManager::NeedToPlayMainMenuTutorial() const { return CurrentPlayer().GetInt(kMainMenuTutorial, 0); }
void PlayersManager::SetNeedToPlayMainMenuTutorial(int state) { CurrentPlayer().SetInt(kMainMenuTutorial, state); }
float PlayersManager::GetVolume(SoundCategories category) const { return CurrentPlayer().GetFloat(ToString(category), 1.0f); }
void PlayersManager::SetVolume(SoundCategories category, float value) { CurrentPlayer().SetFloat(ToString(category), value); }
int PlayersManager::GetPropertyAchievements(std::string_view key) const { return CurrentPlayer().GetInt(key, 0); }
void PlayersManager::SetPropertyAchievements(std::string_view key, int value) { CurrentPlayer().SetInt(key, value); }
bool PlayersManager::GetAchievementFlag(std::string_view id) const { return CurrentPlayer().GetBool(id, false); }
void PlayersManager::SetAchievementFlag(std::string_view id, bool value) { CurrentPlayer().SetBool(id, value); }

}  // namespace tarnvale
