// The waves on a battle scene from data, with the bundled presets and enemy
// tables. Measured: building a 30-wave pack (presets drawn, enemy models read
// once per pack) and the waves' own part of a frame while five waves overlap
// with 100 living enemies: the same frames are timed with the five waves
// switched on and off, and the difference is reported. Targets: a 30-wave
// pack under 2 ms; the waves' part of a frame under 0.05 ms.
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchRuntime.h"
#include "foundation/flow/GameLayers.h"
#include "levels/EnemySpawnPoint.h"
#include "levels/Wave.h"
#include "levels/WavePresetsManager.h"
#include "levels/WavesManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "units/EnemyManager.h"
#include "units/GamePerson.h"

namespace {

using namespace tarnvale;

constexpr const char* kWavesBenchScenario = "bench_waves_scenario";

void WavesBenchPlace(const std::string& name, const std::string& text) {
    std::ofstream(engine::Application::DataFolder() / (name + ".csv"), std::ios::binary) << text;
}

struct WavesBenchScene {
    // A pack column of `waves` rows cycling through the bundled keys; with
    // `crowd`, every wave is twenty enemies a tenth of a second apart and then
    // one more a long while later, so five waves keep stepping over 100 enemies.
    WavesBenchScene(int waves, bool crowd) : bench("bench-waves") {
        GameLayers::Register();
        std::string scenario = "Bench\n";
        const char* keys[] = {"Rush-e", "Siege-m", "Rush-h", "Siege-u", "Boss-e", "Rush-b"};
        for (int i = 0; i < waves; ++i) scenario += std::string(crowd ? "Crowd-e" : keys[i % 6]) + "\n";
        WavesBenchPlace(kWavesBenchScenario, scenario);
        if (crowd) {
            std::string presets = "Name,Group,Levels,e\n";
            for (int i = 0; i < 20; ++i) presets += ",1,Melee,\"0,1\"\n";
            presets += ",1,Melee,1000\n,1,Melee,1\nCrowd,Crowd,1-65,10\n";
            WavesBenchPlace("wave_presets", presets);
        }
        const auto scene = engine::Resources::Load("Scenes/Battle");
        if (!scene) return;
        engine::Instantiate(*scene);
        engine::GameObject& gate = engine::GameObject::Create("Gate");
        gate.GetTransform().SetPosition({-20, 0, 20});
        EnemySpawnPoint::Settings point;
        point.routeNumber = 1;
        gate.AddComponent<EnemySpawnPoint>(point);
        engine::GameObject& holder = engine::GameObject::Create("Waves");
        holder.AddComponent<WavePresetsManager>();
        manager = &holder.AddComponent<WavesManager>(WavesManager::Settings{kWavesBenchScenario, 0});
        bench.runtime->RunFrames(1);
    }

    bench::BenchRuntime bench;
    WavesManager* manager = nullptr;
};

void BM_WavesPackBuild(benchmark::State& state) {
    WavesBenchScene scene(static_cast<int>(state.range(0)), false);
    if (scene.manager == nullptr) {
        state.SkipWithError("no battle scene");
        return;
    }
    int waves = 0;
    for (auto _ : state) {
        scene.manager->Init("Bench", std::nullopt);
        waves = scene.manager->WavesCount();
        state.PauseTiming();
        scene.bench.runtime->RunFrames(1);  // the replaced pack goes at the end of a frame
        state.ResumeTiming();
    }
    state.counters["waves"] = waves;
    state.counters["enemies"] = scene.manager->EnemiesCount();
}
BENCHMARK(BM_WavesPackBuild)->Arg(30)->Unit(benchmark::kMicrosecond);

// Five waves started one after another until 100 enemies stand, then the
// waves wait out their spawn intervals while the enemies live on.
void BM_WavesFrameWithFiveWaves(benchmark::State& state) {
    WavesBenchScene scene(5, true);
    if (scene.manager == nullptr) {
        state.SkipWithError("no battle scene");
        return;
    }
    scene.manager->Init("Bench", std::nullopt);
    scene.manager->SetManualMode(true);
    const EnemyManager* enemies = EnemyManager::ExistingInstance();
    for (int i = 0; i < 5; ++i) {
        scene.manager->ManualRunNextWave();
        scene.bench.runtime->RunFrames(20);
    }
    scene.bench.runtime->RunFrames(240);
    const std::vector<Wave*> running = scene.manager->ActivetedWaves();
    double wavesOn = 0;
    double wavesOff = 0;
    for (auto _ : state) {
        for (Wave* wave : running) wave->Run();
        auto start = std::chrono::steady_clock::now();
        scene.bench.runtime->RunFrames(1);
        wavesOn += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        for (Wave* wave : running) wave->Stop();
        start = std::chrono::steady_clock::now();
        scene.bench.runtime->RunFrames(1);
        wavesOff += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["waves_ms"] = (wavesOn - wavesOff) / frames;
    state.counters["frame_ms"] = wavesOn / frames;
    state.counters["running_waves"] = static_cast<double>(running.size());
    state.counters["living_enemies"] = enemies != nullptr ? enemies->EnemiesInScene() : 0;
}
BENCHMARK(BM_WavesFrameWithFiveWaves)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
