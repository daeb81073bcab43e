/*
 * Keeps the difficulty mode and range as numbers in the player's profile and checks them when
 * reading back, with an in-memory override standing in front of the mode. The hero coefficients
 * are separate: they are parsed from a CSV table on first use into static storage that outlives
 * any one manager. The scene's preference records are found among the manager's child objects and
 * picked by the current mode, override included.
 */
#include "profile/DifficultyManager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/CsvFileReader.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "profile/PlayersManager.h"
#include "profile/PreloadCSVConfigsManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(DifficultyManager);

namespace {

// The profile's defaults, for a scene that has no profile manager to ask.
constexpr DifficultyEnum kDefaultMode = DifficultyEnum::Hard;
constexpr DifficultyRangeEnum kDefaultRange = DifficultyRangeEnum::SelectedOnly;

// A stored number outside the enumeration (a damaged or edited profile) reads
// as the default instead of flowing on as a mode nothing knows.
template <class E>
E StoredOrDefault(int stored, E first, E last, E fallback, const char* key) {
    // Tests only the two ends, so the enumerators between them must have no gaps. For the mode, 1
    // to 3 pass, while 0 or 4 is logged and becomes Hard.
    if (stored >= static_cast<int>(first) && stored <= static_cast<int>(last)) return static_cast<E>(stored);
    Console::Warning("DifficultyManager", "stored", key, stored, "is out of range, using", static_cast<int>(fallback));
    return fallback;
}

DifficultyEnum StoredMode(const PlayersManager& players) {
    return StoredOrDefault(players.LastDifficulty(), DifficultyEnum::Normal, DifficultyEnum::Impossible, kDefaultMode,
                           "lastDifficultyMode");
}

}  // namespace

DifficultyEnum DifficultyManager::CurrentMode() {
    // The override is asked first, so it also works in a scene without a profile manager.
    if (overrideCurrentMode_.Get()) return *overrideCurrentMode_.Get();
    PlayersManager* players = PlayersManager::Instance();
    if (players == nullptr) return kDefaultMode;
    return StoredMode(*players);
}

void DifficultyManager::SetCurrentMode(DifficultyEnum mode) {
    PlayersManager* players = PlayersManager::Instance();
    if (players == nullptr) return;  // nowhere to keep it: the lookup has logged why
    // Comes after the null check, so a call that can't store the mode leaves the override in
    // place.
    overrideCurrentMode_ = std::nullopt;
    // The manager is read once: with the override gone the mode is the stored one.
    const DifficultyEnum before = StoredMode(*players);
    players->SetLastDifficulty(static_cast<int>(mode));
    // The mode is read back after the write, so listeners run with the new mode already stored,
    // and storing the same mode again raises nothing.
    if (StoredMode(*players) != before) ActionExtension::SafeInvoke(OnCurrentModeChanged);
}

void DifficultyManager::ResetOverrideCurrentMode() { overrideCurrentMode_ = std::nullopt; }

void DifficultyManager::SetOverrideCurrentMode(DifficultyEnum mode) { overrideCurrentMode_ = mode; }

DifficultyRangeEnum DifficultyManager::CurrentRange() {
    PlayersManager* players = PlayersManager::Instance();
    if (players == nullptr) return kDefaultRange;
    return StoredOrDefault(players->LastDifficultyRange(), DifficultyRangeEnum::SelectedOnly, DifficultyRangeEnum::Any,
                           kDefaultRange, "lastDifficultyRange");
}

// Unlike the mode, the range has no override and no event, so code that depends on it has to ask
// again.
void DifficultyManager::SetCurrentRange(DifficultyRangeEnum range) {
    PlayersManager* players = PlayersManager::Instance();
    if (players == nullptr) return;
    players->SetLastDifficultyRange(static_cast<int>(range));
}

float DifficultyManager::GetHeroDifficultCoef(int levelHero, HeroType type) const {
    const CoefTable& table = EnemyCoef();
    const auto found = table.find(type);
    // A hero without a column or rows is not scaled at all.
    if (found == table.end() || found->second.empty()) return 1.0f;
    const std::vector<float>& levels = found->second;
    const std::int64_t last = static_cast<std::int64_t>(levels.size()) - 1;
    // Levels start at 1 and rows at 0: with three rows, level 1 reads row 0 and level 7 gives 6,
    // clamped to row 2. The 64-bit arithmetic keeps the subtraction from overflowing for the
    // lowest int.
    const std::int64_t index = std::clamp<std::int64_t>(static_cast<std::int64_t>(levelHero) - 1, 0, last);
    return levels[static_cast<std::size_t>(index)];
}

DifficultyPreferences* DifficultyManager::CurrentPreference() {
    const auto& preferences = Preferences();
    const auto found = preferences.find(CurrentMode());
    return found == preferences.end() ? nullptr : found->second.Get();
}

// The event is static and would otherwise carry its listeners on past this manager.
void DifficultyManager::OnDestroy() { OnCurrentModeChanged.Clear(); }

const DifficultyManager::CoefTable& DifficultyManager::EnemyCoef() {
    // An empty table means not loaded yet, so a load that finds no header row is tried again on
    // the next call.
    if (enemyCoef_->empty()) LoadCoef();
    return enemyCoef_.Get();
}

// The first row names a hero for each column, and each later row adds one level's coefficient to
// every column it fills. The table is built locally and moved into place when complete.
void DifficultyManager::LoadCoef() {
    CoefTable table;
    const std::vector<std::uint8_t> bytes = PreloadCSVConfigsManager::LoadCsvFile(kTablePath);
    CsvFileReader reader(bytes);
    CsvRow row;
    std::vector<HeroType> columns;
    if (reader.ReadRow(row)) {
        for (const std::string& cell : row) {
            const HeroType hero = GetTypeByName(cell);
            columns.push_back(hero);
            // Indexing alone creates an empty list. A table with only a header is then not empty,
            // so it is not loaded again, and its heroes get the coefficient 1.
            table[hero];
        }
    }
    int line = 1;
    while (reader.ReadRow(row)) {
        // The header is row 1, so the first row of values is reported as 2; the logged column also
        // counts from 1.
        ++line;
        for (std::size_t column = 0; column < row.size(); ++column) {
            // A bad cell is left out, so the table still serves the other heroes.
            if (column >= columns.size()) {
                Console::Error("DifficultyManager", "LoadCoef()", "Cell without a hero column:", kTablePath, line,
                               column + 1, row[column]);
                continue;
            }
            const std::optional<float> value = TextFormat::ParseFloatCommaDecimal(row[column]);
            if (!value) {
                Console::Error("DifficultyManager", "LoadCoef()", "Not a number:", kTablePath, line, column + 1,
                               row[column]);
                continue;
            }
            table[columns[column]].push_back(*value);
        }
    }
    enemyCoef_ = std::move(table);
}

HeroType DifficultyManager::GetTypeByName(std::string_view heroName) {
    const std::optional<HeroType> hero = TryParseHeroType(heroName);
    // Only the eight hero names count; anything else is the lion's column.
    if (!hero || *hero == HeroType::None) return HeroType::Lion;
    return *hero;
}

// Scans the direct children on the first call and keeps the result, so children added later are
// not seen. The optional marks the scan as done even when it finds nothing. If two records share a
// mode, the first in child order stays and the other is logged.
const std::map<DifficultyEnum, engine::Ref<DifficultyPreferences>>& DifficultyManager::Preferences() {
    if (!preferences_) {
        preferences_.emplace();
        for (engine::Transform* child : GetTransform().Children()) {
            DifficultyPreferences* record = child->GetGameObject().GetComponent<DifficultyPreferences>();
            if (record == nullptr) continue;
            if (preferences_->contains(record->DifficultyMode())) {
                Console::Error(GetGameObject().Name(), "Find duplicate!");
                continue;
            }
            preferences_->emplace(record->DifficultyMode(), engine::Ref<DifficultyPreferences>(record));
        }
    }
    return *preferences_;
}

}  // namespace tarnvale
