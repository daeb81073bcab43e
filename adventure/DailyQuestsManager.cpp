/*
 * Keeps the ids of the current and the done quests in the stored preferences and tops up the
 * current ones as days pass. At creation it hooks itself into the catalogue's quests, draws new
 * ones and then listens for statistics, gold and rune changes. A statistics change leads to
 * CheckQuestsProgress, which records newly done quests; a finished or skipped quest comes back
 * through the callbacks given to its Init. Day marks limit both the drawing and the replacing. The
 * id lists are read from the preferences anew on each use, so there is no copy in memory to keep
 * in step.
 */
#include "adventure/DailyQuestsManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "adventure/DayMark.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "profile/PlayersManager.h"
#include "social/AnalyticsManager.h"
#include "social/NotificationManager.h"
#include "statistics/DailyStatisticsManager.h"

namespace tarnvale {

// A key left out of the JSON takes the default of Settings, so maxQuestPoolSize is then 3.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyQuestsManager::Settings, maxQuestPoolSize, questsContainer)
TARNVALE_REGISTER_COMPONENT(DailyQuestsManager);

namespace {

void EraseFirstDailyQuestsManager(std::vector<std::string>& ids, const std::string& id) {
    const auto at = std::find(ids.begin(), ids.end(), id);
    if (at != ids.end()) ids.erase(at);
}

}  // namespace

// Splits at kIdSeparator: "a|b" gives "a" up to index 1, then "b" from index 2 to the end. Empty
// text must return early, as the loop would turn it into a list with one empty id and so take up a
// place in the pool.
std::vector<std::string> DailyQuestsManager::ReadIds(const char* key) {
    const std::string text = engine::StoredPreferences::GetString(key);
    std::vector<std::string> ids;
    if (text.empty()) return ids;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(kIdSeparator, start);
        ids.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return ids;
}

// The inverse of ReadIds. An id must not contain kIdSeparator, or it would be read back as two.
// Each call also saves the preferences.
void DailyQuestsManager::WriteIds(const char* key, const std::vector<std::string>& ids) {
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text.push_back(kIdSeparator);
        text += ids[i];
    }
    engine::StoredPreferences::SetString(key, text);
    SavePreferences();
}

void DailyQuestsManager::SavePreferences() {
    if (!engine::StoredPreferences::Save()) {
        Console::Error("DailyQuestsManager", "SavePreferences()", "the stored preferences could not be written");
    }
}

// Reading a missing mark as yesterday makes the difference to today 1, which is just enough to
// allow a first draw or a first replacement.
int DailyQuestsManager::StoredDay(const char* key, int today) {
    return engine::StoredPreferences::HasKey(key) ? engine::StoredPreferences::GetInt(key) : today - 1;
}

std::vector<std::string> DailyQuestsManager::CurrentQuestIds() { return ReadIds(kCurrentQuestsKey); }
void DailyQuestsManager::SetCurrentQuestIds(const std::vector<std::string>& ids) { WriteIds(kCurrentQuestsKey, ids); }
std::vector<std::string> DailyQuestsManager::DoneQuestIds() { return ReadIds(kDoneQuestsKey); }
void DailyQuestsManager::SetDoneQuestIds(const std::vector<std::string>& ids) { WriteIds(kDoneQuestsKey, ids); }

std::vector<DailyQuest*> DailyQuestsManager::CurrentQuests() {
    DailyQuestsContainer* container = settings_.questsContainer.Get();
    if (container == nullptr) return {};
    return container->GetBy(CurrentQuestIds());
}

// Finds only quests that are both current and in the catalogue; otherwise the result is null.
DailyQuest* DailyQuestsManager::CurrentQuest(std::string_view questId) {
    for (DailyQuest* quest : CurrentQuests()) {
        if (quest->Id() == questId) return quest;
    }
    return nullptr;
}

// The call itself uses up the first time, so ask only when the answer will be acted on.
bool DailyQuestsManager::TryFirstInit() {
    if (engine::StoredPreferences::HasKey(kFirstInitQuestListDoneKey)) return false;
    engine::StoredPreferences::SetInt(kFirstInitQuestListDoneKey, 1);
    SavePreferences();
    return true;
}

// Allows one replacement per day. A mark later than today, as after the clock was set back, gives
// a negative difference and forbids it.
bool DailyQuestsManager::CanReplace() {
    const int today = DayMark::Today();
    return today - StoredDay(kLastReplaceQuestDayKey, today) > 0;
}

// Puts another open quest of the same type in the skipped one's place and returns its id. If
// today's replacement is used up, the quest is not current or no candidate is left, the quest is
// removed instead and the result is empty.
std::string DailyQuestsManager::ReplaceAtCurrent(DailyQuest& quest) {
    std::vector<std::string> ids = CurrentQuestIds();
    DailyQuestsContainer* container = settings_.questsContainer.Get();
    const auto at = std::find(ids.begin(), ids.end(), quest.Id());
    if (CanReplace() && at != ids.end() && container != nullptr) {
        // ids still holds the skipped quest, so neither it nor another current quest can be drawn.
        const std::vector<std::string> candidates = container->GetNextQuestIdsByType(1, ids, quest.Type());
        if (!candidates.empty()) {
            *at = candidates.front();
            engine::StoredPreferences::SetInt(kLastReplaceQuestDayKey, DayMark::Today());
            SavePreferences();
            SetCurrentQuestIds(ids);
            return candidates.front();
        }
    }
    RemoveFromCurrent(quest);
    return {};
}

void DailyQuestsManager::RemoveFromCurrent(DailyQuest& quest) {
    std::vector<std::string> current = CurrentQuestIds();
    EraseFirstDailyQuestsManager(current, quest.Id());
    SetCurrentQuestIds(current);
    std::vector<std::string> done = DoneQuestIds();
    // Taken off the done list as well, so that the quest can be reported again if it is drawn
    // another time.
    EraseFirstDailyQuestsManager(done, quest.Id());
    SetDoneQuestIds(done);
    // Comes after both lists are written, because ReinitNotification counts the stored current ids
    // to see whether a place is free.
    NotificationManager::ClearAllNotifications();
}

void DailyQuestsManager::CheckQuestsProgress() {
    std::vector<std::string> done = DoneQuestIds();
    for (DailyQuest* quest : CurrentQuests()) {
        // The done list works as a record of what was already reported: each quest is logged once,
        // however often the statistics change afterwards.
        if (std::find(done.begin(), done.end(), quest->Id()) != done.end() || !quest->IsDone()) continue;
        done.push_back(quest->Id());
        nlohmann::ordered_json properties;
        properties["questId"] = quest->Id();
        AnalyticsManager::LogEvent("Daily quest done", properties, AnalyticsPlugins::Facebook);
    }
    SetDoneQuestIds(done);
}

void DailyQuestsManager::RuneChanged(int /*value*/, int changeAmount) {
    if (changeAmount > 0) DailyStatisticsManager::GetRune(changeAmount);
    // Spending arrives as a negative change and is passed on as a positive amount: -5 is recorded
    // as 5 spent. A change of 0 records nothing.
    if (changeAmount < 0) DailyStatisticsManager::SpentRune(-changeAmount);
}

void DailyQuestsManager::GoldChanged(int /*value*/, int changeAmount) {
    if (changeAmount > 0) DailyStatisticsManager::GetGold(changeAmount);
    if (changeAmount < 0) DailyStatisticsManager::SpentGold(-changeAmount);
}

void DailyQuestsManager::ReinitNotification() {
    // With a full pool there is no new quest to announce.
    if (static_cast<int>(CurrentQuestIds().size()) >= settings_.maxQuestPoolSize) return;
    if (NotificationContainer* notification = notification_.Get())
        NotificationManager::AddLocalNotification(*notification);
}

void DailyQuestsManager::Reset() {
    // The statistics are reset by quest id, so this must run before the keys holding those ids are
    // deleted below.
    for (const std::string& id : CurrentQuestIds()) DailyStatisticsManager::Reset(id);
    for (const std::string& id : DoneQuestIds()) DailyStatisticsManager::Reset(id);
    for (const char* key : {kCurrentQuestsKey, kDoneQuestsKey, kLastGetNewQuestDayKey, kLastReplaceQuestDayKey,
                            kFirstInitQuestListDoneKey}) {
        engine::StoredPreferences::DeleteKey(key);
    }
    SavePreferences();
    NotificationManager::ClearAllNotifications();
}

void DailyQuestsManager::OnCreate() {
    if (settings_.maxQuestPoolSize < 0) {
        Console::Error("DailyQuestsManager", "OnCreate()", "maxQuestPoolSize", settings_.maxQuestPoolSize,
                       "is below 0; read as 0");
        // DrawNewQuests subtracts from this size, so it relies on the value not being negative.
        settings_.maxQuestPoolSize = 0;
    }
    if (settings_.questsContainer.Get() == nullptr) {
        Console::Error("DailyQuestsManager", "OnCreate()", "no quest catalogue (questsContainer); no quest is drawn");
    }
    notification_ = engine::Ref<NotificationContainer>(GetComponent<NotificationContainer>());
    // Registered before DrawNewQuests, which clears the notifications as its last step.
    Listen(NotificationManager::OnAllNotificationsCanceled, [this] { ReinitNotification(); });
    // The quests keep these callbacks and belong to the catalogue's object, so they hold a ref
    // that can be tested instead of a bare this.
    const engine::Ref<DailyQuestsManager> self(this);
    if (DailyQuestsContainer* container = settings_.questsContainer.Get()) {
        for (const engine::Ref<DailyQuest>& quest : container->Quests()) {
            if (!quest) continue;
            quest->Init(
                [self](DailyQuest& done) {
                    if (DailyQuestsManager* manager = self.Get()) manager->RemoveFromCurrent(done);
                },
                [self](DailyQuest& skipped) {
                    DailyQuestsManager* manager = self.Get();
                    return manager != nullptr ? manager->ReplaceAtCurrent(skipped) : std::string();
                });
        }
    }
    DrawNewQuests();
    Listen(DailyStatisticsManager::OnStatisticsChanged, [this] { CheckQuestsProgress(); });
    Listen(PlayersManager::OnRuneCountChanged, [](int value, int change) { RuneChanged(value, change); });
    Listen(PlayersManager::OnGoldCountChanged, [](int value, int change) { GoldChanged(value, change); });
}

// Gives one quest for each day since the last draw, up to the free places: with a pool of 3, 1
// held and 5 days passed, min(5, 2) gives 2. The first draw ignores the days and fills the pool.
void DailyQuestsManager::DrawNewQuests() {
    const std::vector<std::string> held = CurrentQuestIds();
    const int pool = settings_.maxQuestPoolSize;
    const int today = DayMark::Today();
    const int heldCount = static_cast<int>(held.size());
    if (heldCount < pool) {
        const int days = today - StoredDay(kLastGetNewQuestDayKey, today);
        // Returns before TryFirstInit, so the first fill is not used up on a day without a draw.
        // The day mark stays as it is.
        if (days < 1) return;
        const int count = TryFirstInit() ? pool - heldCount : std::min(days, pool - heldCount);
        std::vector<std::string> ids;
        if (DailyQuestsContainer* container = settings_.questsContainer.Get()) {
            // Passing the held ids keeps their types out of the draw. Fewer than count may come
            // back, since each type gives at most one quest.
            ids = container->GetNextQuestIds(count, held);
        }
        // New quests go in front of the held ones.
        ids.insert(ids.end(), held.begin(), held.end());
        SetCurrentQuestIds(ids);
        for (const std::string& id : ids) {
            if (std::find(held.begin(), held.end(), id) == held.end()) {
                Console::Log("DailyQuestsManager", "new quest", id);
            }
        }
    }
    // Also reached with a full pool, so days spent with every place taken do not add up to later
    // draws.
    engine::StoredPreferences::SetInt(kLastGetNewQuestDayKey, today);
    SavePreferences();
    NotificationManager::ClearAllNotifications();
}

void DailyQuestsManager::OnDestroy() { DailyStatisticsManager::SaveAllStatistics(); }

}  // namespace tarnvale
