#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "adventure/DailyQuest.h"
#include "adventure/DailyQuestsContainer.h"
#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "social/NotificationContainer.h"

namespace tarnvale {

// The player's current daily quests, kept in the device's stored
// preferences: draws new ones as days pass, replaces or removes a skipped
// one, reports the newly done ones after a game and hands gold and rune
// changes on to the quests' statistics. A notification on its object
// announces new quests while a place is free.
class DailyQuestsManager final : public SingletonComponent<DailyQuestsManager> {
public:
    static constexpr const char* kCurrentQuestsKey = "currentQuests";
    static constexpr const char* kDoneQuestsKey = "doneQuests";
    static constexpr const char* kLastGetNewQuestDayKey = "lastGetNewQuestDay";
    static constexpr const char* kLastReplaceQuestDayKey = "lastReplaceQuestDay";
    static constexpr const char* kFirstInitQuestListDoneKey = "firstInitQuestListDone";
    static constexpr char kIdSeparator = '|';

    struct Settings {
        int maxQuestPoolSize = 3;
        engine::Ref<DailyQuestsContainer> questsContainer;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static std::vector<std::string> CurrentQuestIds();
    static void SetCurrentQuestIds(const std::vector<std::string>& ids);
    static std::vector<std::string> DoneQuestIds();
    static void SetDoneQuestIds(const std::vector<std::string>& ids);

    std::vector<DailyQuest*> CurrentQuests();
    DailyQuest* CurrentQuest(std::string_view questId);
    // True once per device: the first draw fills every place.
    [[nodiscard]] static bool TryFirstInit();
    static bool CanReplace();
    std::string ReplaceAtCurrent(DailyQuest& quest);
    void RemoveFromCurrent(DailyQuest& quest);
    void CheckQuestsProgress();
    static void RuneChanged(int value, int changeAmount);
    static void GoldChanged(int value, int changeAmount);
    void ReinitNotification();
    // Forgets every quest, record and day mark: the next start is a first one.
    static void Reset();

    int MaxQuestPoolSize() const { return settings_.maxQuestPoolSize; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void DrawNewQuests();
    static std::vector<std::string> ReadIds(const char* key);
    static void WriteIds(const char* key, const std::vector<std::string>& ids);
    // A mark that was never written reads as yesterday's.
    static int StoredDay(const char* key, int today);
    static void SavePreferences();

    Settings settings_;
    engine::Ref<NotificationContainer> notification_;
};

}  // namespace tarnvale
