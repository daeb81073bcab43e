/*
 * Sets up a small level for the wave tests and writes down what the waves report. SetUp prepares
 * the enemies and two routes, then a test calls MakeWaves with its own tables, which creates the
 * managers and subscribes the recorder. From there each event adds to the vectors that the tests
 * compare. The pack still needs Init on the returned manager before a wave can run.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/flow/GameManager.h"
#include "foundation/tools/ActionExtension.h"
#include "levels/ControlPoint.h"
#include "levels/EnemySpawnPoint.h"
#include "levels/Wave.h"
#include "levels/WavePresetsManager.h"
#include "levels/WavesManager.h"
#include "levels/WavesPackLoopPath.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/units/EnemyTestSupport.h"
#include "units/TemplateOfEnemy.h"
#include "units/ai/Route.h"

namespace tarnvale::test {

// A defence level in code: two routes with their spawn points, an enemy
// factory whose types "Melee" and "Heavy" give a skeleton model marked with
// its class, and the waves' managers over tables the test writes.
class WavesFixture : public EnemyFixture {
protected:
    static constexpr const char* kScenario = "test_waves_scenario";

    // Keeps the base class from making the manager in its own SetUp. It is made further down, once
    // the enemy table and the stage are in place.
    bool MakeManagerAtSetUp() const override { return false; }

    void SetUp() override {
        EnemyFixture::SetUp();
        const auto model = engine::Resources::Load(kTestEnemyPath);
        // Works on a copy, so the loaded template keeps its own name and builder.
        engine::Template marked = *model;
        marked.name = "WaveSkeleton";
        // The capture holds the original builder by value. The new one runs it first and then adds
        // the marker component to the finished root.
        marked.build = [build = model->build](engine::GameObject& root) {
            build(root);
            TemplateOfEnemy::Settings marker;
            marker.preferences.path = kTestEnemyClassPath;
            root.AddComponent<TemplateOfEnemy>(marker);
        };
        engine::Resources::RegisterTemplate("EnemyModels/WaveSkeleton", marked);
        // Both types lead to the same model and differ in their chest id. Any other type in a wave
        // table, such as "Ghost", is unknown.
        PlaceTable("enemy_types",
                   "WavesPack,Type,Enemy,Weight,ChestId\n"
                   "Test,Melee,WaveSkeleton,1,chest_melee\n"
                   ",Heavy,WaveSkeleton,1,chest_heavy\n");
        SelectAdventureStage("Test");
        MakeManager();
        // Two routes are needed so that an enemy of group 0 can take a different one from the
        // enemy before it.
        MakeRoute(1, {-10, 0, 10});
        MakeRoute(2, {10, 0, 10});
    }

    void TearDown() override {
        // Goes before the base class takes the scene down, so that no event raised on the way
        // reaches a handler whose test is over.
        subscriptions.clear();
        EnemyFixture::TearDown();
    }

    // Builds a route with a single control point and a spawn point at the same place. The shared
    // route number ties the two together, and a place range of 0 leaves no spread around the spot.
    Route& MakeRoute(int number, const engine::Vector3& start) {
        engine::GameObject& p = engine::GameObject::Create("Point" + std::to_string(number));
        p.GetTransform().SetPosition(start);
        Route::Settings settings;
        settings.routeNumber = number;
        settings.points.emplace_back(&p.AddComponent<ControlPoint>(ControlPoint::Settings{0.0f}));
        Route& route = engine::GameObject::Create("Route" + std::to_string(number)).AddComponent<Route>(settings);
        engine::GameObject& spawn = engine::GameObject::Create("Spawn" + std::to_string(number));
        spawn.GetTransform().SetPosition(start);
        EnemySpawnPoint::Settings point;
        point.routeNumber = number;
        point.placeRange = 0;
        spawn.AddComponent<EnemySpawnPoint>(point);
        return route;
    }

    // The managers over these tables; the pack is not built yet.
    WavesManager& MakeWaves(const std::string& presets, const std::string& scenario, float startDelay = 0,
                            std::optional<WavesPackLoopPath::Settings> loop = std::nullopt) {
        // The tables are placed before the components are added, because the managers get no text
        // handed to them afterwards.
        PlaceTable("wave_presets", presets);
        PlaceTable(kScenario, scenario);
        engine::GameObject& object = engine::GameObject::Create("Waves");
        object.AddComponent<WavePresetsManager>();
        // Without loop settings the component is left out, and the pack ends after its last wave.
        if (loop) object.AddComponent<WavesPackLoopPath>(*loop);
        waves = &object.AddComponent<WavesManager>(WavesManager::Settings{kScenario, startDelay});
        // Comes after waves is set, as one handler reads it. Each call subscribes again, so a
        // second MakeWaves in one test would record every event twice.
        Record();
        return *waves;
    }

    static void StartGame() { (void)ActionExtension::SafeInvoke(GameManager::OnStartGame); }

    // Gives 0 for a wave without data, a number that no wave of a pack has.
    static int Number(const Wave& wave) { return wave.Data() != nullptr ? wave.Data()->Index() : 0; }

    // Every event, in order: "start:1", "spawn:1", "all:1", "kill:1", "group:3,2", "end:1", "packEnd".
    void Record() {
        subscriptions.push_back(
            WavesManager::OnStartWave.Subscribe([this](Wave& w) { events.push_back("start:" + Text(w)); }));
        subscriptions.push_back(WavesManager::OnSpawnEnemy.Subscribe([this](Wave& w, GamePerson& enemy) {
            events.push_back("spawn:" + Text(w));
            // The cast gives null for a person that is not an Enemy, and the entry is still added.
            // This keeps spawned, spawnTimes and spawnRoutes in step, with one index meaning one
            // enemy.
            spawned.emplace_back(dynamic_cast<Enemy*>(&enemy));
            spawnTimes.push_back(engine::Time::TimeSinceStart());
            spawnRoutes.push_back(w.LastRouteNumber());
        }));
        subscriptions.push_back(WavesManager::OnAllSpawned.Subscribe([this](Wave& w) {
            events.push_back("all:" + Text(w));
            // Read inside the handler, since the countdown may have changed by the time a test
            // looks.
            countdownAtAllSpawned.push_back(waves->IsCountdownRunning());
        }));
        subscriptions.push_back(
            WavesManager::OnKillEnemy.Subscribe([this](Wave& w, GamePerson&) { events.push_back("kill:" + Text(w)); }));
        subscriptions.push_back(WavesManager::OnAllEnemiesKilledPerGroup.Subscribe([this](int group, int wave) {
            events.push_back("group:" + std::to_string(group) + "," + std::to_string(wave));
        }));
        subscriptions.push_back(
            WavesManager::OnEndWave.Subscribe([this](Wave& w) { events.push_back("end:" + Text(w)); }));
        subscriptions.push_back(WavesManager::OnWavePackEnd.Subscribe([this] { events.push_back("packEnd"); }));
    }
    static std::string Text(const Wave& wave) { return std::to_string(Number(wave)); }

    int Count(const std::string& event) const {
        int n = 0;
        for (const std::string& e : events) n += e == event ? 1 : 0;
        return n;
    }
    // Kills every spawned enemy still standing.
    void KillAll() {
        for (const engine::Ref<Enemy>& held : spawned) {
            // Enemies that are gone or already dead are skipped, so repeated calls report no
            // second kill.
            if (Enemy* enemy = held.Get(); enemy != nullptr && !enemy->IsDeath()) enemy->KillSelf();
        }
    }

    // Null until MakeWaves has run.
    WavesManager* waves = nullptr;
    std::vector<std::string> events;
    std::vector<engine::Ref<Enemy>> spawned;
    std::vector<float> spawnTimes;
    std::vector<int> spawnRoutes;
    std::vector<bool> countdownAtAllSpawned;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace tarnvale::test
