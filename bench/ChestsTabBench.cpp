// The chests tab shown with an open chest of eight rewards: the views made
// from their templates, bound, laid out on their places and the counters
// refreshed, as every showing of the tab does it (target: under 5 ms), in
// the release build.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchRuntime.h"
#include "items/ThingsManager.h"
#include "levels/DropChest.h"
#include "levels/DropChestsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRoot.h"
#include "profile/PlayersManager.h"
#include "screens/shop/ShopChestCounter.h"
#include "screens/shop/ShopChestRewardView.h"
#include "screens/shop/ShopChestsTab.h"

namespace {

using namespace tarnvale;

// Builds all the tab needs once, outside the timing: the managers, a UI root, eight places, two
// counters and a profile whose last open chest is already filled. `bench` comes first among the
// members because the other two point at objects made in its runtime.
struct ChestsTabBenchScene {
    ChestsTabBenchScene() : bench("bench-chests") {
        players = &engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        ThingsManager::Settings things;
        things.templates.push_back(std::string(ThingsManager::kThingsFolder) + "Sword");
        engine::GameObject::Create("Things").AddComponent<ThingsManager>(things);
        engine::GameObject& chests = engine::GameObject::Create("Chests");
        DropChest::Settings silver;
        // The same id opens the chest text given to the profile below; the two have to stay equal
        // for the text to name this chest.
        silver.id = "chest_silver";
        chests.AddComponent<DropChest>(silver);
        chests.AddComponent<DropChestsManager>();
        engine::GameObject& root = engine::GameObject::Create("UIRoot");
        root.AddComponent<ui::UiRoot>();
        ShopChestsTab::Settings settings;
        settings.shopType = ShopType::Chests;
        // One template for each of the three reward types used below: gold, rune and thing.
        settings.templates = {{"UI/Shop/ChestGoldReward"}, {"UI/Shop/ChestRuneReward"}, {"UI/Shop/ChestThingReward"}};
        for (int i = 0; i < 8; ++i) {
            engine::GameObject& place = engine::GameObject::Create("Place" + std::to_string(i), &root.GetTransform());
            // Four places to a row, with whole-number division choosing the row: place 5 lies at x
            // 130, y -150.
            place.GetTransform().SetLocalPosition({130.0f * static_cast<float>(i % 4), -150.0f * (i / 4), 0});
            settings.contentPositions.emplace_back(&place.GetTransform());
        }
        // Kind 1 becomes the silver counter and kind 2 the gold one, each with a label of its own.
        for (int kind : {1, 2}) {
            ShopChestCounter::Settings counter;
            counter.chestType = kind;
            counter.counter = &engine::GameObject::Create("Count").AddComponent<ui::Label>();
            ShopChestCounter& made = engine::GameObject::Create("Counter").AddComponent<ShopChestCounter>(counter);
            (kind == 1 ? settings.silverChestCounter : settings.goldChestCounter) = &made;
        }
        settings.rewardsParent = &root.GetTransform();
        tab = &engine::GameObject::Create("Tab", &root.GetTransform()).AddComponent<ShopChestsTab>(settings);
        tab->Init(nullptr);
        std::vector<ChestReward> rewards;
        for (int i = 0; i < 8; ++i) {
            // The types go round in turn: rewards 0, 3 and 6 are gold, 1, 4 and 7 runes, 2 and 5
            // things. Only things carry a name, and it is that of the one template the things
            // manager was given. Amounts run from 10 to 17.
            const ChestRewardType type = i % 3 == 0   ? ChestRewardType::Gold
                                         : i % 3 == 1 ? ChestRewardType::Rune
                                                      : ChestRewardType::Thing;
            rewards.emplace_back(type, type == ChestRewardType::Thing ? "Sword" : "", 10 + i,
                                 "reward" + std::to_string(i));
        }
        players->SetLastOpenChest("chest_silver-" + DropChest::SerializeRewards(rewards));
        // A frame passes after the setup, so that it is not part of the first timed showing.
        bench.runtime->RunFrames(1);
    }

    bench::BenchRuntime bench;
    PlayersManager* players = nullptr;
    ShopChestsTab* tab = nullptr;
};

void BM_ChestsTabShowOfAnOpenChestOfEightRewards(benchmark::State& state) {
    ChestsTabBenchScene scene;
    for (auto _ : state) {
        // Only the showing and the read of its views are timed; hiding the tab and running the
        // frame after it happen with the clock paused.
        scene.tab->Show();
        benchmark::DoNotOptimize(scene.tab->CurrentRewardViews().size());
        state.PauseTiming();
        // The views of the showing before go at the frame's end, as they do in the game.
        scene.tab->Hide();
        scene.bench.runtime->RunFrames(1);
        state.ResumeTiming();
    }
    state.counters["views"] = static_cast<double>(scene.tab->CurrentRewardViews().size());
}
BENCHMARK(BM_ChestsTabShowOfAnOpenChestOfEightRewards)->Unit(benchmark::kMillisecond);

}  // namespace
