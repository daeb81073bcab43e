// A screen of 300 widgets (labels, buttons, sprites) built from its data
// (target: under 5 ms), and one frame of it while a tween runs (target:
// under 0.05 ms), in the release build.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "bench/BenchRuntime.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneData.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tween.h"

namespace {

using namespace tarnvale;

// The button and the icon sprites of all 100 rows name this one atlas.
constexpr const char* kAtlas = "Atlases/GamePopups/GamePopups_2048";

// A root with a panel holding 100 rows of a label, a button sprite and an icon.
std::string ScreenData() {
    // Each row adds three sibling objects to this flat array, so it ends with 300 entries.
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 0; i < 100; ++i) {
        // Rows go down in steps of 40: row 0 sits at y 0, row 1 at -40 and row 99 at -3960.
        const float y = static_cast<float>(-40 * i);
        rows.push_back({{"name", "Title" + std::to_string(i)},
                        {"position", {-200, y, 0}},
                        {"components",
                         {{{"type", "Label"},
                           {"text", "[FFCC00]Item " + std::to_string(i) + "[-] 120 (gold)"},
                           {"fontSize", 24},
                           {"width", 300},
                           {"height", 30},
                           {"pivot", "Left"}}}}});
        rows.push_back({{"name", "Buy" + std::to_string(i)},
                        {"position", {150, y, 0}},
                        {"components",
                         {{{"type", "Sprite"}, {"atlas", kAtlas}, {"spriteName", "button_normal"}, {"collider", true}},
                          {{"type", "Button"}, {"pressedSprite", "button_pressed"}}}}});
        rows.push_back({{"name", "Icon" + std::to_string(i)},
                        {"position", {300, y, 0}},
                        {"components", {{{"type", "Sprite"}, {"atlas", kAtlas}, {"spriteName", "icon_gold"}}}}});
    }
    // A brace list becomes a JSON object only when every element is a pair led by a string, so the
    // extra braces around a component make a one-element array. The rows are already an array and
    // go in as they are.
    nlohmann::json panel = {
        {"name", "ShopPanel"}, {"components", {{{"type", "Panel"}, {"alpha", 1}}}}, {"children", rows}};
    return nlohmann::json{
        {"name", "UIRoot"}, {"components", {{{"type", "UiRoot"}}, {{"type", "UiCamera"}}}}, {"children", {panel}}}
        .dump();
}

void BM_BuildScreenOf300WidgetsFromData(benchmark::State& state) {
    bench::BenchRuntime env("ui-build");
    // Built before the loop, so writing the JSON text is not part of the measured time.
    const std::string text = ScreenData();
    int widgets = 0;
    for (auto _ : state) {
        auto data = engine::SceneData::Parse(text, "Shop.json", engine::SceneData::Kind::Template);
        const engine::Template templ = engine::SceneData::MakeTemplate(data, "UI/Shop");
        engine::GameObject& root = engine::Instantiate(templ);
        // Counting and tearing down stay outside the timing, which covers parsing, making the
        // template and instantiating it. Each screen is destroyed before the next is built, so
        // they do not pile up.
        state.PauseTiming();
        widgets = static_cast<int>(root.GetComponentsInChildren<ui::Widget>().size());
        engine::DestroyNow(&root);
        state.ResumeTiming();
    }
    // One label and two sprites in each of 100 rows give 300. The count is from the last
    // iteration, and a mismatch reports an error in place of a time for an incomplete screen.
    if (widgets != 300) state.SkipWithError("the screen did not hold 300 widgets");
}
BENCHMARK(BM_BuildScreenOf300WidgetsFromData)->Unit(benchmark::kMillisecond);

void BM_FrameOfTheScreenWithARunningTween(benchmark::State& state) {
    bench::BenchRuntime env("ui-frame");
    auto data = engine::SceneData::Parse(ScreenData(), "Shop.json", engine::SceneData::Kind::Template);
    engine::GameObject& root = engine::Instantiate(engine::SceneData::MakeTemplate(data, "UI/Shop"));
    env.runtime->RunFrames(2);  // starts done
    // The name must match the one ScreenData gives the panel, as the result of Find is used
    // without a check.
    engine::GameObject& panel = root.GetTransform().Find("ShopPanel")->GetGameObject();
    ui::AlphaTween& tween = ui::AlphaTween::Start(panel, 1, 0.5f);
    // Ping-pong keeps the tween going back and forth however many frames the loop takes; one that
    // ended would leave the later frames measuring a still screen.
    tween.SetStyle(ui::Tween::Style::PingPong);
    for (auto _ : state) env.runtime->RunFrame();
    if (!tween.IsPlaying()) state.SkipWithError("the tween stopped");
    benchmark::DoNotOptimize(panel.GetComponent<ui::Panel>()->Alpha());
}
// Reported in microseconds, so the target of 0.05 ms reads as 50.
BENCHMARK(BM_FrameOfTheScreenWithARunningTween)->Unit(benchmark::kMicrosecond);

}  // namespace
