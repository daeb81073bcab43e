// The level's HUD as its phone layout lays it out, shown over a running
// game: the portrait with its health bar low and blinking, the buttons
// (pause, game speed, and the ability and consumable buttons the layout
// holds), the effects strip and the altar bars. Measured: the HUD's part of
// a frame: the same number of frames is timed with the panels on and with
// them switched off, and the difference is reported. Target: under 0.05 ms
// a frame.
#include <chrono>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "bench/BenchRuntime.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GameModeManager.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/ui/GamePanels.h"
#include "foundation/ui/UIGameManager.h"
#include "levels/GamePanelControl.h"
#include "levels/HUDPanelControl.h"
#include "levels/HudSliderColorController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/UiRoot.h"
#include "profile/PlayersManager.h"

namespace {

using namespace tarnvale;

struct HUDBenchScene {
    HUDBenchScene() : bench("bench-hud") {
        engine::GameObject& managers = engine::GameObject::Create("Managers");
        managers.AddComponent<TimerManager>();
        game = &managers.AddComponent<GameManager>();
        managers.AddComponent<GameModeManager>();
        managers.AddComponent<PlayersManager>();
        engine::GameObject& layer = engine::GameObject::Create("GameUI");
        layer.AddComponent<ui::UiRoot>();
        UIGameManager::Settings sets;
        sets.panelsForPhoneTemplate.path = "UI/Level/PhonePanels";
        sets.panelsForTabletTemplate.path = "UI/Level/TabletPanels";
        panels = &layer.AddComponent<UIGameManager>(sets);
        bench.runtime->RunFrames(1);
        game->StartGame();
        bench.runtime->RunFrames(30);
        // Every bar that blinks when low is low.
        if (GamePanels* set = panels->CurrentPanels()) {
            for (HudSliderColorController* blinking :
                 set->GetGameObject().GetComponentsInChildren<HudSliderColorController>(true)) {
                if (auto* bar = blinking->GetGameObject().GetComponent<ui::ProgressBar>()) bar->SetValue(0.15f);
            }
        }
        bench.runtime->RunFrames(30);
    }

    bench::BenchRuntime bench;
    GameManager* game = nullptr;
    UIGameManager* panels = nullptr;
};

void BM_HUDFrameWithItsButtonsABlinkingBarTheStripAndTheAltarBars(benchmark::State& state) {
    HUDBenchScene scene;
    GamePanels* set = scene.panels->CurrentPanels();
    const GamePanelControl* root = GamePanelControl::Current();
    const HUDPanelControl* hud = root != nullptr ? root->HudPanel() : nullptr;
    double panelsOn = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.bench.runtime->RunFrames(1);
        panelsOn += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["hud_shown"] = hud != nullptr && hud->IsShow() ? 1 : 0;
    state.counters["buttons"] =
        hud != nullptr ? static_cast<double>(hud->GetGameObject().GetComponentsInChildren<ui::Button>().size()) : 0;
    state.counters["log_lines"] = static_cast<double>(scene.bench.log.Lines().size());
    if (set != nullptr) set->GetGameObject().SetActive(false);
    scene.bench.runtime->RunFrames(60);
    double panelsOff = 0;
    for (std::int64_t i = 0; i < state.iterations(); ++i) {
        const auto start = std::chrono::steady_clock::now();
        scene.bench.runtime->RunFrames(1);
        panelsOff += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["hud_ms"] = (panelsOn - panelsOff) / frames;
    state.counters["frame_ms"] = panelsOn / frames;
}
BENCHMARK(BM_HUDFrameWithItsButtonsABlinkingBarTheStripAndTheAltarBars)
    ->Iterations(1200)
    ->Unit(benchmark::kMillisecond);

}  // namespace
