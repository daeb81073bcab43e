/*
 * Places groups of neutral enemies at the level's spawn points and follows each group until it is
 * dead. Init fills the preset pool and must run before the hero's first spawn, when the listener
 * set in OnCreate calls SpawnNeutralEnemies; with an empty pool nothing is placed. Each enemy made
 * goes into activeNeutrals_ under its point, and its death leads to KillEnemy, which takes it off
 * again and raises the events. Handlers of those events may change the lists, so the code looks
 * points and entries up again after raising one.
 */
#include "units/NeutralsManager.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "foundation/flow/GameManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/CsvFileReader.h"
#include "foundation/tools/CsvRow.h"
#include "foundation/tools/Extension.h"
#include "levels/NeutralSpawnPoint.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "profile/PreloadCSVConfigsManager.h"
#include "units/CharacterClass.h"
#include "units/ControlTypeEnum.h"
#include "units/Enemy.h"
#include "units/EnemyManager.h"
#include "units/TemplateOfEnemy.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(NeutralsManager::Settings, neutralPresetsPath)
TARNVALE_REGISTER_COMPONENT(NeutralsManager);

namespace {
constexpr const char* kClass = "NeutralsManager";

std::vector<std::string> SplitKeys(const std::string& cell) {
    const std::vector<std::string_view> keys = Extension::SplitAll(cell, ",");
    return {keys.begin(), keys.end()};
}

// The marker of the template the enemy was made from: on its container or on itself.
const TemplateOfEnemy* MarkerOf(Enemy& enemy) {
    if (const auto* own = enemy.GetComponent<TemplateOfEnemy>()) return own;
    engine::Transform* parent = enemy.GetTransform().Parent();
    return parent != nullptr ? parent->GetGameObject().GetComponent<TemplateOfEnemy>() : nullptr;
}
}  // namespace

void NeutralsManager::OnCreate() {
    engine::Ref<NeutralsManager> self(this);
    onSpawnHero_ = Listen(GameManager::OnSpawnHero, [self] {
        if (NeutralsManager* manager = self.Get()) manager->SpawnNeutralEnemies();
    });
}

void NeutralsManager::OnDestroy() {
    activeNeutrals_.clear();
    // The events are static and outlive this object; without clearing, one level's listeners would
    // still hear the next level's manager.
    OnSpawnEnemy.Clear();
    OnKillEnemy.Clear();
    OnAllSpawnedOnPoint.Clear();
    OnAllKilledOnPoint.Clear();
    OnAllNeutralsKilled.Clear();
}

void NeutralsManager::Init() {
    const std::string& table = settings_.neutralPresetsPath;
    const std::vector<std::uint8_t> bytes = PreloadCSVConfigsManager::LoadCsvFile(table);
    if (bytes.empty()) {
        Console::Error(kClass, "Init()", "the neutral presets table", engine::AsciiText::Printable(table),
                       "is missing or empty; no preset is added");
        return;
    }
    CsvFileReader reader(bytes);
    CsvRow row;
    if (!reader.ReadRow(row)) return;  // the header
    while (reader.ReadRow(row)) {
        // Each filled cell is one preset, whatever its row or column: "wolf,wolf,bear" gives a
        // preset of three keys. Nothing is cleared first, so a second call would list every preset
        // twice.
        for (const std::string& cell : row) {
            if (!cell.empty()) spawnPointPresets_.push_back(SplitKeys(cell));
        }
    }
}

void NeutralsManager::SpawnNeutralEnemies() {
    // Dropped before the checks below, so a placement that finds no points or no presets is not
    // tried again at a later hero spawn.
    Drop(onSpawnHero_);
    const std::vector<NeutralSpawnPoint*> points = NeutralSpawnPoint::GetSpawnPoints();
    if (points.empty()) return;
    if (spawnPointPresets_.empty()) {
        Console::Error(kClass, "SpawnNeutralEnemies()", points.size(),
                       "neutral spawn points but no preset from the table",
                       engine::AsciiText::Printable(settings_.neutralPresetsPath), "; no neutral is placed");
        return;
    }
    // Held weakly: a listener of the events below may take a point away.
    std::vector<engine::Ref<NeutralSpawnPoint>> held(points.begin(), points.end());
    std::map<std::string, EnemyTemplate, std::less<>> cache;
    for (const engine::Ref<NeutralSpawnPoint>& ref : held) {
        NeutralSpawnPoint* point = ref.Get();
        if (point == nullptr) continue;
        const int drawn = engine::Random::Range(0, static_cast<int>(spawnPointPresets_.size()));
        // A copy: a handler of the events below may call Init and grow the pool.
        const std::vector<std::string> preset = spawnPointPresets_[static_cast<std::size_t>(drawn)];
        for (const std::string& key : preset) {
            // The OnSpawnEnemy handlers of the previous key may have destroyed the point; the keys
            // still left are then given up.
            point = ref.Get();
            if (point == nullptr) break;
            Enemy* enemy = SpawnNeutral(*point, key, cache);
            if (enemy == nullptr) continue;
            ActionExtension::SafeInvoke(OnSpawnEnemy, *enemy);
        }
        point = ref.Get();
        // A point that got no enemy, because each of its keys was skipped, has no list and raises
        // no event.
        if (point != nullptr && ListOf(*point) != nullptr) ActionExtension::SafeInvoke(OnAllSpawnedOnPoint, *point);
    }
}

Enemy* NeutralsManager::SpawnNeutral(NeutralSpawnPoint& point, const std::string& key,
                                     std::map<std::string, EnemyTemplate, std::less<>>& cache) {
    EnemyManager* enemies = EnemyManager::Instance();
    const EnemyInterpreter* selection = enemies != nullptr ? enemies->CurrentEnemyInterpreter() : nullptr;
    if (selection == nullptr) {
        Console::Error(kClass, "SpawnNeutralEnemies()", "no enemy selection table; key",
                       engine::AsciiText::Printable(key), "is skipped");
        return nullptr;
    }
    std::string chestId;
    const std::string name = selection->GetEnemy(key, chestId);
    if (name.empty()) {
        Console::Warning(kClass, "SpawnNeutralEnemies()", "the presets table",
                         engine::AsciiText::Printable(settings_.neutralPresetsPath), "names the enemy key",
                         engine::AsciiText::Printable(key), "that the selection table lacks; it is skipped");
        return nullptr;
    }
    auto cached = cache.find(name);
    if (cached == cache.end()) {
        // A failed load is kept as well, so a name without a model is not loaded again for later
        // keys in this placement.
        cached = cache.emplace(name, EnemyTemplate{EnemyManager::LoadEnemyTemplate(name), nullptr, 0, false}).first;
    }
    EnemyTemplate& templ = cached->second;
    if (!templ.model) return nullptr;
    const EnemyCost cost = enemies->GetCost(name);
    Enemy* enemy = enemies->CreateHideEnemy(*templ.model);
    if (enemy == nullptr) return nullptr;
    // The marker sits on the made enemy or its parent, so the preferences can be read only once an
    // enemy of this name exists.
    if (!templ.read) ReadPreferences(*enemy, templ);

    // The entry is added only after an enemy was made; an entry without neutrals would keep the
    // level from ever counting as cleared.
    PointNeutrals* list = ListOf(point);
    if (list == nullptr) {
        activeNeutrals_.push_back(PointNeutrals{engine::Ref<NeutralSpawnPoint>(&point), {}});
        list = &activeNeutrals_.back();
    }
    // One death per neutral: the handle goes at it, so a long fight leaves no list behind.
    auto death = std::make_shared<engine::ListenHandle>();
    *death = Listen(enemy->OnDeath, [this, death](GamePerson& person) {
        Drop(*death);
        KillEnemy(person);
    });
    enemy->SetControlType(ControlTypeEnum::Client);
    enemy->Init(templ.preferences.get(), cost, templ.visualRange, point.GetNextRoute(), point.SpawnPoint(), {});
    // Each draw's own chest, even when several neutrals share a template.
    enemy->SetDropChestId(chestId);
    list->neutrals.emplace_back(enemy);
    return enemy;
}

void NeutralsManager::ReadPreferences(Enemy& enemy, EnemyTemplate& templ) {
    // Set before the early return, so a template without a class is reported once per placement,
    // not once per neutral.
    templ.read = true;
    const TemplateOfEnemy* marker = MarkerOf(enemy);
    templ.preferences = marker != nullptr ? marker->Preferences().Load() : nullptr;
    if (!templ.preferences) {
        Console::Error(kClass, "SpawnNeutralEnemies()", "the enemy template", templ.model->name,
                       "names no character class; its neutrals have none");
        return;
    }
    // The class's own sight, read off a copy that never comes to life.
    engine::GameObject& holder = engine::GameObject::Create("NeutralClassProbe");
    // The holder must be inactive before the copy is made under it, or the copy would come to life
    // as it is created.
    holder.SetActive(false);
    engine::GameObject& probe = engine::Instantiate(*templ.preferences, engine::Vector3(0, 0, 0),
                                                    engine::Quaternion(1, 0, 0, 0), &holder.GetTransform());
    // Copied out before the holder, and the probe under it, are destroyed. Without a
    // CharacterClass the range stays 0.
    if (auto* characterClass = probe.GetComponent<CharacterClass>()) templ.visualRange = characterClass->VisualRange();
    engine::DestroyNow(&holder);
}

// The pointer leads into activeNeutrals_ and is good only until an entry is added or removed.
NeutralsManager::PointNeutrals* NeutralsManager::ListOf(const NeutralSpawnPoint& point) {
    for (PointNeutrals& entry : activeNeutrals_) {
        if (entry.point.Get() == &point) return &entry;
    }
    return nullptr;
}

std::vector<Enemy*> NeutralsManager::ActiveNeutrals(const NeutralSpawnPoint& point) const {
    std::vector<Enemy*> living;
    for (const PointNeutrals& entry : activeNeutrals_) {
        if (entry.point.Get() != &point) continue;
        for (const engine::Ref<Enemy>& neutral : entry.neutrals) {
            if (Enemy* alive = neutral.Get()) living.push_back(alive);
        }
    }
    return living;
}

// Raises up to three events in order: the kill, the point cleared, the level cleared. If one of
// three neutrals dies, OnKillEnemy handlers still count three; then two remain and no further
// event follows.
void NeutralsManager::KillEnemy(GamePerson& person) {
    const auto holds = [&person](const PointNeutrals& entry) {
        return std::any_of(entry.neutrals.begin(), entry.neutrals.end(),
                           [&person](const engine::Ref<Enemy>& held) { return held.Get() == &person; });
    };
    if (std::any_of(activeNeutrals_.begin(), activeNeutrals_.end(), holds)) {
        // Still listed while the event runs: the listeners count it as living.
        if (auto* enemy = dynamic_cast<Enemy*>(&person)) ActionExtension::SafeInvoke(OnKillEnemy, *enemy);
        // Looked up again: the event's handlers may have changed the lists.
        const auto entry = std::find_if(activeNeutrals_.begin(), activeNeutrals_.end(), holds);
        // A handler may already have taken the person off the list; the point is then left alone
        // here.
        if (entry != activeNeutrals_.end()) {
            std::erase_if(entry->neutrals, [&person](const engine::Ref<Enemy>& held) { return held.Get() == &person; });
            if (entry->neutrals.empty()) {
                // Copied because a handler may add or remove entries, after which entry no longer
                // points at this one.
                const engine::Ref<NeutralSpawnPoint> point = entry->point;
                if (NeutralSpawnPoint* live = point.Get()) ActionExtension::SafeInvoke(OnAllKilledOnPoint, *live);
                // An entry that a handler filled with new neutrals stays. For a destroyed point
                // both references give null, so its empty entry is still removed.
                std::erase_if(activeNeutrals_, [&point](const PointNeutrals& e) {
                    return e.point.Get() == point.Get() && e.neutrals.empty();
                });
            }
        }
    }
    if (activeNeutrals_.empty()) ActionExtension::SafeInvoke(OnAllNeutralsKilled);
}

// Counts references, not living enemies: one gone empty still counts here, while ActiveNeutrals
// leaves it out.
int NeutralsManager::CountActiveNeutrals() const {
    int count = 0;
    for (const PointNeutrals& entry : activeNeutrals_) count += static_cast<int>(entry.neutrals.size());
    return count;
}

// Four spawn points give 12, even where a preset had only two keys.
int NeutralsManager::CountAllNeutrals() const {
    return kNeutralsPerPoint * static_cast<int>(NeutralSpawnPoint::GetSpawnPoints().size());
}

}  // namespace tarnvale
