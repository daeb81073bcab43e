/*
 * Exchanges the open profile with the server and credits runes from server orders and store
 * purchases. SendProfile sends the serialized profile with the logged reasons, and these leave the
 * log only on acknowledgement. An update from the server fills an empty server copy, overwrites
 * the local profile, or lets the player's side choose between the two. Orders are credited and
 * saved first, then confirmed, and their ids stay in the profile until the confirmation is
 * acknowledged. Answers arriving later are matched by profile identity and by counters held in
 * shared state, so a stale one changes nothing.
 */
#include <algorithm>
#include <array>
#include <ctime>
#include <utility>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "foundation/ui/CountersManager.h"
#include "items/ThingsManager.h"
#include "net/RequestManager.h"
#include "profile/OrderDeliveryReasonChange.h"
#include "profile/PlayersManager.h"
#include "profile/PlayersManagerPrivate.h"
#include "profile/RunePackCatalogue.h"
#include "profile/TXTStorageData.h"
#include "units/Hero.h"
#include "units/HeroManager.h"

namespace tarnvale {

using namespace playersmanager;

namespace {

// Label of the debug lines in these methods; the warnings and errors use kClass.
constexpr const char* kSyncClass = "PlayersManager class";

// The game counters the server keeps a copy of; the cooperative ones stay local.
struct CounterField {
    const char* key;
    std::int32_t ProtoPlayerProfile::*field;
};
// One row serves both directions: SerializeProfile sends the stored value under this key, and
// RewritePlayerProfile writes the record's field back to it. The keys have to match those the game
// counters are stored under, or the server would receive zeros.
constexpr std::array<CounterField, 6> kServerCounters{{
    {"adventureModeGamesPlayed", &ProtoPlayerProfile::adventureModeGamesPlayed},
    {"adventureModeGamesWinned", &ProtoPlayerProfile::adventureModeGamesWinned},
    {"adventureModeGamesLosses", &ProtoPlayerProfile::adventureModeGamesLosses},
    {"multiplayerModeGamesPlayed", &ProtoPlayerProfile::multiplayerModeGamesPlayed},
    {"multiplayerModeGamesWinned", &ProtoPlayerProfile::multiplayerModeGamesWinned},
    {"multiplayerModeGamesLosses", &ProtoPlayerProfile::multiplayerModeGamesLosses},
}};

// Picks the cursor slot of a reason log. Every key other than the gold one lands in slot 1, so
// only the two reason keys may be passed.
std::size_t CursorIndex(std::string_view key) { return key == kGoldReasons ? 0 : 1; }

// The local clock in the device's general date and time form.
std::string LocalDateText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // The text takes 19 characters for a four-digit year, well within the buffer; strftime returns
    // 0 when it does not fit, and the buffer's content must not be used then.
    if (std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local) == 0) return {};
    return text;
}

// Split turns an empty text into one empty piece, so without this filter an empty stored list
// would count as one entry.
std::vector<std::string> NonEmpty(const std::vector<std::string>& parts) {
    std::vector<std::string> out;
    for (const std::string& part : parts) {
        if (!part.empty()) out.push_back(part);
    }
    return out;
}

std::vector<std::string> LogEntries(IStorageData& store, std::string_view key) {
    const std::optional<std::string> log = store.GetString(key);
    return log ? NonEmpty(Split(*log, ';')) : std::vector<std::string>{};
}

// "Type,before,change,own fields": the server reads the two numbers.
ProtoRef<ProtoReason> ReasonRecord(const std::string& text) {
    const std::vector<std::string> fields = Split(text, ',');
    // A missing or unreadable number is sent as 0 with a warning, and the record still carries the
    // full text. For "X,100,-20,a" field 1 gives 100 and field 2 gives -20.
    const auto number = [&](std::size_t at) -> std::int32_t {
        const std::optional<std::int32_t> value =
            at < fields.size() ? TextFormat::ParseInt32(fields[at]) : std::optional<std::int32_t>();
        if (!value) Console::Warning(kClass, "SendProfile()", "reason field", at + 1, "not a number in", text);
        return value.value_or(0);
    };
    return MakeProto<ProtoReason>(number(1), number(2), text);
}

// Every item of a stored bag ("id-count" joined by ",") within one bag slot's stack.
bool BagFitsItsSlots(std::string_view bag) {
    if (bag.empty()) return true;
    for (const std::string& item : Split(bag, ',')) {
        const std::vector<std::string> parts = Split(item, '-');
        if (parts.size() < 2) continue;  // an id alone is a stack of one
        const std::optional<std::int32_t> count = TextFormat::ParseInt32(parts[1]);
        // One bad stack rejects the whole bag: "7-5,9" passes with the capacity of 5, "7-6,9" does
        // not.
        if (!count || *count < 0 || *count > kBagSlotCapacity) return false;
    }
    return true;
}

}  // namespace

// ---- identity of server answers -------------------------------------------------

std::string PlayersManager::OpenIdentity() {
    // Names the open profile by its file, but only if the open store really belongs to the last
    // file name. An empty result means there is no usable identity, and callbacks that compare
    // against it then drop their work.
    if (!*currentPlayer_) return {};
    std::string name = LastFileName();
    return (*currentPlayer_)->IsCurrentFileNameEqual(name) ? name : std::string();
}

bool PlayersManager::IsSocialProfileOpen() { return !FbId().empty() || !OrvaneId().empty(); }

// ---- the profile as the server keeps it -----------------------------------------

ProtoDictionary PlayersManager::SerializeProfile() const {
    IStorageData& store = CurrentPlayer();
    ProtoDictionary profile;
    profile["userName"] = UserName();
    profile["fbId"] = FbId();
    profile["OrvaneId"] = OrvaneId();
    profile["locationCountry"] = LocationCountry();
    // Age, gender and experience years use -1 for "not set", as the record has no other way to
    // leave them out.
    profile["userAge"] = std::int32_t{UserAge().value_or(-1)};
    const std::optional<GenderEnum> gender = UserGender();
    profile["userGender"] = gender ? static_cast<std::int32_t>(*gender) : std::int32_t{-1};
    profile["userGameExperienceYears"] = std::int32_t{UserGameExperienceYears().value_or(-1)};
    profile["userLevel"] = std::int32_t{UserLevel()};
    profile["userExperience"] = std::int32_t{UserExperience()};
    auto heroes = MakeProtoArray<ProtoRef<HeroProgressInfo>>();
    for (HeroType type : HeroManager::AllHeroTypes()) {
        const ProtoDictionary hero{
            {"type", static_cast<std::int32_t>(type) + 1},
            {"level", std::int32_t{GetHeroLevel(type, false)}},
            {"experience", std::int32_t{GetHeroExperience(type)}},
            {"abilities", store.GetString(HeroKey(kHeroAbilities, type), "")},
            {"things", GetHeroThings(type)},
        };
        auto info = HeroProgressInfo::FromDictionary(hero);
        // A hero whose values do not form a valid record is left out with an error, and the others
        // are still sent.
        if (!info) {
            Console::Error(kClass, "SerializeProfile", "hero", ToString(type), "left out:", info.Error().message);
            continue;
        }
        heroes->push_back(MakeProto<HeroProgressInfo>(std::move(*info)));
    }
    profile["heroProgressList"] = std::move(heroes);
    profile["bag"] = BagThings();
    profile["runeCount"] = std::int32_t{Rune()};
    profile["goldCount"] = std::int32_t{Gold()};
    profile["boosts"] = store.GetString(kBoosts, "");
    profile["chests"] = store.GetString(kChests, "");
    profile["lastOpenChest"] = LastOpenChest();
    profile["adventureProgress"] = store.GetString(kAdventureProgress, "");
    profile["curentLevel"] = std::string();
    for (const CounterField& counter : kServerCounters)
        profile[counter.key] = std::int32_t{store.GetInt(counter.key, 0)};
    profile["currentData"] = LocalDateText();
    profile["mapChests"] = MapChests();
    return profile;
}

// ---- sending, and the reasons' acknowledgement --------------------------------------

void PlayersManager::SendProfile() {
    // A device profile has no account to send to. On this return and the next the logs are
    // untouched, so a later send still carries these reasons.
    if (!IsSocialProfileOpen()) {
        Console::DebugLog(kSyncClass, "SendProfile()", "device profile: nothing sent, the reasons stay logged");
        return;
    }
    RequestManager* requests = RequestManager::ExistingInstance();
    if (requests == nullptr) {
        Console::Warning(kClass, "SendProfile()", "no request layer: profile not sent, its reasons stay logged");
        return;
    }
    auto runeRecords = MakeProtoArray<ProtoRef<ProtoReason>>();
    auto goldRecords = MakeProtoArray<ProtoRef<ProtoReason>>();
    // Copies the entries and leaves them in the log. They are removed only by AcknowledgeReasons,
    // so a send that gets no answer loses none of them.
    SentReasons rune = TakeSentReasons(kRuneReasons, runeRecords);
    SentReasons gold = TakeSentReasons(kGoldReasons, goldRecords);
    ProtoDictionary profile = SerializeProfile();
    // The callback may run after this component is gone: it holds values only.
    requests->ChangePlayerProfile(profile, goldRecords, runeRecords,
                                  [identity = OpenIdentity(), gold = std::move(gold),
                                   rune = std::move(rune)](const std::optional<MessageBytes>&) {
                                      AcknowledgeReasons(identity, gold);
                                      AcknowledgeReasons(identity, rune);
                                  });
}

// Fills records for the request and returns what the acknowledgement needs to find the same
// entries again.
SentReasons PlayersManager::TakeSentReasons(std::string_view key, ProtoArray<ProtoRef<ProtoReason>>& records) {
    SentReasons sent;
    sent.key = std::string(key);
    sent.entries = LogEntries(CurrentPlayer(), key);
    for (const std::string& entry : sent.entries) records->push_back(ReasonRecord(entry));
    const ReasonLogCursor& cursor = (*reasonCursors_)[CursorIndex(key)];
    sent.epoch = cursor.epoch;
    // Entries are numbered through the life of an epoch, and base is the number of those already
    // removed. With base 3 and 2 entries in the log, the sent ones are numbers 3 and 4 and upTo is
    // 5.
    sent.upTo = cursor.base + static_cast<std::int64_t>(sent.entries.size());
    return sent;
}

// Removes acknowledged entries from the front of the log. Sends may overlap and their answers may
// come in any order, so it works out which of the sent entries are still there. Reasons logged
// after the send stand behind them and stay.
void PlayersManager::AcknowledgeReasons(const std::string& identity, const SentReasons& sent) {
    if (sent.entries.empty()) return;
    if (identity.empty() || OpenIdentity() != identity) {
        Console::Warning(kClass, "SendProfile()", "acknowledgement for", identity,
                         "dropped: that profile is no longer open");
        return;
    }
    ReasonLogCursor& cursor = (*reasonCursors_)[CursorIndex(sent.key)];
    // The log was emptied (or the profile reopened) since: nothing sent is left in it.
    if (cursor.epoch != sent.epoch) return;
    // Say 3 entries went out first, then all 5 after two more were logged, both from base 0. The
    // first answer removes 3 and sets base to 3; for the second, first is 0 and taken is 3, so 2
    // remain to remove. If the second answer comes first, base becomes 5 and the other finds
    // nothing left.
    const std::int64_t first = sent.upTo - static_cast<std::int64_t>(sent.entries.size());
    // An earlier acknowledgement may already have taken some of them.
    const std::int64_t taken = std::max<std::int64_t>(0, cursor.base - first);
    if (taken >= static_cast<std::int64_t>(sent.entries.size())) return;
    IStorageData& store = CurrentPlayer();
    std::vector<std::string> entries = LogEntries(store, sent.key);
    const auto from = sent.entries.begin() + taken;
    const auto count = static_cast<std::size_t>(sent.entries.end() - from);
    // The log has to begin with exactly the entries that were sent; otherwise the erase below
    // would drop reasons the server has not received.
    if (entries.size() < count || !std::equal(from, sent.entries.end(), entries.begin())) {
        Console::Error(kClass, "SendProfile()", "log", sent.key, "changed before its acknowledgement; kept as it is");
        return;
    }
    entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(count));
    if (entries.empty()) {
        store.DeleteKey(sent.key);
    } else {
        store.SetString(sent.key, Join(entries, ';', true));
    }
    // Moves together with the erase: base must stay equal to the number of entries removed in this
    // epoch, or the numbering of other sends in flight would shift.
    cursor.base += static_cast<std::int64_t>(count);
    // Saved at once, so a restart does not bring back reasons that are already settled and send
    // them again.
    SaveProfile();
}

// Has to accompany every emptying of a log outside AcknowledgeReasons. The new epoch makes
// acknowledgements of earlier sends return early, and the numbering starts again at 0.
void PlayersManager::ForgetSentReasons(std::string_view key) {
    ReasonLogCursor& cursor = (*reasonCursors_)[CursorIndex(key)];
    ++cursor.epoch;
    cursor.base = 0;
}

void PlayersManager::ForgetSentReasons() {
    ForgetSentReasons(kGoldReasons);
    ForgetSentReasons(kRuneReasons);
}

// ---- the server's copy ----------------------------------------------------------------

void PlayersManager::UpdatePlayerProfile(const InProtoUpdatePlayerProfile& update) {
    // Account data is only taken from a connection that logged in to that account.
    if (!RequestManager::IsLoggedIn()) {
        Console::Warning(kClass, "UpdatePlayerProfile()", "profile update before a login ignored");
        return;
    }
    if (!update.profile) {
        Console::Warning(kClass, "UpdatePlayerProfile()", "update without a profile record ignored");
        return;
    }
    const ProtoPlayerProfile& profile = *update.profile;
    const std::string serverFbId = profile.fbId.value_or("");
    const std::string serverOrvaneId = profile.orvaneId.value_or("");
    if (serverFbId.empty() && serverOrvaneId.empty()) {
        Console::Warning(kClass, "UpdatePlayerProfile()", "update without a social id ignored");
        return;
    }
    const std::string localFbId = FbId();
    const std::string localOrvaneId = OrvaneId();
    // An id is compared only if the server sent it: an update with one matching id and the other
    // empty is accepted, while a filled id that differs rejects it.
    if ((!serverFbId.empty() && serverFbId != localFbId) ||
        (!serverOrvaneId.empty() && serverOrvaneId != localOrvaneId)) {
        Console::Warning(kClass, "UpdatePlayerProfile()", "update for another identity ignored:", serverFbId,
                         serverOrvaneId);
        return;
    }
    // The rank is taken over before the two profiles are compared, so it is updated even if the
    // profile itself is refused below.
    SetMultiplayerRank(update.currentMultiplayerRank);
    SetMultiplayerRankRatePercent(update.rankRatePercent);

    // A record without a device id is treated as a server copy not yet filled, so the local
    // profile is sent and nothing of the record is read into it.
    if (profile.deviceId.value_or("").empty()) {
        RequestManager* requests = RequestManager::ExistingInstance();
        if (requests == nullptr) {
            Console::Warning(kClass, "UpdatePlayerProfile()", "no request layer: the new server copy stays unfilled");
            return;
        }
        ProtoDictionary local = SerializeProfile();
        requests->RewritePlayerProfile(local);
        Console::DebugLog(kSyncClass, "UpdatePlayerProfile( profile from server )", "Profile created on server",
                          localFbId, serverFbId);
        ActionExtension::SafeInvoke(OnCurrentPlayerCreateOnServer);
        return;
    }
    if (update.forceRewrite) {
        // A refused copy ends the update here: nothing is sent back and listeners are not told of
        // a rewrite.
        if (!RewritePlayerProfile(profile)) return;
        if (RequestManager* requests = RequestManager::ExistingInstance()) {
            // Serialized after the rewrite, because refused parts, such as an oversized bag, keep
            // their local values; the server then gets the profile as it really stands.
            ProtoDictionary local = SerializeProfile();
            requests->RewritePlayerProfile(local);
        } else {
            Console::Warning(kClass, "UpdatePlayerProfile()", "no request layer: the rewrite is not sent back");
        }
        Console::DebugLog(kSyncClass, "UpdatePlayerProfile( profile from server )",
                          "Local profile rewrite from server version by force flag", profile.goldCount,
                          profile.runeCount);
        ActionExtension::SafeInvoke(OnCurrentPlayerRewriteOnClient);
        return;
    }
    // The answer may come much later: both choices hold the identity asked
    // for and a copy of the record, never this component.
    const std::string identity = OpenIdentity();
    auto kept = MakeProto<ProtoPlayerProfile>(profile);
    // Nothing is overwritten on either side until the listener runs one of the two callbacks.
    ActionExtension::SafeInvoke(
        OnDetectTwoProfile, update.lastChandeData.value_or(""), [identity] { UseClientProfile(identity); },
        [identity, kept] { UseServerProfile(identity, kept); });
}

// Sends the profile as it is at the moment of the choice, including changes made since the
// question was asked.
void PlayersManager::UseClientProfile(const std::string& identity) {
    PlayersManager* self = ExistingInstance();
    RequestManager* requests = RequestManager::ExistingInstance();
    // Everything is looked up again, as the player may have switched profiles or the managers may
    // have gone while the question was open.
    if (identity.empty() || OpenIdentity() != identity || self == nullptr || requests == nullptr) {
        Console::Warning(kClass, "UseClientProfile()", "choice for", identity,
                         "dropped: that profile is no longer open, or no profile or request layer");
        return;
    }
    ProtoDictionary local = self->SerializeProfile();
    requests->RewritePlayerProfile(local);
    Console::DebugLog(kSyncClass, "UpdatePlayerProfile( profile from server )", "Local open profile sent to server",
                      self->Gold(), self->Rune());
    ActionExtension::SafeInvoke(OnCurrentPlayerRewriteOnServer);
}

// Applies the record kept from the time of the question, then sends the merged result back, as a
// forced rewrite does.
void PlayersManager::UseServerProfile(const std::string& identity, const ProtoRef<ProtoPlayerProfile>& profile) {
    PlayersManager* self = ExistingInstance();
    RequestManager* requests = RequestManager::ExistingInstance();
    if (identity.empty() || OpenIdentity() != identity || self == nullptr || requests == nullptr || !profile) {
        Console::Warning(kClass, "UseServerProfile()", "choice for", identity,
                         "dropped: that profile is no longer open, or no profile or request layer");
        return;
    }
    if (!self->RewritePlayerProfile(*profile)) return;
    ProtoDictionary local = self->SerializeProfile();
    requests->RewritePlayerProfile(local);
    Console::DebugLog(kSyncClass, "UpdatePlayerProfile( profile from server )",
                      "Local profile rewrite from server version", profile->goldCount, profile->runeCount);
    ActionExtension::SafeInvoke(OnCurrentPlayerRewriteOnClient);
}

// Works in two stages: checks that refuse the whole copy come first, before any write, so
// returning false leaves the local profile as it was. After that, single bad parts are skipped and
// keep their local values. A new check that can refuse the copy belongs in the first stage.
bool PlayersManager::RewritePlayerProfile(const ProtoPlayerProfile& profile) {
    // -1 is the record's "not set": such a copy cannot replace balances or levels.
    if (profile.goldCount < 0 || profile.runeCount < 0 || profile.userLevel < 1 || profile.userExperience < 0) {
        Console::Error(kClass, "RewritePlayerProfile()", "server profile refused: unset or negative values (gold",
                       profile.goldCount, "runes", profile.runeCount, "level", profile.userLevel, "experience",
                       profile.userExperience, ")");
        return false;
    }
    // A level past the game's top would overflow the next level-up.
    if (profile.userLevel > MaxUserLevel()) {
        Console::Error(kClass, "RewritePlayerProfile()", "server profile refused: user level", profile.userLevel,
                       "above the top level", MaxUserLevel());
        return false;
    }
    if (profile.heroProgressList) {
        for (const ProtoRef<HeroProgressInfo>& hero : *profile.heroProgressList) {
            // A hero level above the top refuses the whole copy, unlike the faults in the second
            // loop, which cost only that hero's entry.
            if (hero && hero->level > Hero::MAX_HERO_LEVEL) {
                Console::Error(kClass, "RewritePlayerProfile()", "server profile refused: hero type", hero->type,
                               "level", hero->level, "above the top level", Hero::MAX_HERO_LEVEL);
                return false;
            }
        }
    }
    // Decided here but applied below: a bag that does not fit stays out while the rest of the copy
    // is taken.
    const bool bagFits = BagFitsItsSlots(profile.bag.value_or(""));
    if (!bagFits) {
        Console::Error(kClass, "RewritePlayerProfile()", "bag of the server profile left out: a stack holds more than",
                       kBagSlotCapacity, "things");
    }
    IStorageData& store = CurrentPlayer();
    SetUserName(profile.userName.value_or(""));
    SetLocationCountry(profile.locationCountry.value_or(""));
    SetUserAge(profile.userAge);
    SetUserGender(static_cast<GenderEnum>(profile.userGender));
    SetUserGameExperienceYears(profile.userGameExperienceYears);
    SetUserLevel(profile.userLevel);
    UpdateUserExperience(profile.userExperience, 0);
    if (profile.heroProgressList) {
        for (const ProtoRef<HeroProgressInfo>& hero : *profile.heroProgressList) {
            // Valid types run from 1 to the number of hero types, since 1 is subtracted below. A
            // skipped hero keeps its local level, experience, abilities and things.
            if (!hero || hero->type < 1 || hero->type > static_cast<int>(kAllHeroTypes.size()) || hero->level < 1 ||
                hero->experience < 0) {
                Console::Error(kClass, "RewritePlayerProfile()", "hero entry left out: type", hero ? hero->type : -1,
                               "level", hero ? hero->level : -1);
                continue;
            }
            // Every thing stored is made at the hero's spawn.
            const int things = ThingsManager::CountThings(hero->thingsData.value_or("")).total;
            if (things > Hero::ThingsCapacity()) {
                Console::Error(kClass, "RewritePlayerProfile()", "hero entry left out: type", hero->type, "holds",
                               things, "things, an inventory", Hero::ThingsCapacity());
                continue;
            }
            const auto type = static_cast<HeroType>(hero->type - 1);
            SetHeroLevel(type, hero->level, false);
            SetHeroExperience(type, hero->experience);
            store.SetString(HeroKey(kHeroAbilities, type), hero->abilitiesData.value_or(""));
            SetHeroThings(type, hero->thingsData.value_or(""));
        }
    }
    if (bagFits) SetBagThings(profile.bag.value_or(""));
    // The logged reasons explain a balance that is being replaced, so they go with it, and no new
    // reason is logged. The change passed along is 0, as this is neither a gain nor a loss.
    store.DeleteKey(kGoldReasons);
    SetGold(profile.goldCount, 0);
    CountersManager::UpdateCounters(CouterValueType::Gold);
    store.DeleteKey(kRuneReasons);
    SetRune(profile.runeCount, 0);
    CountersManager::UpdateCounters(CouterValueType::Rune);
    // Both logs were deleted directly, so their cursors must start over; otherwise an answer to an
    // earlier send would be matched against reasons logged after the rewrite.
    ForgetSentReasons();
    store.SetString(kBoosts, profile.boosts.value_or(""));
    store.SetString(kChests, profile.chests.value_or(""));
    SetLastOpenChest(profile.lastOpenChest.value_or(""));
    SetAdventureProgress(profile.adventureProgress.value_or(""));
    for (const CounterField& counter : kServerCounters) {
        // A negative counter means the server has no value for it; the local count stays rather
        // than being replaced.
        if (profile.*counter.field < 0) {
            Console::Error(kClass, "RewritePlayerProfile()", "counter", counter.key,
                           "unset in the server profile: kept");
            continue;
        }
        store.SetInt(counter.key, profile.*counter.field);
    }
    SetMapChests(profile.mapChests.value_or(""));
    SaveProfile();
    return true;
}

// ---- orders -----------------------------------------------------------------------------

std::vector<std::string> PlayersManager::DeliveredOrders() {
    // Product ids credited in the open profile whose confirmation is still waiting for its
    // acknowledgement.
    return NonEmpty(Split(CurrentPlayer().GetString(kDeliveredOrders, ""), ';'));
}

// Credits an order once even if the server delivers it repeatedly. The product id is stored
// together with the runes and stays until the server acknowledges the confirmation; while it is
// there, the same product is only confirmed again.
void PlayersManager::ProcessingOrder(const InProtoNewOrder& order) {
    const std::string productId = order.productId.value_or("");
    RequestManager* requests = RequestManager::ExistingInstance();
    if (requests == nullptr) {
        // Without a confirmation the server delivers it again later.
        Console::Warning(kClass, "ProcessingOrder()", "no request layer: order", productId, "left for later");
        return;
    }
    if (!RequestManager::IsLoggedIn()) {
        // Unconfirmed, the order comes again once this connection has logged in.
        Console::Warning(kClass, "ProcessingOrder()", "order", productId, "before a login: left unconfirmed");
        return;
    }
    if (order.quantity < 1) {
        // Nothing to credit: the order is settled as it stands.
        requests->ConfirmOrder(productId);
        SendProfile();
        return;
    }
    // An unknown product is left unconfirmed, so the order is not settled with the server without
    // the buyer getting runes.
    const std::optional<int> runes = RunePackCatalogue::Runes(productId);
    if (!runes) {
        Console::Error(kClass, "ProcessingOrder()", "unknown product", productId, "quantity", order.quantity,
                       ": not credited, not confirmed");
        return;
    }
    if (!IsSocialProfileOpen()) {
        Console::Warning(kClass, "ProcessingOrder()", "order", productId,
                         "not credited: the buyer's profile is not open (a device profile is)");
        return;
    }
    // Taken now and carried by the acknowledgement, which may arrive after another profile has
    // been opened.
    const std::string identity = OpenIdentity();
    std::vector<std::string> delivered = DeliveredOrders();
    if (std::find(delivered.begin(), delivered.end(), productId) != delivered.end()) {
        // Delivered again while our confirmation of it waits: credited already.
        Console::Warning(kClass, "ProcessingOrder()", "order", productId, "credited already: confirmed again");
        requests->ConfirmOrder(productId, OrderConfirmed(identity, productId, false));
        return;
    }
    if (order.quantity != *runes) {
        Console::Warning(kClass, "ProcessingOrder()", "order", productId, "quantity", order.quantity,
                         "differs from the pack's", *runes, ": the pack's runes are credited");
    }
    // Built before the credit, so Rune() is the balance the reason starts from. The amount is the
    // pack's: for a pack of 100 and an order quantity of 120, 100 runes are credited.
    const OrderDeliveryReasonChange reason(Rune(), *runes, productId);
    // Fails when the balance would pass INT_MAX; the order then stays unconfirmed and no id is
    // recorded.
    if (!TryCreditRune(*runes, reason)) {
        Console::Error(kClass, "ProcessingOrder()", "order", productId, "not credited, not confirmed");
        return;
    }
    delivered.push_back(productId);
    CurrentPlayer().SetString(kDeliveredOrders, Join(delivered, ';', true));
    // The credit is on disk before the server hears it was delivered.
    SaveProfile();
    // True asks for a new credit number, as these runes were just added; repeated confirmations
    // pass false and keep the existing one.
    requests->ConfirmOrder(productId, OrderConfirmed(identity, productId, true));
    // Brings the new balance and the logged reason for it to the server.
    SendProfile();
}

// ---- store purchases ------------------------------------------------------------------

bool PlayersManager::IsPurchaseDelivered(std::string_view transactionId) {
    // Without an open profile there is no list to look in, so the answer is false; it does not
    // prove that the transaction is new.
    if (transactionId.empty() || !*currentPlayer_) return false;
    const std::vector<std::string> delivered = NonEmpty(Split(CurrentPlayer().GetString(kDeliveredPurchases, ""), ';'));
    return std::find(delivered.begin(), delivered.end(), transactionId) != delivered.end();
}

// Credits a store transaction once: check the id, add the runes, record the id, save. False covers
// a transaction credited earlier as well as a refused one, and IsPurchaseDelivered tells the two
// apart.
bool PlayersManager::CreditPurchasedRune(int amount, const ReasonChange& reason, const std::string& transactionId) {
    // The id is one entry of a ";"-joined list: a separator in it would split it.
    if (transactionId.empty() || transactionId.find(';') != std::string::npos) {
        Console::Error(kClass, "CreditPurchasedRune()", "transaction without a usable id: not credited");
        return false;
    }
    if (IsPurchaseDelivered(transactionId)) {
        Console::Warning(kClass, "CreditPurchasedRune()", "transaction", transactionId, "credited already");
        return false;
    }
    if (!TryCreditRune(amount, reason)) {
        Console::Error(kClass, "CreditPurchasedRune()", "transaction", transactionId, "runes", amount, "not credited");
        return false;
    }
    // The id is added only after the credit succeeded, so a refused transaction can be tried
    // again.
    std::vector<std::string> delivered = NonEmpty(Split(CurrentPlayer().GetString(kDeliveredPurchases, ""), ';'));
    delivered.push_back(transactionId);
    CurrentPlayer().SetString(kDeliveredPurchases, Join(delivered, ';', true));
    // The runes and the id reach the disk together, before the store is told.
    SaveProfile();
    return true;
}

void PlayersManager::ResendOrderConfirmations() {
    RequestManager* requests = RequestManager::ExistingInstance();
    // All three are needed: a request layer to send with, a login the server will accept the
    // confirmation under, and an account profile whose list is read.
    if (requests == nullptr || !RequestManager::IsLoggedIn() || !IsSocialProfileOpen()) return;
    // A confirmation whose acknowledgement went down with a connection would
    // otherwise stay outstanding, and every later order of that pack be taken
    // for a redelivery.
    const std::string identity = OpenIdentity();
    // Walks a copy of the list, so an acknowledgement that removes an id from the store does not
    // disturb the loop.
    for (const std::string& productId : DeliveredOrders()) {
        Console::DebugLog(kSyncClass, "ProcessingOrder()", "confirmation of", productId, "sent again");
        requests->ConfirmOrder(productId, OrderConfirmed(identity, productId, false));
    }
}

// Makes the callback for one confirmation and ties it to a numbered credit of this profile and
// product.
AckCallBack PlayersManager::OrderConfirmed(const std::string& identity, const std::string& productId, bool newCredit) {
    // Each credit gets a number of its own; every confirmation sent for it
    // carries that number, so a late acknowledgement of an earlier credit
    // cannot settle a later one of the same pack.
    auto& credits = *orderCredits_;
    const auto key = std::pair{identity, productId};
    auto found = credits.find(key);
    // A repeated confirmation reuses the known number. If none is held, as after a restart, it
    // gets a new one, so its acknowledgement can still settle the stored id.
    if (newCredit || found == credits.end()) {
        // The number replaces any older one for the pair. Say credit 1 was confirmed twice and
        // settled by the first answer, and a new order of the pack became credit 2: the second
        // answer still carries 1 and is ignored.
        found = credits.insert_or_assign(key, ++*orderCreditCount_).first;
    }
    // Captures copies only, so the callback does not depend on the component or on the map entry,
    // which may be gone when it runs.
    return [identity, productId, credit = found->second](const std::optional<MessageBytes>&) {
        AcknowledgeOrder(identity, productId, credit);
    };
}

namespace {

// Takes one delivered entry of the product out of a profile's store.
bool ForgetDelivered(IStorageData& store, const std::string& productId) {
    // Works on a store passed in, so it serves both the open profile and the file of a closed one.
    // The result tells the caller whether there is a change to write.
    std::vector<std::string> delivered = NonEmpty(Split(store.GetString(kDeliveredOrders, ""), ';'));
    const auto found = std::find(delivered.begin(), delivered.end(), productId);
    if (found == delivered.end()) return false;
    delivered.erase(found);
    if (delivered.empty()) {
        store.DeleteKey(kDeliveredOrders);
    } else {
        store.SetString(kDeliveredOrders, Join(delivered, ';', true));
    }
    return true;
}

}  // namespace

// Settles a confirmed order: the id leaves the buyer's delivered list, and the next order of that
// pack is credited as a new one.
void PlayersManager::AcknowledgeOrder(const std::string& identity, const std::string& productId, std::uint64_t credit) {
    if (identity.empty()) return;
    auto& credits = *orderCredits_;
    const auto found = credits.find(std::pair{identity, productId});
    if (found == credits.end() || found->second != credit) return;  // an earlier credit's, settled already
    // Removed before the store is touched, so a further answer with the same number finds nothing
    // and stops above.
    credits.erase(found);
    // The open profile is changed through its live store; writing its file separately would let
    // the next save bring the id back.
    if (OpenIdentity() == identity) {
        if (ForgetDelivered(CurrentPlayer(), productId)) SaveProfile();
        return;
    }
    // The buyer's profile was closed meanwhile: its file is settled directly,
    // or a later order of the same pack would be taken for this one.
    if (!TXTStorageData::HasFile(identity)) {
        Console::Warning(kClass, "ProcessingOrder()", "confirmation of", productId, "for", identity,
                         "acknowledged, but that profile has no file");
        return;
    }
    TXTStorageData store(identity);
    // This store is separate from the open profile, so SaveProfile would not cover it; it is
    // flushed here, and only if the id was found.
    if (ForgetDelivered(store, productId)) store.Flush();
}

}  // namespace tarnvale
