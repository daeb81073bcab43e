/*
 * Steps once a frame while enabled: it waits out the interval, takes the next enemy from the wave
 * data, spawns it and starts the next wait. Once the data runs dry the step switches itself off,
 * and from then on only the enemies' deaths move the wave along. The wave ends when all are
 * spawned and none is left in spawnedEnemies_, which either AllSpawned() or EnemyKilled() may find
 * out first; ended_ keeps that from being reported twice.
 */
#include "levels/Wave.h"

#include <cstdlib>
#include <utility>

#include "abilities/CastsManager.h"
#include "foundation/tools/Console.h"
#include "levels/EnemySpawnPoint.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "units/Enemy.h"
#include "units/EnemyManager.h"
#include "units/ai/Route.h"

namespace tarnvale {

namespace {
constexpr const char* kWaveClass = "Wave";
// Frame steps of 1/60 s add up to a hair over a whole interval; a wait that
// close to its end is over, so an interval of 2 s is 120 frames, not 121.
constexpr float kWaveTimeSlack = 1e-4f;
}  // namespace

void Wave::Init(WavesPack::WaveData data, WaveCallback waveEndedCallback, WaveCallback allSpawnedCallback,
                EnemyCallback enemySpawnedCallback, EnemyCallback enemyKilledCallback) {
    data_ = std::move(data);
    waveEndedCallback_ = std::move(waveEndedCallback);
    allSpawnedCallback_ = std::move(allSpawnedCallback);
    enemySpawnedCallback_ = std::move(enemySpawnedCallback);
    enemyKilledCallback_ = std::move(enemyKilledCallback);
    currentSpawnedEnemyCount_ = 0;
    allSpawnedEnemyCount_ = 0;
}

void Wave::Release() {
    // A released wave has nothing left to play: its step stays off.
    Stop();
    // Also keeps later deaths from reporting the end of the wave, though they still reach the kill
    // callback.
    ended_ = true;
    if (data_) data_->Release();
}

bool Wave::IsTimeOut() {
    // The wait starts at 0, so the first enemy is due on the first step.
    timeOut_ -= engine::Time::DeltaTime();
    return timeOut_ <= kWaveTimeSlack;
}

std::optional<engine::Vector3> Wave::WavePosition() const {
    engine::Vector3 sum(0, 0, 0);
    int living = 0;
    for (const Spawned& spawned : spawnedEnemies_) {
        if (const Enemy* enemy = spawned.enemy.Get()) {
            sum += enemy->GetTransform().Position();
            ++living;
        }
    }
    // Guards the division below; two enemies at (0,0,0) and (4,0,2) give (2,0,1).
    if (living == 0) return std::nullopt;
    return sum / static_cast<float>(living);
}

void Wave::OnUpdate() {
    // A resume after the last spawn switches the step straight off again.
    if (!data_ || ended_ || allSpawned_) {
        Stop();
        return;
    }
    if (!IsTimeOut()) return;
    std::optional<WavesPack::EnemyData> next = data_->GetNextEnemyData();
    if (!next) {
        // A wave without enemies is spawned as soon as it starts.
        AllSpawned();
        return;
    }
    SpawnEnemy(*next);
    // Asked right after the spawn, so the last enemy's own interval isn't waited out.
    if (data_->IsDone()) {
        AllSpawned();
    } else {
        timeOut_ = next->IntervalToNextSpawn();
    }
}

void Wave::AllSpawned() {
    Stop();
    // Set before the callback: if that kills the last enemy, EnemyKilled() can already end the
    // wave, and the check below then finds ended_ set.
    allSpawned_ = true;
    if (allSpawnedCallback_) allSpawnedCallback_(*this);
    // A wave whose enemies all fell (or never came) ends as it finishes spawning.
    if (spawnedEnemies_.empty() && !ended_) {
        ended_ = true;
        if (waveEndedCallback_) waveEndedCallback_(*this);
    }
}

// Group 0 draws a route for each enemy, and a negative group names its route directly, so -3 is
// route 3. Groups from kFirstNonGameRoute up are route numbers themselves. The groups between draw
// once and stay together: if the first enemy of group 2 draws route 5, later ones of group 2 in
// this wave take 5 as well.
int Wave::ChooseRoute(int group) {
    if (group == 0) return Route::GetRandomRouteNumber(lastRouteNumber_);
    if (group < 0) return std::abs(group);
    if (group >= Route::kFirstNonGameRoute) return group;
    const auto held = dictionaryGroupeToRoute_.find(group);
    if (held != dictionaryGroupeToRoute_.end()) return held->second;
    const int route = Route::GetRandomRouteNumber(lastRouteNumber_);
    dictionaryGroupeToRoute_.emplace(group, route);
    return route;
}

void Wave::SpawnEnemy(const WavesPack::EnemyData& enemyData) {
    EnemyManager* manager = EnemyManager::Instance();
    if (manager == nullptr || enemyData.Template() == nullptr) {
        Console::Error(kWaveClass, "SpawnEnemy()", "no enemy manager or template for", enemyData.Type(),
                       "; the enemy is left out");
        // The wave goes on without this enemy: it enters no count and no list, and OnUpdate()
        // moves to the next one as usual.
        return;
    }
    Enemy* enemy = manager->CreateEnemy(*enemyData.Template());
    if (enemy == nullptr) return;  // the manager has logged it
    // Listed and listened to before Init(), so a death raised from there on finds its entry. The
    // reference holds only until the vector changes again.
    Spawned& spawned = spawnedEnemies_.emplace_back();
    spawned.enemy = enemy;
    spawned.onDeath = Listen(enemy->OnDeath, [this](GamePerson& person) { EnemyKilled(person); });
    enemy->SetControlType(ControlTypeEnum::Client);

    const int group = enemyData.Group();
    const int route = ChooseRoute(group);
    SpawnPointBase::Point spot;
    if (EnemySpawnPoint* point = EnemySpawnPoint::GetSpawnPoint(route)) {
        spot = point->SpawnPoint();
    } else {
        Console::Error(kWaveClass, "SpawnEnemy()", "the level has no enemy spawn point for route", route,
                       "nor route 1; the enemy comes in at the origin");
    }
    std::vector<CastBase*> casts;
    if (enemyData.CastIds()) {
        if (CastsManager* castsManager = CastsManager::Instance()) casts = castsManager->GetCasts(*enemyData.CastIds());
    }
    enemy->Init(enemyData.Preferences(), enemyData.Costs(), enemyData.VisualRange(), Route::GetRoute(route), spot,
                casts, enemyData.ParametersCoef());
    enemy->SetGroup(group);
    enemy->SetDropChestId(enemyData.ChestId());
    // Kept for the next draw, which is handed the route used last, whether that was drawn or
    // fixed.
    lastRouteNumber_ = route;

    if (enemySpawnedCallback_) enemySpawnedCallback_(*this, *enemy);
    ++currentSpawnedEnemyCount_;
    ++allSpawnedEnemyCount_;
    Console::DebugLog(kWaveClass, "Spawn enemy: route -", route, "(", group, "), template -", enemyData.Type());
}

void Wave::EnemyKilled(GamePerson& enemy) {
    for (auto it = spawnedEnemies_.begin(); it != spawnedEnemies_.end(); ++it) {
        // Compared by address, since the event hands over the base type.
        if (it->enemy.Get() != &enemy) continue;
        Drop(it->onDeath);
        // Removed before the callbacks, so LivingEnemies() no longer counts the fallen one when
        // they ask.
        spawnedEnemies_.erase(it);
        break;
    }
    if (enemyKilledCallback_) enemyKilledCallback_(*this, enemy);
    // An empty list alone isn't the end: when the first two of five enemies fall before the third
    // appears, allSpawned_ is still false and the wave goes on.
    if (spawnedEnemies_.empty() && allSpawned_ && !ended_) {
        ended_ = true;
        if (waveEndedCallback_) waveEndedCallback_(*this);
    }
}

}  // namespace tarnvale
