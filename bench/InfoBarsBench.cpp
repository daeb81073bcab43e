// 100 hurt enemies, each with its health bar and its minimap marker, three
// markers that lift the fog (an altar's and two fireplaces'), and twenty
// floating titles kept rising over the enemies, under a level camera.
// Measured: the bars', titles', markers' and reveal points' part of a frame:
// the same number of frames is timed with the level's UI layer on and with
// its objects switched off, and the difference is reported. Target: under
// 0.2 ms a frame.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchRuntime.h"
#include "combat/AttackManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GameModeManager.h"
#include "foundation/flow/TimerManager.h"
#include "levels/FogOfWarManager.h"
#include "levels/GamePersonInfoPanelControl.h"
#include "levels/LevelBounds.h"
#include "levels/MapManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "presentation/CameraManager.h"
#include "units/EnemyManager.h"
#include "units/Skeleton.h"
#include "units/Warrior.h"

namespace {

using namespace tarnvale;

constexpr const char* kInfoBarsBenchEnemyClass = "Bench/InfoBarsBenchEnemyClass";
constexpr int kInfoBarsBenchTitles = 20;

struct InfoBarsBenchScene {
    InfoBarsBenchScene() : bench("bench-info-bars") {
        engine::Template enemyClass;
        enemyClass.name = "InfoBarsBenchEnemyClass";
        enemyClass.build = [](engine::GameObject& root) {
            Warrior::Settings stats;
            stats.baseMaxHealth = 1000;
            root.AddComponent<Warrior>(stats);
        };
        engine::Resources::RegisterTemplate(kInfoBarsBenchEnemyClass, enemyClass);

        engine::GameObject& managers = engine::GameObject::Create("Managers");
        managers.AddComponent<TimerManager>();
        managers.AddComponent<AttackManager>();
        managers.AddComponent<GameManager>();
        managers.AddComponent<GameModeManager>();
        EnemyManager& enemies = managers.AddComponent<EnemyManager>();

        // The level's camera high over the middle of a 64-metre ground, looking down.
        engine::GameObject& eye = engine::GameObject::Create("Camera");
        eye.GetTransform().SetPosition({0, 30, -10});
        eye.GetTransform().SetEulerAngles({70, 0, 0});
        engine::Camera::Settings lens;
        lens.isMain = true;
        CameraManager::Settings cameraSettings;
        cameraSettings.mainCamera = &eye.AddComponent<engine::Camera>(lens);
        eye.AddComponent<CameraManager>(cameraSettings);
        engine::GameObject& bounds = engine::GameObject::Create("LevelBounds");
        LevelBounds::Settings corners;
        corners.upRightPoint = &engine::GameObject::Create("UpRight", &bounds.GetTransform()).GetTransform();
        corners.downLeftPoint = &engine::GameObject::Create("DownLeft", &bounds.GetTransform()).GetTransform();
        corners.upRightPoint->SetPosition({32, 0, 32});
        corners.downLeftPoint->SetPosition({-32, 0, -32});
        bounds.AddComponent<LevelBounds>(corners);

        // The level's UI layer as its data lays it out.
        engine::GameObject& layer = engine::GameObject::Create("LevelUI");
        for (const char* part : {"UI/Level/Minimap", "UI/Level/InfoBars"}) {
            if (const auto templ = engine::Resources::LoadTemplate(part)) {
                ui.emplace_back(&engine::Instantiate(*templ, {0, 0, 0}, {1, 0, 0, 0}, &layer.GetTransform()));
            }
        }
        bench.runtime->RunFrames(1);

        // Enemies two metres apart on a 10 x 10 square, each hurt, so its bar shows.
        const auto enemyStats = engine::Resources::Load(kInfoBarsBenchEnemyClass);
        for (int i = 0; i < 100; ++i) {
            engine::GameObject& container = engine::GameObject::Create("Enemy");
            container.GetTransform().SetPosition(
                {static_cast<float>(i % 10) * 2 - 9, 0, static_cast<float>(i / 10) * 2 - 9});
            engine::GameObject& body = engine::GameObject::Create("Body", &container.GetTransform());
            Skeleton& enemy = body.AddComponent<Skeleton>();
            enemy.SetBaseParameters(enemyStats.get());
            enemy.Spawn();
            enemies.AddEnemyInGame(enemy);
            // The waves' spawn marks each enemy on the minimap.
            if (MapManager* map = MapManager::ExistingInstance()) map->CreateEnemyPoint(enemy);
            enemy.SetHealth(enemy.MaxHealth() / 2);
            persons.push_back(&enemy);
        }
        // An altar's and two fireplaces' markers, each lifting the fog.
        if (MapManager* map = MapManager::ExistingInstance()) {
            const engine::Vector3 spots[] = {{0, 0, -3}, {-16, 0, -6}, {-4, 0, -17}};
            for (int i = 0; i < 3; ++i) {
                engine::GameObject& owner = engine::GameObject::Create("Landmark");
                owner.GetTransform().SetPosition(spots[i]);
                if (i == 0) {
                    map->CreateHeroHallPoint(owner);
                } else {
                    map->CreateFirePlacePoint(owner);
                }
            }
        }
        // Titles started a few frames apart, so about as many end as begin in a frame.
        for (int i = 0; i < 60; ++i) {
            TopUpTitles(i / 3 + 1);
            bench.runtime->RunFrames(1);
        }
    }

    void TopUpTitles(int wanted) {
        GamePersonInfoPanelControl* bars = GamePersonInfoPanelControl::ExistingInstance();
        if (bars == nullptr) return;
        for (int shown = static_cast<int>(bars->ActiveTitleInfo().size()); shown < wanted; ++shown) {
            GamePersonInfoPanelControl::ShowInfo(persons[next++ % persons.size()], "125", engine::Color(1, 1, 1, 1));
        }
    }

    void SwitchLayer(bool on) {
        for (const engine::Ref<engine::GameObject>& part : ui) {
            if (part) part->SetActive(on);
        }
    }

    bench::BenchRuntime bench;
    std::vector<engine::Ref<engine::GameObject>> ui;
    std::vector<GamePerson*> persons;
    std::size_t next = 0;
};

void BM_InfoBarsFrameWithHundredEnemiesTwentyTitlesAndTheFog(benchmark::State& state) {
    InfoBarsBenchScene scene;
    GamePersonInfoPanelControl* bars = GamePersonInfoPanelControl::ExistingInstance();
    const MapManager* map = MapManager::ExistingInstance();
    const FogOfWarManager* fog = FogOfWarManager::ExistingInstance();
    double layerOn = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.TopUpTitles(kInfoBarsBenchTitles);
        scene.bench.runtime->RunFrames(1);
        layerOn += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["enemy_bars"] = bars != nullptr ? static_cast<double>(bars->ActiveEnemyInfo().size()) : 0;
    state.counters["titles"] = bars != nullptr ? static_cast<double>(bars->ActiveTitleInfo().size()) : 0;
    state.counters["markers"] = map != nullptr ? static_cast<double>(map->ActivePoints().size()) : 0;
    state.counters["reveal_points"] = fog != nullptr ? static_cast<double>(fog->Points().size()) : 0;
    state.counters["log_lines"] = static_cast<double>(scene.bench.log.Lines().size());
    scene.SwitchLayer(false);
    scene.bench.runtime->RunFrames(60);
    double layerOff = 0;
    for (std::int64_t i = 0; i < state.iterations(); ++i) {
        const auto start = std::chrono::steady_clock::now();
        scene.bench.runtime->RunFrames(1);
        layerOff += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["layer_ms"] = (layerOn - layerOff) / frames;
    state.counters["frame_ms"] = layerOn / frames;
}
BENCHMARK(BM_InfoBarsFrameWithHundredEnemiesTwentyTitlesAndTheFog)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
