/*
 * Reads the cost and type tables, makes or reuses enemies from templates, and passes their events
 * on as its own. Create is the centre: it takes an enemy from the pool or instantiates one,
 * attaches the listeners and enters it in two lists. One list holds the enemies in play and loses
 * them at death; the other keeps them until they are destroyed. The listener handles sit in a map
 * keyed by the enemy's address, and spawn, death and destruction each drop their share. Game flow
 * events reach the enemies through OnPause and OnResume or by a walk over a copy of a list.
 */
#include "units/EnemyManager.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "adventure/AdventureModeManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GameModeManager.h"
#include "foundation/flow/LevelLoader.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/CsvFileReader.h"
#include "foundation/tools/EventRelay.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "profile/PlayersManager.h"
#include "profile/PreloadCSVConfigsManager.h"
#include "units/Enemy.h"
#include "units/EnemyLifeEvents.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(EnemyManager);

namespace {
constexpr const char* kClass = "EnemyManager";

// The object that carries the enemy: its parent, or itself at the root.
engine::GameObject& ContainerOf(Enemy& enemy) {
    engine::Transform* parent = enemy.GetTransform().Parent();
    return parent != nullptr ? parent->GetGameObject() : enemy.GetGameObject();
}

// A row that is too short and a cell that does not parse both give nullopt, so the caller has a
// single test for either.
std::optional<int> ParseCell(const CsvRow& row, std::size_t column) {
    if (column >= row.size()) return std::nullopt;
    return TextFormat::ParseInt32(row[column]);
}
}  // namespace

EnemyManager::EnemyManager() = default;
EnemyManager::~EnemyManager() = default;

// Returns null for a refused name and for a template that does not load; both cases are logged
// here, so callers only need to test the pointer.
std::shared_ptr<const engine::Template> EnemyManager::LoadEnemyTemplate(std::string_view enemyName) {
    // The name comes from a downloadable table: it must stay a plain name.
    if (!engine::Files::IsPlainFileName(enemyName)) {
        Console::Error(kClass, "LoadEnemyTemplate()", "enemy name", engine::AsciiText::Printable(enemyName),
                       "is not a plain name; no template is loaded");
        return nullptr;
    }
    std::shared_ptr<const engine::Template> templ =
        engine::Resources::Load(std::string(kTemplatesFolder) + std::string(enemyName));
    if (!templ) Console::Error(kClass, "LoadEnemyTemplate()", "no enemy template", enemyName);
    return templ;
}

// ---- tables --------------------------------------------------------------------

void EnemyManager::InitCosts() {
    const std::vector<std::uint8_t> bytes = PreloadCSVConfigsManager::LoadCsvFile(kCostsTable);
    CsvFileReader reader(bytes);
    CsvRow row;
    // Filled aside and moved in at the end, so a new read replaces the whole table and no row of
    // the old one survives.
    std::map<std::string, EnemyCost, std::less<>> costs;
    int line = 1;
    if (reader.ReadRow(row)) {
        while (reader.ReadRow(row)) {
            ++line;
            std::optional<int> cells[6];
            bool valid = !row.empty() && !row[0].empty();
            // Column n lands in cells[n - 1], and the loop stops at the first cell that does not
            // read. A row that passes therefore has all six cells set, which the dereferences
            // below rely on. A name that appears twice keeps its last row.
            for (std::size_t column = 1; column <= 6 && valid; ++column) {
                cells[column - 1] = ParseCell(row, column);
                valid = cells[column - 1].has_value();
            }
            if (!valid) {
                Console::Error(kClass, "InitCosts()", kCostsTable, "line", line,
                               "needs a name and six whole numbers; the row is left out:",
                               engine::AsciiText::Printable(row.ToString()));
                continue;
            }
            // Columns: gold, exp, minGold, maxGold, minExp, maxExp.
            costs[row[0]] = EnemyCost(*cells[0], *cells[1], *cells[2], *cells[3], *cells[4], *cells[5]);
        }
    }
    enemyCosts_ = std::move(costs);
}

// The first column names a group: a level range when byLevel is set, otherwise a pack. A blank
// first cell continues the group above it, so the group state has to outlive each row. packName is
// ignored by level, and heroLevel is ignored by pack.
std::optional<EnemyInterpreter> EnemyManager::ReadInterpreter(const char* table, bool byLevel,
                                                              std::string_view packName, int heroLevel) const {
    const std::vector<std::uint8_t> bytes = PreloadCSVConfigsManager::LoadCsvFile(table);
    CsvFileReader reader(bytes);
    CsvRow row;
    EnemyInterpreter interpreter;
    // An empty table still yields an interpreter, one without types, for which GetEnemy answers
    // with an empty name.
    if (!reader.ReadRow(row)) return interpreter;
    std::string currentPack;
    // Before the first range the rows belong to levels 0 to 0.
    bool rangeReads = true;
    int rangeMin = 0;
    int rangeMax = 0;
    int line = 1;
    while (reader.ReadRow(row)) {
        ++line;
        const std::string first = row.empty() ? std::string() : row[0];
        if (!first.empty()) {
            if (!byLevel) {
                currentPack = first;
            } else {
                // The text splits at the first dash: "3-7" gives 3 and 7, and hero levels 3 to 7
                // inclusive match. Text without a dash leaves both ends unset.
                const std::size_t dash = first.find('-');
                const std::optional<int> min =
                    dash == std::string::npos ? std::nullopt : TextFormat::ParseInt32(first.substr(0, dash));
                const std::optional<int> max =
                    dash == std::string::npos ? std::nullopt : TextFormat::ParseInt32(first.substr(dash + 1));
                rangeReads = min && max;
                rangeMin = min.value_or(0);
                rangeMax = max.value_or(0);
                if (!rangeReads) {
                    // Rows under a range that does not read belong to no level.
                    Console::Error(kClass, "InitInterpreter()", table, "line", line, "level range",
                                   engine::AsciiText::Printable(first), "is not <min>-<max>; its rows are left out");
                }
            }
        }
        // Rows of other groups are passed over before their cells are checked, so errors are
        // logged only for rows this level or pack would use.
        const bool selected =
            byLevel ? (rangeReads && rangeMin <= heroLevel && heroLevel <= rangeMax) : currentPack == packName;
        if (!selected) continue;
        if (row.size() < 3 || row[1].empty() || row[2].empty()) {
            Console::Error(kClass, "InitInterpreter()", table, "line", line,
                           "needs a type and an enemy name; the row is left out");
            continue;
        }
        // The same rule as in LoadEnemyTemplate, applied early so that a name it would refuse
        // never enters the draw.
        if (!engine::Files::IsPlainFileName(row[2])) {
            Console::Error(kClass, "InitInterpreter()", table, "line", line, "enemy name",
                           engine::AsciiText::Printable(row[2]), "is not a plain name; the row is left out");
            continue;
        }
        const std::string weightText = row.size() > 3 ? row[3] : std::string();
        // A missing or blank weight counts as 0 and is no error; only text that is present and
        // does not parse leaves the optional unset.
        std::optional<float> weight =
            weightText.empty() ? std::optional<float>(0.0f) : TextFormat::ParseFloatCommaDecimal(weightText);
        // Written as a negated comparison because NaN fails every comparison: this form refuses it
        // along with the negatives, while a plain "< 0" would let it through.
        if (!weight || !(*weight >= 0)) {
            Console::Error(kClass, "InitInterpreter()", table, "line", line, "weight",
                           engine::AsciiText::Printable(weightText),
                           "is not a number of 0 or more; the row is left out");
            continue;
        }
        interpreter.Add(row[1], row[2], *weight, row.size() > 4 ? row[4] : std::string());
    }
    return interpreter;
}

void EnemyManager::InitInterpreter() {
    if (GameModeManager::CurrentMode() == GameModeEnum::Adventure) {
        const std::optional<StageSettings> stage = AdventureModeManager::SelectedStage();
        if (!stage) {
            // Reset so that the enemies of a stage chosen earlier are not left in use.
            currentEnemyInterpreter_.reset();
            Console::DebugError(kClass, "InitInterpreter()", "Stage doesn't set");
            return;
        }
        currentEnemyInterpreter_ = ReadInterpreter(kTypesTable, false, stage->WavesPackName(), 0);
        return;
    }
    const PlayersManager* players = PlayersManager::ExistingInstance();
    // Without a players manager the level is 0, which matches only ranges that include 0 and rows
    // above the first range.
    const int heroLevel = players != nullptr ? players->GetHeroLevel(SelectHeroManager::SelectedHeroType()) : 0;
    currentEnemyInterpreter_ = ReadInterpreter(kMultiplayerTypesTable, true, {}, heroLevel);
}

// An unlisted name gets a cost of zeros, which pays nothing at any hero level because its cap is 0
// too.
EnemyCost EnemyManager::GetCost(std::string_view enemyName) const {
    const auto found = enemyCosts_.find(enemyName);
    return found != enemyCosts_.end() ? found->second : EnemyCost();
}

// ---- making enemies -----------------------------------------------------------------

Enemy* EnemyManager::Instantiate(const engine::Template& templ) {
    engine::GameObject& instance = engine::Instantiate(templ);
    Enemy* enemy = instance.GetComponentInChildren<Enemy>(true);
    if (enemy == nullptr) {
        Console::Error(kClass, "CreateEnemy()", "template", templ.name, "holds no enemy; nothing is made");
        // Destroyed at once, so a template without an enemy leaves no stray object in the scene.
        engine::DestroyNow(&instance);
        return nullptr;
    }
    ContainerOf(*enemy).GetTransform().SetParent(&GetTransform());
    return enemy;
}

// The pool is keyed by the template's address, so only a Create call with this very object finds
// the enemy; an equal copy would miss it. Until then the enemy has no hooks and is in neither
// list.
void EnemyManager::PreloadEnemy(const engine::Template& templ) {
    Enemy* enemy = Instantiate(templ);
    if (enemy == nullptr) return;
    ContainerOf(*enemy).SetActive(false);
    poolEnemies_[&templ].emplace_back(enemy);
}

// Counts only entries whose enemy still exists. Those of destroyed enemies stay in the pool until
// Create takes them out.
int EnemyManager::PooledCount(const engine::Template& templ) const {
    const auto found = poolEnemies_.find(&templ);
    if (found == poolEnemies_.end()) return 0;
    return static_cast<int>(std::count_if(found->second.begin(), found->second.end(),
                                          [](const engine::Ref<Enemy>& enemy) { return static_cast<bool>(enemy); }));
}

// Looks up without adding. The address alone is not enough, since a new enemy can be placed where
// an old one was, so the entry's Ref must answer with this same enemy.
EnemyManager::Hooks* EnemyManager::FindHooks(const Enemy& enemy) {
    const auto found = hooks_.find(static_cast<const GamePerson*>(&enemy));
    if (found == hooks_.end() || found->second.enemy.Get() != &enemy) return nullptr;
    return &found->second;
}

EnemyManager::Hooks& EnemyManager::HooksOf(Enemy& enemy) {
    // Keyed by the GamePerson pointer because EnemyDestroyed receives its sender as that type and
    // must arrive at the same key.
    Hooks& hooks = hooks_[static_cast<const GamePerson*>(&enemy)];
    if (hooks.enemy.Get() != &enemy) {
        // A new entry, or one left by an enemy gone before at the same address.
        DropHooks(hooks);
        hooks = Hooks{};
        // Set before the sweep, which erases every entry whose Ref is empty; in the other order it
        // could erase this new entry and leave the returned reference dangling.
        hooks.enemy = &enemy;
        SweepHooks(nullptr);
    }
    return hooks;
}

// A hidden enemy is hooked and listed like any other; only the spawn and kill announcements are
// withheld for it.
Enemy* EnemyManager::Create(const engine::Template& templ, bool hidden) {
    Enemy* enemy = nullptr;
    if (auto pooled = poolEnemies_.find(&templ); pooled != poolEnemies_.end()) {
        auto& list = pooled->second;
        // Pooled enemies may have been destroyed while waiting, so entries are taken from the
        // front until one answers. With one dead entry before A and B, two are removed, A is used
        // and B stays.
        while (enemy == nullptr && !list.empty()) {
            enemy = list.front().Get();
            list.erase(list.begin());
        }
    }
    if (enemy == nullptr) enemy = Instantiate(templ);
    if (enemy == nullptr) return nullptr;
    ContainerOf(*enemy).SetActive(true);

    Hooks& hooks = HooksOf(*enemy);
    // A pooled enemy comes back with its old hooks: they go before the new ones.
    DropHooks(hooks);
    // The handlers capture a Ref and not the pointer, so a call that comes after the enemy is gone
    // finds null and does nothing.
    engine::Ref<Enemy> held(enemy);
    hooks.onDeath = Listen(enemy->OnDeath, [this, hidden, held](GamePerson&) {
        if (Enemy* killed = held.Get()) EnemyKilled(*killed, hidden);
    });
    hooks.onSpawn = Listen(enemy->OnSpawn, [this, hidden, held](GamePerson&) {
        if (Enemy* spawned = held.Get()) EnemySpawned(*spawned, hidden);
    });
    hooks.onPause = Listen(OnPause, [held] {
        if (Enemy* live = held.Get()) live->Pause();
    });
    hooks.onResume = Listen(OnResume, [held] {
        if (Enemy* live = held.Get()) live->Resume();
    });
    // The sender itself: by now the enemy may no longer answer a Ref.
    hooks.onDestroyed = Listen(enemy->OnObjectDestroyed, [this](GamePerson& gone) { EnemyDestroyed(gone); });

    (void)enemyInstances_.Add(*enemy);
    (void)enemies_.Add(*enemy);
    // The enemy is already in the list and counts itself: with two others in play the suffix is 3.
    // Numbers can come round again after deaths, so the name is no unique key.
    enemy->GetGameObject().SetName(enemy->GetGameObject().Name() + " " + std::to_string(EnemiesInScene()));
    return enemy;
}

void EnemyManager::EnemySpawned(Enemy& enemy, bool hidden) {
    Hooks& hooks = HooksOf(enemy);
    // Dropped before the announcement, so a spawn event raised again meanwhile does not announce
    // the enemy twice.
    Drop(hooks.onSpawn);
    if (!hidden) ActionExtension::SafeInvoke(OnEnemySpawned, enemy);
    // The spawn event's handlers may have moved the list, or destroyed the enemy.
    Hooks* relays = FindHooks(enemy);
    if (relays == nullptr) return;
    Drop(relays->onAttackAnimation);
    Drop(relays->onHealth);
    Drop(relays->onMoveTo);
    // The relays start only after the announcement, so listeners hear of the spawn before any
    // relayed health, move or attack event of this enemy.
    relays->onAttackAnimation =
        Listen(enemy.OnStartAttackAnimation, EventRelay::To(OnEnemyStartAttackAnimation, enemy));
    relays->onHealth = Listen(enemy.OnHealthChanged, EventRelay::To(OnEnemyHealthChanged, enemy));
    relays->onMoveTo = Listen(enemy.OnMoveToChanged, EventRelay::To(OnEnemyMoveToChanged, enemy));
}

void EnemyManager::EnemyKilled(Enemy& enemy, bool hidden) {
    Hooks& hooks = HooksOf(enemy);
    Drop(hooks.onDeath);
    // A dead enemy no longer follows pause and resume. The onDestroyed hook stays, because the
    // final cleanup in EnemyDestroyed depends on it.
    Drop(hooks.onPause);
    Drop(hooks.onResume);
    // An enemy may have left the list already; the rest of the death runs all the same.
    (void)enemies_.Remove(enemy);
    if (!hidden) {
        // Announced after the removal, so a handler that asks EnemiesInScene no longer counts this
        // enemy: at the last death it gets 0. The relays are still attached here and carry
        // whatever the enemy raises during these calls.
        ActionExtension::SafeInvoke(OnEnemyKilled, enemy);
        ActionExtension::SafeInvoke(EnemyLifeEvents::OnEnemyKilled, static_cast<GamePerson&>(enemy), enemy.Type());
    }
    // The death's handlers may have moved the list, or destroyed the enemy with its hooks.
    if (Hooks* relays = FindHooks(enemy)) {
        Drop(relays->onAttackAnimation);
        Drop(relays->onHealth);
        Drop(relays->onMoveTo);
    }
}

// Null asks only for the general sweep; otherwise the entry of the given person goes first,
// whatever the map's size.
void EnemyManager::SweepHooks(const GamePerson* gone) {
    if (gone != nullptr) {
        if (const auto found = hooks_.find(gone); found != hooks_.end()) {
            DropHooks(found->second);
            hooks_.erase(found);
        }
    }
    // Entries of enemies that went without a word are dropped once the map
    // has doubled, so the sweep costs nothing per enemy.
    if (hooks_.size() < sweepHooksAt_) return;
    for (auto it = hooks_.begin(); it != hooks_.end();) {
        if (it->second.enemy) {
            ++it;
            continue;
        }
        DropHooks(it->second);
        // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
        it = hooks_.erase(it);
    }
    // With 10 entries left the next sweep waits for 36, and with none left for 16. The constant
    // keeps a small map from being swept at nearly every new enemy.
    sweepHooksAt_ = 2 * hooks_.size() + 16;
}

// Also called on new entries whose handles were never set, so Drop has to accept an empty handle.
// The enemy Ref is left as it is, so the entry still belongs to its enemy. A handle added to Hooks
// has to be dropped here too, or a reused enemy keeps its old listener.
void EnemyManager::DropHooks(Hooks& hooks) {
    Drop(hooks.onSpawn);
    Drop(hooks.onDeath);
    Drop(hooks.onPause);
    Drop(hooks.onResume);
    Drop(hooks.onDestroyed);
    Drop(hooks.onAttackAnimation);
    Drop(hooks.onHealth);
    Drop(hooks.onMoveTo);
}

void EnemyManager::EnemyDestroyed(const GamePerson& enemy) {
    // Either list may no longer hold it: a dead enemy left the living ones at its death.
    (void)enemyInstances_.Remove(enemy);
    // A body destroyed before it died leaves play with its object.
    (void)enemies_.Remove(enemy);
    // Its hooks go with it, whether or not it still answers a Ref.
    SweepHooks(&enemy);
}

// ---- queries -----------------------------------------------------------------------------

int EnemyManager::EnemiesInScene() const {
    // Counts the Refs that still answer instead of taking the list's size, as an enemy may vanish
    // without being removed.
    return static_cast<int>(
        std::count_if(enemies_.Persons().begin(), enemies_.Persons().end(),
                      [](const engine::Ref<GamePerson>& enemy) { return static_cast<bool>(enemy); }));
}

int EnemyManager::HealthOnScene() const {
    int total = 0;
    for (const engine::Ref<GamePerson>& held : enemies_.Persons()) {
        // Adds the maximum and not the current health: enemies with maxima of 100 and 50 give 150
        // however hurt they are.
        if (GamePerson* enemy = held.Get()) total += enemy->MaxHealth();
    }
    return total;
}

// Returns all living enemies in play, nearest first, not just a few; the result is empty when
// there are none.
std::vector<engine::Ref<GamePerson>> EnemyManager::GetNearestEnemies(const engine::Vector3& point) const {
    struct Entry {
        engine::Ref<GamePerson> person;
        float distance;
    };
    std::vector<Entry> entries;
    for (const engine::Ref<GamePerson>& held : enemies_.Persons()) {
        GamePerson* enemy = held.Get();
        if (enemy == nullptr || enemy->IsDeath()) continue;
        const engine::Vector3 offset = enemy->GetTransform().Position() - point;
        // The squared distance sorts the same way and spares the root: an offset of (3, 4, 0) is
        // stored as 25.
        entries.push_back({held, glm::dot(offset, offset)});
    }
    // The stable sort keeps enemies at equal distance in list order, so ties do not swap between
    // calls.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.distance < b.distance; });
    std::vector<engine::Ref<GamePerson>> nearest;
    nearest.reserve(entries.size());
    for (Entry& entry : entries) nearest.push_back(std::move(entry.person));
    return nearest;
}

// ---- selection ---------------------------------------------------------------------------

void EnemyManager::SelectEnemy(GamePerson* enemy) {
    // Runs before every check, so null, a person of another kind or an enemy out of play still
    // clears the current selection.
    ResetSelectorEnemy();
    if (enemy == nullptr) return;
    const PersonType kind = enemy->PersonType();
    if (kind != PersonType::Enemy && kind != PersonType::Boss) return;
    if (!enemies_.Contains(*enemy)) return;
    if (auto* selected = dynamic_cast<Enemy*>(enemy)) selected->TurnOnSelection();
}

void EnemyManager::ResetSelectorEnemy() {
    // Copied: a selection handler may change the list.
    const std::vector<engine::Ref<GamePerson>> inGame = enemies_.Persons();
    for (const engine::Ref<GamePerson>& held : inGame) {
        // No record is kept of which enemy is selected, so all of them are switched off. A
        // destroyed one gives null, which dynamic_cast passes through.
        if (auto* enemy = dynamic_cast<Enemy*>(held.Get())) enemy->TurnOffSelection();
    }
}

// ---- the game's flow ---------------------------------------------------------------------

void EnemyManager::PauseAll() { ActionExtension::SafeInvoke(OnPause); }

// Bound to the game's start as well as to its resume, so an enemy can get Resume without a Pause
// before it.
void EnemyManager::ResumeAll() { ActionExtension::SafeInvoke(OnResume); }

// Cuts off every listener of both events; of the enemies, only those that Create hands out
// afterwards hear a pause or resume.
void EnemyManager::Restart() {
    OnPause.Clear();
    OnResume.Clear();
}

void EnemyManager::GameOver() {
    // The listener drops itself, so the cleanup runs once for each OnStart.
    Drop(onGameOver_);
    const std::vector<engine::Ref<GamePerson>> inGame = enemies_.Persons();
    for (const engine::Ref<GamePerson>& held : inGame) {
        auto* enemy = dynamic_cast<Enemy*>(held.Get());
        // Enemies whose last target is still valid are left as they are.
        if (enemy != nullptr && !enemy->IsValidLastTarget()) enemy->CleanEnemy();
    }
}

void EnemyManager::ForceDestroyAll() {
    Drop(onPrepareToRelease_);
    // Taken from the instance list so that bodies of dead enemies go too. It is a copy because
    // EnemyDestroyed removes entries from the original while the loop runs.
    const std::vector<engine::Ref<GamePerson>> instances = enemyInstances_.Persons();
    for (const engine::Ref<GamePerson>& held : instances) {
        if (GamePerson* enemy = held.Get()) enemy->DestroySelfForce();
    }
    // An enemy that still answers its Ref after the first pass may not have reported its
    // destruction yet, so it is taken off the list here.
    for (const engine::Ref<GamePerson>& held : instances) {
        if (GamePerson* enemy = held.Get()) (void)enemyInstances_.Remove(*enemy);  // taken from this very list
    }
}

// ---- handlers -----------------------------------------------------------------------------

void EnemyManager::OnCreate() {
    InitCosts();
    // The choice is made once, from the stage or hero level at this moment; a later change has no
    // effect until InitInterpreter runs again.
    InitInterpreter();
}

void EnemyManager::OnStart() {
    // Only this handle and the one for release are kept, since their handlers drop them on the
    // first call; the other listeners stay for repeated events.
    onGameOver_ = Listen(GameManager::OnGameOver, [this] { GameOver(); });
    Listen(GameManager::OnPauseGame, [this] { PauseAll(); });
    Listen(GameManager::OnResumeGame, [this] { ResumeAll(); });
    Listen(GameManager::OnStartGame, [this] { ResumeAll(); });
    Listen(GameManager::OnRestartGame, [this] { Restart(); });
    onPrepareToRelease_ = Listen(LevelLoader::OnNeedPrepareToRelease, [this] { ForceDestroyAll(); });
}

void EnemyManager::OnDestroy() {
    // Only the manager's own events are cleared. EnemyLifeEvents::OnEnemyKilled is static and
    // shared by the whole game, so its listeners are left in place.
    OnEnemySpawned.Clear();
    OnEnemyKilled.Clear();
    OnEnemyStartAttackAnimation.Clear();
    OnEnemyHealthChanged.Clear();
    OnEnemyMoveToChanged.Clear();
    OnPause.Clear();
    OnResume.Clear();
    hooks_.clear();
}

}  // namespace tarnvale
