// A leaderboard tab shown with a board of 100 rows (target: under 5 ms), in
// the release build: filled again and laid out, as every opening after the
// first does it, and the first filling, which copies the items from the
// templates.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchRuntime.h"
#include "bench/BenchScrollList.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiRoot.h"
#include "presentation/TweensPlayer.h"
#include "social/LeaderboardManager.h"
#include "social/LeaderboardTab.h"

namespace {

using namespace tarnvale;

// Prepares a league tab backed by a loaded board of 100 made-up players, for two benchmarks that
// time the same pair of calls, Init and then Show. The first keeps one scene and fills its tab
// again and again, running a frame between passes with the clock stopped. The second builds and
// drops a whole scene on every pass, so each timed filling is a tab's first.
struct LeaderboardBenchScene {
    LeaderboardBenchScene() : bench("bench-leaderboard") {
        auto& manager = engine::GameObject::Create("Leaderboards").AddComponent<LeaderboardManager>();
        std::vector<LeaderboardManager::Row> rows;
        for (int i = 0; i < 100; ++i) {
            auto row = MakeProto<ProtoLeaderboardUserInfo>();
            row->fbId = "player" + std::to_string(i);
            row->userName = "Player " + std::to_string(i);
            // Scatters the points so that they don't follow the row order: row 27 has 999 and row
            // 28 wraps round to 36. No two of the 100 rows tie, as 37 and 1000 share no factor.
            row->points = (i * 37) % 1000;
            row->battles = 10 + i;
            row->wins = i;
            // Cycles through -1, 0 and 1, so the rows cover a negative, a zero and a positive
            // value.
            row->dynamic = i % 3 - 1;
            row->country = "Norway";
            rows.push_back(row);
        }
        // The board is handed over before the tab exists, so no loading falls into the timed part.
        manager.LeaderboardLoaded(MakeProtoArray(rows));
        engine::GameObject& root = engine::GameObject::Create("UIRoot");
        root.AddComponent<ui::UiRoot>();
        engine::GameObject& tabObject = engine::GameObject::Create("League", &root.GetTransform());
        tabObject.AddComponent<ui::Panel>();
        LeaderboardListTab::Settings settings;
        settings.content = &tabObject.AddComponent<TweensPlayer>();
        const bench::BenchScrollList list = bench::MakeBenchScrollList(tabObject.GetTransform(), {0, -240, 720, 480});
        settings.scrollList = list.scroll;
        settings.contentWrapper = list.wrapper;
        settings.topItemTemplate.path = "UI/Leaderboard/TopItem";
        settings.upItemTemplate.path = "UI/Leaderboard/UpItem";
        settings.centerItemTemplate.path = "UI/Leaderboard/CenterItem";
        settings.downItemTemplate.path = "UI/Leaderboard/DownItem";
        tab = &tabObject.AddComponent<LeaderboardLeagueTab>(settings);
        bench.runtime->RunFrames(1);
    }

    bench::BenchRuntime bench;
    LeaderboardLeagueTab* tab = nullptr;
};

void BM_LeaderboardTabShowsABoardOf100Rows(benchmark::State& state) {
    LeaderboardBenchScene scene;
    for (auto _ : state) {
        scene.tab->Init();
        scene.tab->Show();
        // Uses the outcome of the filling, so the compiler can't discard the size call.
        benchmark::DoNotOptimize(scene.tab->CompositeItems().size());
        state.PauseTiming();
        // The replaced items go at the frame's end, as they do in the game.
        scene.bench.runtime->RunFrames(1);
        state.ResumeTiming();
    }
    // Reported so that a reader can see the tab really was filled, as an empty list would give a
    // flattering time.
    state.counters["items"] = static_cast<double>(scene.tab->TopItems().size() + scene.tab->CompositeItems().size());
}
BENCHMARK(BM_LeaderboardTabShowsABoardOf100Rows)->Unit(benchmark::kMillisecond);

void BM_LeaderboardTabFirstShowingOfABoardOf100Rows(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that teardown can be placed by hand; a local scene would be destroyed
        // after the clock restarts.
        auto scene = std::make_unique<LeaderboardBenchScene>();
        state.ResumeTiming();
        scene->tab->Init();
        scene->tab->Show();
        benchmark::DoNotOptimize(scene->tab->CompositeItems().size());
        state.PauseTiming();
        // Also ends this scene's runtime before the next pass creates another.
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LeaderboardTabFirstShowingOfABoardOf100Rows)->Unit(benchmark::kMillisecond);

}  // namespace
