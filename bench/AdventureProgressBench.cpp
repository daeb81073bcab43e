// The adventure's progress queries over a catalogue of 34 stages (seven
// episodes of four normal stages, six bonus stages), every stage open and
// starred: the analytics profile's two reads (GetActualStage, GetStarsAmount)
// and the completion check a win runs. Target: the three together under 1 ms.
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "adventure/AdventureModeManager.h"
#include "bench/BenchRuntime.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "profile/PlayersManager.h"

namespace {

using namespace tarnvale;

struct AdventureProgressBenchScene {
    AdventureProgressBenchScene() : bench("bench-adventure") {
        std::string table = "id,episode,stage,type,pack,level,condition,v1,v2,v3,v4,s1,s2,s3,default\n";
        std::string previous;
        int rows = 0;
        for (int episode = 1; episode <= 7 && rows < 34; ++episode) {
            for (int stage = 1; stage <= 4 && rows < 34; ++stage, ++rows) {
                const std::string id = "E" + std::to_string(episode) + "_S" + std::to_string(stage) + "_N";
                // Each stage asks for a star on the one before, as the map does.
                const std::string condition = previous.empty()
                                                  ? "Stages,,,,"
                                                  : "Stages," + std::to_string(stage == 1 ? episode - 1 : episode) +
                                                        "," + std::to_string(stage == 1 ? 4 : stage - 1) + ",Normal,1";
                table += id + "," + std::to_string(episode) + "," + std::to_string(stage) + ",Normal,Pack,Level_001," +
                         condition + ",10-10,10-10,10-10,1-5\n";
                previous = id;
            }
            if (episode <= 6 && rows < 34) {
                table += "E" + std::to_string(episode) + "_S1_B," + std::to_string(episode) +
                         ",1,Bonus,Pack,Level_Bonus_001,Episodes,3," + std::to_string(episode) + ",2," +
                         std::to_string(episode) + ",10-0,0-0,0-0,1-0\n";
                ++rows;
            }
        }
        std::ofstream(engine::Application::DataFolder() / "level_preferences.csv", std::ios::binary) << table;
        engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        adventure = &engine::GameObject::Create("Adventure").AddComponent<AdventureModeManager>();
        for (const std::string& id : adventure->StageIds()) {
            PlayersManager::Instance()->SetStarsForStage(id, {true, true, true});
        }
    }

    bench::BenchRuntime bench;
    AdventureModeManager* adventure = nullptr;
};

void BM_AdventureProgressQueries(benchmark::State& state) {
    AdventureProgressBenchScene scene;
    if (scene.adventure->Stages().size() != 34) state.SkipWithError("the catalogue is not 34 stages");
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.adventure->GetActualStage());
        benchmark::DoNotOptimize(scene.adventure->GetStarsAmount());
        scene.adventure->CompleteAdventure();
    }
}
BENCHMARK(BM_AdventureProgressQueries)->Unit(benchmark::kMicrosecond);

}  // namespace
