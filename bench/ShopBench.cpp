// The shop's things tab rebuilt from 200 thing prices in 20 subgroups, as
// every showing of the tab does it (target: under 10 ms), in the release build.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchRuntime.h"
#include "bench/BenchScrollList.h"
#include "items/StorePricesManager.h"
#include "items/StoreThingPrice.h"
#include "items/ThingsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"
#include "profile/PlayersManager.h"
#include "screens/shop/ShopDragAndDropBar.h"
#include "screens/shop/ShopThingsTab.h"

namespace {

using namespace tarnvale;

// These ids serve twice, as the template names under the things folder and as the thingId of the
// prices, so each price refers to a thing that was listed.
constexpr const char* kShopBenchThings[] = {"Sword", "Cloak", "Ring", "Boots", "Bracers"};

struct ShopBenchScene {
    // The bench member is initialized before this body runs, so there is a runtime by the time the
    // first object is created. The managers and prices come first and the tab last, because its
    // settings point at the scroll list and the bar.
    ShopBenchScene() : bench("bench-shop") {
        engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        ThingsManager::Settings things;
        for (const char* id : kShopBenchThings)
            things.templates.push_back(std::string(ThingsManager::kThingsFolder) + id);
        engine::GameObject::Create("Things").AddComponent<ThingsManager>(things);
        // Ten prices in each of 20 subgroups of one group.
        engine::GameObject& prices = engine::GameObject::Create("Prices");
        // Price 37, for example, sells kShopBenchThings[2], the Ring, in things/kind3. Ten prices
        // in a row share a subgroup, so each of the five things appears twice in it.
        for (int i = 0; i < 200; ++i) {
            StoreThingPrice::Settings price;
            price.id = "price" + std::to_string(i);
            price.thingId = kShopBenchThings[i % 5];
            price.groupAndSubgrounp = "things/kind" + std::to_string(i / 10);
            prices.AddComponent<StoreThingPrice>(price);
        }
        prices.AddComponent<StorePricesManager>();
        engine::GameObject& root = engine::GameObject::Create("UIRoot");
        root.AddComponent<ui::UiRoot>();
        ShopItemsTab::Settings settings;
        const bench::BenchScrollList list = bench::MakeBenchScrollList(root.GetTransform(), {0, 0, 560, 460});
        settings.scrollList = list.scroll;
        settings.contentWrapper = list.wrapper;
        engine::GameObject& bar = engine::GameObject::Create("Bar", &root.GetTransform());
        ShopDragAndDropBar::Settings barSettings;
        // The widget and the button sit on the bar's own object and must be added before it, since
        // its settings take their addresses.
        barSettings.bounds = &bar.AddComponent<ui::Widget>();
        barSettings.button = &bar.AddComponent<ui::Button>();
        settings.dragAndDropBar = &bar.AddComponent<ShopDragAndDropBar>(barSettings);
        settings.itemTemplate.path = "UI/Shop/ShopPriceItem";
        // The same word as the part before the slash in the prices' groups; if the two differ, the
        // tab and the prices no longer name the same group.
        settings.storeGroups = {"things"};
        tab = &engine::GameObject::Create("Tab").AddComponent<ShopItemsTab>(settings);
        // One frame passes here so that the work of bringing up the new objects stays out of the
        // first timed rebuild.
        bench.runtime->RunFrames(1);
    }

    // Keep this as the first member: it is then built before the objects and destroyed last.
    bench::BenchRuntime bench;
    ShopItemsTab* tab = nullptr;
};

void BM_ShopThingsTabRebuildOf200PricesIn20Subgroups(benchmark::State& state) {
    ShopBenchScene scene;
    for (auto _ : state) {
        scene.tab->UpdateTab();
        benchmark::DoNotOptimize(scene.tab->Items().size());
        // Without a frame between rebuilds the replaced items would pile up from one iteration to
        // the next.
        state.PauseTiming();
        // The replaced items go at the frame's end, as they do in the game.
        scene.bench.runtime->RunFrames(1);
        state.ResumeTiming();
    }
    // Reported so that a reader can see the timed rebuilds really listed items; nothing here fails
    // the run if the number is wrong.
    state.counters["items"] = static_cast<double>(scene.tab->Items().size());
}
BENCHMARK(BM_ShopThingsTabRebuildOf200PricesIn20Subgroups)->Unit(benchmark::kMillisecond);

}  // namespace
