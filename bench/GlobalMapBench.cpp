// The adventure map over a catalogue of 34 stages with every stage starred:
// refreshing all its points (as each show of the map does; target under 1 ms),
// and one frame of the map easing towards a drag's target while its
// decorations' timer runs (target under 0.05 ms).
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "adventure/AdventureModeManager.h"
#include "adventure/GlobalMapAnimationsControl.h"
#include "adventure/GlobalMapPanelControl.h"
#include "adventure/StagePointControl.h"
#include "adventure/StarsControl.h"
#include "bench/BenchRuntime.h"
#include "foundation/flow/TimerManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "presentation/SpriteAnimationControl.h"
#include "presentation/TweensPlayer.h"
#include "profile/PlayersManager.h"

namespace {

using namespace tarnvale;

// Builds the scene that both benchmarks share: a stage catalogue written to disk, the managers
// that read it and hold the stars, and a map panel with one point per catalogue row. The
// constructor works in dependency order, with managers first, then points and decorations, then
// the panel that receives them all through its settings. Each benchmark builds a scene of its own
// before its loop, so none of this set-up is timed. One then repeats the refresh of the points,
// while the other runs whole engine frames as the map's target changes.
struct GlobalMapBenchScene {
    GlobalMapBenchScene() : bench("bench-map") {
        std::string table = "id,episode,stage,type,pack,level,condition,v1,v2,v3,v4,s1,s2,s3,default\n";
        struct Row {
            int episode, stage;
            bool bonus;
        };
        // The same rows produce the catalogue and the map's points, so every point has a stage to
        // look up. Each episode adds its normal stages and then one bonus stage: six episodes of 4
        // and one of 3 make 27, and 7 bonus stages bring it to 34, the number the refresh
        // benchmark checks.
        std::vector<Row> rows;
        const int counts[] = {4, 4, 4, 4, 4, 4, 3};
        for (int episode = 1; episode <= 7; ++episode) {
            for (int stage = 1; stage <= counts[episode - 1]; ++stage) rows.push_back({episode, stage, false});
            rows.push_back({episode, 1, true});
        }
        std::string previous;
        for (const Row& row : rows) {
            // The suffix keeps ids unique, because an episode's bonus stage is also numbered 1:
            // episode 2 has both E2_S1_N and E2_S1_B.
            const std::string id =
                "E" + std::to_string(row.episode) + "_S" + std::to_string(row.stage) + (row.bonus ? "_B" : "_N");
            table += id + "," + std::to_string(row.episode) + "," + std::to_string(row.stage) +
                     (row.bonus ? ",Bonus" : ",Normal") + ",Pack,Level_001,Stages,,,,,10-10,10-10,10-10,1-5\n";
        }
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the adventure manager is created below.
        std::ofstream(engine::Application::DataFolder() / "level_preferences.csv", std::ios::binary) << table;
        engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        engine::GameObject::Create("Timers").AddComponent<TimerManager>();
        adventure = &engine::GameObject::Create("Adventure").AddComponent<AdventureModeManager>();
        // Runs over the ids the manager reports, not over the rows, so stars go just to stages
        // that it knows. The players manager must already exist here.
        for (const std::string& id : adventure->StageIds()) {
            PlayersManager::Instance()->SetStarsForStage(id, {true, true, true});
        }

        engine::GameObject& object = engine::GameObject::Create("GlobalMap");
        object.AddComponent<ui::Panel>();
        engine::GameObject& pivot = engine::GameObject::Create("Map", &object.GetTransform());
        GlobalMapPanelControl::Settings settings;
        settings.hideAtStart = false;
        settings.pivotMap = &pivot.GetTransform();
        // Each point brings 14 objects: itself, the star row's parent with its 8 pictures, and 4
        // for the opened, passed, number and effect parts. The 34 points therefore put 476 objects
        // under the pivot.
        for (const Row& row : rows) {
            engine::GameObject& point = engine::GameObject::Create("Point", &pivot.GetTransform());
            StagePointControl::Settings s;
            s.episode = row.episode;
            s.stage = row.stage;
            s.type = row.bonus ? StageType::Bonus : StageType::Normal;
            engine::GameObject& stars = engine::GameObject::Create("Stars", &point.GetTransform());
            StarsControl::Settings row3;
            // Full and empty pictures are added in pairs, so index i in both lists means the same
            // star.
            for (int i = 0; i < 3; ++i) {
                row3.fullStars.emplace_back(&engine::GameObject::Create("Full", &stars.GetTransform()));
                row3.emptyStars.emplace_back(&engine::GameObject::Create("Empty", &stars.GetTransform()));
            }
            row3.fullStarBonus = &engine::GameObject::Create("FullBonus", &stars.GetTransform());
            row3.emptyStarBonus = &engine::GameObject::Create("EmptyBonus", &stars.GetTransform());
            s.starsControl = &stars.AddComponent<StarsControl>(row3);
            s.openedPointSprt = &engine::GameObject::Create("Opened", &point.GetTransform());
            s.passedPointSprt = &engine::GameObject::Create("Passed", &point.GetTransform());
            s.numberLbl = &engine::GameObject::Create("Number", &point.GetTransform()).AddComponent<ui::Label>();
            s.firstOpenEffect =
                &engine::GameObject::Create("Effect", &point.GetTransform()).AddComponent<TweensPlayer>();
            s.bodyBtn = &point.AddComponent<ui::Button>();
            settings.stagePoints.emplace_back(&point.AddComponent<StagePointControl>(s));
        }
        // The four decorations neither loop nor play on start, so their animations wait to be
        // triggered.
        GlobalMapAnimationsControl::Settings decorations;
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& picture = engine::GameObject::Create("Decoration", &pivot.GetTransform());
            picture.AddComponent<ui::Sprite>();
            ui::SpriteAnimation::Settings frames;
            frames.frames = {"a", "b"};
            frames.loop = false;
            frames.playOnStart = false;
            picture.AddComponent<ui::SpriteAnimation>(frames);
            decorations.animations.emplace_back(&picture.AddComponent<SpriteAnimationControl>());
        }
        pivot.AddComponent<GlobalMapAnimationsControl>(decorations);
        // Added last, since its settings must already hold the pivot and all the points.
        map = &object.AddComponent<GlobalMapPanelControl>(settings);
        // Lets the new objects go through their first frames here, outside the timed loops.
        bench.runtime->RunFrames(3);
    }

    // Declared first, so the runtime is up before the constructor's body creates any object. The
    // pointers below own nothing.
    bench::BenchRuntime bench;
    AdventureModeManager* adventure = nullptr;
    GlobalMapPanelControl* map = nullptr;
};

void BM_GlobalMapRefreshAllPoints(benchmark::State& state) {
    GlobalMapBenchScene scene;
    // An error set before the loop makes the loop run zero times, so no early return is needed.
    if (scene.adventure->Stages().size() != 34) state.SkipWithError("the catalogue is not 34 stages");
    for (auto _ : state) scene.map->UpdateStages();
}
BENCHMARK(BM_GlobalMapRefreshAllPoints)->Unit(benchmark::kMicrosecond);

void BM_GlobalMapEasingFrame(benchmark::State& state) {
    GlobalMapBenchScene scene;
    // Read once, after the scene has settled, so the two targets stay 2,000 units apart on y
    // however far the map has moved.
    const engine::Vector3 near = scene.map->TargetMapPosition();
    const engine::Vector3 far = near - engine::Vector3(0, 2000, 0);
    // Already incremented when the target is picked: pass 0 gives 1 / 60 = 0 and chooses near,
    // pass 60 gives 61 / 60 = 1 and chooses far, and pass 120 returns to near.
    int frame = 0;
    for (auto _ : state) {
        // A fresh drag every 60 frames keeps the map easing.
        if (frame++ % 60 == 0) scene.map->SetTargetMapPosition((frame / 60) % 2 == 0 ? near : far);
        // Times the complete engine frame, with everything else in the scene included, not the
        // map's easing alone.
        scene.bench.runtime->RunFrames(1);
    }
}
BENCHMARK(BM_GlobalMapEasingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
