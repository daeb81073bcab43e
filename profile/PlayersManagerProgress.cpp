/*
 * Reads and writes the player's adventure stars, game counters, last choices and flags as values
 * in the open profile store. Stars live in one text, with "|" between stages, ":" after the stage
 * id and "," between flags; each update parses that text, merges one stage and writes the whole
 * back. A finished game raises two counters, which are found through a table by game mode. Most of
 * the remaining methods map one stored key to one typed value with a default.
 */
#include <array>

#include "adventure/AdventureModeManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/AsciiText.h"
#include "profile/PlayersManager.h"
#include "profile/PlayersManagerPrivate.h"

namespace tarnvale {

using namespace playersmanager;

namespace {

// Ties a game mode to the three profile keys that count its games.
struct ModeCounterKeys {
    GameModeEnum mode;
    const char* played;
    const char* winned;
    const char* losses;
};
// The order matters: the counter getters below read rows 0, 1 and 2 directly as adventure,
// multiplayer and cooperative, while WinGame and LoseGame search by mode. A new mode belongs at
// the end. The key texts are also what the saved profiles and the server exchange use, so changing
// one loses the stored count.
constexpr std::array<ModeCounterKeys, 3> kModeCounters{{
    {GameModeEnum::Adventure, "adventureModeGamesPlayed", "adventureModeGamesWinned", "adventureModeGamesLosses"},
    {GameModeEnum::Multiplayer, "multiplayerModeGamesPlayed", "multiplayerModeGamesWinned",
     "multiplayerModeGamesLosses"},
    {GameModeEnum::Cooperative, "cooperativeModeGamesPlayed", "cooperativeModeGamesWinned",
     "cooperativeModeGamesLosses"},
}};

}  // namespace

// ---- adventure progress -------------------------------------------------------------

std::vector<bool> PlayersManager::GetAdventureStars(std::string_view id) const {
    const std::string progress = CurrentPlayer().GetString(kAdventureProgress, "");
    for (const std::string& entry : Split(progress, '|')) {
        // Compares the whole id, so a search for "s1" does not stop at the entry of "s10".
        if (EntryId(entry, ':') != id) continue;
        // An entry that is only "s1" or "s1:" holds no flags and reads like a stage that is not
        // stored. The check also keeps the substr below within the entry.
        if (entry.size() <= id.size() + 1) break;
        std::vector<bool> stars;
        for (const std::string& flag : Split(std::string_view(entry).substr(id.size() + 1), ',')) {
            const std::optional<bool> star = TextFormat::ParseBool(flag);
            if (!star) Console::Warning(kClass, "GetAdventureStars", "unreadable star", flag, "of", std::string(id));
            // An unreadable flag counts as not earned but still takes its place, so the stars
            // after it keep their positions.
            stars.push_back(star.value_or(false));
        }
        return stars;
    }
    // An unknown stage reads as three unearned stars, so its first record is written with at least
    // three flags.
    return std::vector<bool>(3, false);
}

// Merges the new stars with the stored ones, so replaying a stage with a worse result takes
// nothing away. Stored true,false,false with new false,true gives three flags: true,true,false.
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
        // Runs through all entries without stopping, so a stage stored twice ends with the same
        // merged flags in both places.
        if (EntryId(entry, ':') != id) continue;
        entry = replacement;
        found = true;
    }
    // With nothing stored, the split gives one empty piece and the join keeps it, so the first
    // record is written after a leading "|". Readers pass over that piece because its id is empty.
    if (!found) entries.push_back(replacement);
    SetAdventureProgress(Join(entries, '|', false));
}

// Replaces the text of all stages at once; the server's copy also comes in through here. The event
// follows the write, so listeners read the new progress.
void PlayersManager::SetAdventureProgress(std::string_view progress) {
    CurrentPlayer().SetString(kAdventureProgress, progress);
    ActionExtension::SafeInvoke(OnAdventureProgressChanged);
}

bool PlayersManager::IsCompleteAdventure(int& minGetStarsForAllMode) const {
    const std::string text = CurrentPlayer().GetString(kAdventureComplete, "0:False");
    const std::string_view count = EntryId(text, ':');
    // Without a ":" the id part is the whole text, and a substr one past its end would throw,
    // hence the size test. For "12:False" the count is "12" and the flag starts at index 3. Both
    // views point into text, which has to outlive them.
    const std::string_view flag = count.size() < text.size() ? std::string_view(text).substr(count.size() + 1) : "";
    const std::optional<int> stars = TextFormat::ParseInt32(count);
    const std::optional<bool> complete = TextFormat::ParseBool(flag);
    if (!stars || !complete) {
        // Half a record is no record: it reads as the default "0:False".
        Console::Warning(kClass, "IsCompleteAdventure", "unreadable", engine::AsciiText::Printable(text));
        minGetStarsForAllMode = 0;
        return false;
    }
    minGetStarsForAllMode = *stars;
    return *complete;
}

void PlayersManager::CompleteAdventure(int minGetStarsForAllMode) {
    CurrentPlayer().SetString(kAdventureComplete,
                              std::to_string(minGetStarsForAllMode) + ":" + std::string(TextFormat::BoolText(true)));
}

// Only the exact value 1 counts as passed, which is what the setter below writes.
bool PlayersManager::IsStagePassedFirstTime(std::string_view key) const { return CurrentPlayer().GetInt(key) == 1; }
void PlayersManager::SetStagePassedFirstTime(std::string_view key) { CurrentPlayer().SetInt(key, 1); }

void PlayersManager::ResetAdventureProgress() {
    IStorageData& store = CurrentPlayer();
    store.DeleteKey(kAdventureProgress);
    store.DeleteKey(kAdventureComplete);
    // Stage keys are built from the manager's stage list, episode 2 stage 5 giving "2_5", so they
    // are deleted only while a manager exists.
    if (const AdventureModeManager* adventure = AdventureModeManager::ExistingInstance()) {
        for (const StageSettings& stage : adventure->Stages()) {
            store.DeleteKey(std::to_string(stage.Episode()) + "_" + std::to_string(stage.Stage()));
        }
    }
    ActionExtension::SafeInvoke(OnAdventureProgressChanged);
}

bool PlayersManager::IsAdventureModeCompleted() const {
    return CurrentPlayer().GetBool(kIsAdventureModeCompleted, false);
}

// ---- game counters ------------------------------------------------------------------

void PlayersManager::AddGameCounter(std::string_view key) {
    IStorageData& store = CurrentPlayer();
    // A missing counter starts from 0, and a full one stays at INT_MAX instead of wrapping to a
    // negative number.
    store.SetInt(key, SaturatingAdd(store.GetInt(key, 0), 1));
}

// Counts the game as played and as won, so a finished game needs one call to either this or
// LoseGame; calling both would count it as played twice. A mode without a row in the table changes
// nothing.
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
    // Each addition is held to the int range by itself, as the stored counters may be large enough
    // for the sum of two to overflow.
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
    // The hero is saved as its enum number, so reordering HeroType would change what existing
    // profiles mean.
    return static_cast<HeroType>(CurrentPlayer().GetInt(kLastSelectHero, static_cast<int>(HeroType::Lion)));
}
void PlayersManager::SetLastSelectHero(HeroType type) {
    CurrentPlayer().SetInt(kLastSelectHero, static_cast<std::int32_t>(type));
}
HeroType PlayersManager::LastSelectHeroBeforeBonus() const {
    // Until a value of its own is stored, this choice follows LastSelectHero.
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
void PlayersManager::SetTutorialAbilityIsUpgraded(bool upgraded) {
    CurrentPlayer().SetBool(kTutorialAbility, upgraded);
}
int PlayersManager::NeedToPlayMainMenuTutorial() const { return CurrentPlayer().GetInt(kMainMenuTutorial, 0); }
void PlayersManager::SetNeedToPlayMainMenuTutorial(int state) { CurrentPlayer().SetInt(kMainMenuTutorial, state); }
float PlayersManager::GetVolume(SoundCategories category) const {
    // The category's text is the profile key itself; changing that text would bring the volume
    // back to the default of 1.
    return CurrentPlayer().GetFloat(ToString(category), 1.0f);
}
void PlayersManager::SetVolume(SoundCategories category, float value) {
    CurrentPlayer().SetFloat(ToString(category), value);
}
// The caller's key goes to the store unchanged, without a prefix, so it must differ from the
// profile's other keys. The same holds for the achievement flags below.
int PlayersManager::GetPropertyAchievements(std::string_view key) const { return CurrentPlayer().GetInt(key, 0); }
void PlayersManager::SetPropertyAchievements(std::string_view key, int value) { CurrentPlayer().SetInt(key, value); }
bool PlayersManager::GetAchievementFlag(std::string_view id) const { return CurrentPlayer().GetBool(id, false); }
void PlayersManager::SetAchievementFlag(std::string_view id, bool value) { CurrentPlayer().SetBool(id, value); }

}  // namespace tarnvale
