/*
 * Turns one table recipe into the data of a playable wave. GetWaveData walks the preset's enemies,
 * and each goes through GetEnemy to GetEnemyTemplate, which asks the current enemy interpreter for
 * a model name and a chest and then looks the model up in a static cache. A model met for the
 * first time is loaded and measured on an inactive copy. The cache is shared by all presets until
 * ClearCachedTemplates, so the pointers GetEnemyTemplate hands out must not be kept past that
 * call.
 */
#include "levels/WavePreset.h"

#include <cmath>

#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "units/CharacterClass.h"
#include "units/EnemyManager.h"
#include "units/GamePerson.h"
#include "units/TemplateOfEnemy.h"

namespace tarnvale {

namespace {
constexpr const char* kWavePresetClass = "WavePreset";

// Reads the model's class once, off copies under a holder that never
// comes to life, so the shared templates are never touched.
WavePreset::CachedTemplate ReadWavePresetTemplate(std::shared_ptr<const engine::Template> model) {
    WavePreset::CachedTemplate cached;
    cached.model = std::move(model);
    engine::GameObject& holder = engine::GameObject::Create("WavePresetProbe");
    holder.SetActive(false);
    engine::GameObject& probe = engine::Instantiate(*cached.model, engine::Vector3(0, 0, 0),
                                                    engine::Quaternion(1, 0, 0, 0), &holder.GetTransform());
    if (const auto* marker = probe.GetComponentInChildren<TemplateOfEnemy>(true)) {
        cached.preferences = marker->Preferences().Load();
    }
    // Without preferences the range and health stay 0. The entry is cached all the same, so the
    // error is logged once per model until the cache is cleared.
    if (cached.preferences) {
        engine::GameObject& stats = engine::Instantiate(*cached.preferences, engine::Vector3(0, 0, 0),
                                                        engine::Quaternion(1, 0, 0, 0), &holder.GetTransform());
        if (auto* characterClass = stats.GetComponent<CharacterClass>()) {
            cached.visualRange = characterClass->VisualRange();
            cached.maxHealth = characterClass->MaxHealth();
        }
    } else {
        Console::Error(kWavePresetClass, "GetEnemyTemplate()", "the enemy template", cached.model->name,
                       "names no character class");
    }
    // Both copies hang under the holder and go with it. The result keeps only templates and plain
    // numbers, so nothing in it points at them.
    engine::DestroyNow(&holder);
    return cached;
}
}  // namespace

// Group and difficulty are joined by a dash: "forest" and "e" give "forest-e". The manager pools
// presets under this key and Difficulty() reads its letter back from it.
WavePreset::WavePreset(std::string presetName, std::string_view presetGroup, int minHeroLevel, int maxHeroLevel,
                       float intervalToNextWave, std::string_view difficulty, std::vector<EnemyData> enemies)
    : name_(std::move(presetName)),
      groupAndDifficulty_(std::string(presetGroup) + "-" + std::string(difficulty)),
      minHeroLevel_(minHeroLevel),
      maxHeroLevel_(maxHeroLevel),
      timeToNextWave_(intervalToNextWave),
      enemiesPreference_(std::move(enemies)) {}

// The separator is looked for from index 1, so "5-10" splits into "5" and "10", and "-1-5" into
// "-1" and "5". The numbers come back in the order written, and IsSupportHeroLevel needs the lower
// one first.
std::optional<std::pair<int, int>> WavePreset::ParseLevels(std::string_view heroLevelsInterval) {
    const std::size_t dash = heroLevelsInterval.find('-', 1);  // a leading "-" is a sign
    if (dash == std::string_view::npos) return std::nullopt;
    const std::optional<int> min = TextFormat::ParseInt32(heroLevelsInterval.substr(0, dash));
    std::string_view rest = heroLevelsInterval.substr(dash + 1);
    // Only the first two pieces count, as the table has always been read.
    const std::size_t nextDash = rest.find('-', 1);
    // For "1-5-9" the rest is "5-9", cut here to "5", so the levels are 1 and 5.
    if (nextDash != std::string_view::npos) rest = rest.substr(0, nextDash);
    const std::optional<int> max = TextFormat::ParseInt32(rest);
    if (!min || !max) return std::nullopt;
    return std::make_pair(*min, *max);
}

// The character after the first dash becomes the enum value: "forest-h" gives 'h', code 104, which
// is Hard. The first dash counts, so a group name must not hold one. With nothing after the dash
// the value is 0, which matches no named difficulty.
WaveDifficulty WavePreset::Difficulty() const {
    const std::size_t dash = groupAndDifficulty_.find('-');
    if (dash == std::string::npos || dash + 1 >= groupAndDifficulty_.size()) return WaveDifficulty{};
    // Plain char may be signed; unsigned char keeps codes above 127 within the enum's byte.
    return static_cast<WaveDifficulty>(static_cast<unsigned char>(groupAndDifficulty_[dash + 1]));
}

// Enemies that can't be resolved are left out, and the wait shrinks by their share of the
// intervals. With intervals 2, 3 and 5 and 20 seconds to the next wave, losing the last enemy
// leaves 5 * 20 / 10 = 10 seconds.
WavesPack::WaveData WavePreset::GetWaveData(int number) const {
    WavesPack::WaveData wave(Difficulty(), timeToNextWave_, number, name_);
    float allIntervals = 0;
    float foundIntervals = 0;
    for (const EnemyData& entry : enemiesPreference_) {
        // Added before the lookup, so that a missing enemy still weighs in the total.
        allIntervals += entry.intervalToNextSpawn;
        std::optional<WavesPack::EnemyData> enemy = GetEnemy(entry);
        if (!enemy) {
            Console::Error(kWavePresetClass, "GetWaveData()",
                           "Enemy not found:", engine::AsciiText::Printable(entry.ToString()), "in preset", name_);
            continue;
        }
        wave.Add(std::move(*enemy));
        foundIntervals += entry.intervalToNextSpawn;
    }
    // Intervals adding up to nothing would divide 0 by 0: the preset's own time stands.
    const float delay = allIntervals != 0 ? foundIntervals * timeToNextWave_ / allIntervals : timeToNextWave_;
    wave.SetDelay(std::isfinite(delay) ? delay : timeToNextWave_);
    return wave;
}

std::optional<WavesPack::EnemyData> WavePreset::GetEnemy(const EnemyData& preferences) {
    return GetEnemy(preferences.type, preferences.group, preferences.intervalToNextSpawn);
}

std::optional<WavesPack::EnemyData> WavePreset::GetEnemy(const std::string& type, int group, float timeToNext) {
    const std::optional<EnemyTemplate> found = GetEnemyTemplate(type);
    if (!found || found->cached == nullptr) return std::nullopt;
    const CachedTemplate& cached = *found->cached;
    const EnemyManager* enemies = EnemyManager::ExistingInstance();
    // The cost goes by the model's name, not by the type, since the interpreter decides which
    // model a type becomes.
    const EnemyCost costs = enemies != nullptr ? enemies->GetCost(cached.model->name) : EnemyCost();
    return WavesPack::EnemyData(type, group, cached.model, cached.preferences, found->chestId, costs,
                                cached.visualRange, cached.maxHealth, timeToNext);
}

// The interpreter is asked on each call, so the chest belongs to this call while the model's stats
// may come from the cache. Failures are not cached: the next call tries again.
std::optional<WavePreset::EnemyTemplate> WavePreset::GetEnemyTemplate(std::string_view type) {
    const EnemyManager* enemies = EnemyManager::ExistingInstance();
    const EnemyInterpreter* interpreter = enemies != nullptr ? enemies->CurrentEnemyInterpreter() : nullptr;
    if (interpreter == nullptr) return std::nullopt;
    std::string chestId;
    const std::string model = interpreter->GetEnemy(type, chestId);
    if (model.empty()) return std::nullopt;
    auto& cache = cachedTemplates_.Get();
    if (const auto held = cache.find(model); held != cache.end())
        return EnemyTemplate{&held->second, std::move(chestId)};
    // A downloaded table names the model: only a plain name becomes a path.
    if (!engine::Files::IsPlainFileName(model)) return std::nullopt;
    std::shared_ptr<const engine::Template> templ = EnemyManager::LoadEnemyTemplate(model);
    if (!templ) return std::nullopt;
    // A std::map keeps its entries in place, so pointers given out earlier survive this insertion.
    const auto added = cache.emplace(model, ReadWavePresetTemplate(std::move(templ))).first;
    return EnemyTemplate{&added->second, std::move(chestId)};
}

}  // namespace tarnvale
