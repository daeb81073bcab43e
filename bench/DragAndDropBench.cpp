// One frame of a drag over a screen of fifteen slot widgets, each with its
// drop place on the "UI" layer: the icon follows the pointer and the drop
// search runs under it (target: under 0.05 ms), in the release build.
#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchRuntime.h"
#include "platform/engine/Application.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/LayerMask.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRoot.h"
#include "presentation/TouchManager.h"
#include "screens/things/DragAndDropControl.h"
#include "screens/things/DragAndDropPlace.h"

namespace {

using namespace tarnvale;

// Five rows of three 100-unit slots, a sprite icon and a place on each.
engine::GameObject& DragBenchSlot(engine::Transform& root, int index) {
    engine::GameObject& slot = engine::GameObject::Create("Slot" + std::to_string(index), &root);
    const float x = static_cast<float>(-150 + 150 * (index % 3));
    const float y = static_cast<float>(300 - 150 * (index / 3));
    slot.GetTransform().SetLocalPosition({x, y, 0});
    slot.SetLayer(engine::LayerMask::LayerFromName("UI"));
    ui::Sprite::Settings icon;
    icon.width = 100;
    icon.height = 100;
    icon.spriteName = "sword";
    slot.AddComponent<ui::Sprite>(icon);
    engine::Collider::Settings box;
    box.size = {100, 100, 2};
    slot.AddComponent<engine::Collider>(box);
    DragAndDropPlace::Settings place;
    place.owner = &slot;
    place.target = &slot;
    slot.AddComponent<DragAndDropPlace>(place);
    return slot;
}

void BM_DragFrameOverFifteenSlotWidgets(benchmark::State& state) {
    bench::BenchRuntime env("drag-frame");
    engine::Application::SetScreenSize(1024, 768);
    engine::GameObject& root = engine::GameObject::Create("UIRoot");
    root.AddComponent<ui::UiRoot>();
    engine::GameObject::Create("Camera", &root.GetTransform()).AddComponent<ui::UiCamera>();
    engine::GameObject::Create("Touches").AddComponent<TouchManager>();
    engine::GameObject* sender = nullptr;
    for (int i = 0; i < 15; ++i) {
        engine::GameObject& slot = DragBenchSlot(root.GetTransform(), i);
        if (i == 0) sender = &slot;
    }
    DragAndDropControl::Settings settings;
    settings.dradIcon = &engine::GameObject::Create("DragIcon", &root.GetTransform()).AddComponent<ui::Sprite>();
    engine::GameObject::Create("DragAndDrop", &root.GetTransform()).AddComponent<DragAndDropControl>(settings);
    env.runtime->RunFrames(2);
    engine::Input::QueueMousePosition({512, 684});
    engine::Input::QueueMouseButton(0, true);
    env.runtime->RunFrame();
    DragAndDropControl::BeginDrag(*sender->GetComponent<ui::Sprite>(), "sword");
    const int mask = DragAndDropControl::DropMask();
    int found = 0;
    int step = 0;
    for (auto _ : state) {
        // Across the grid and back, so the search meets slots and gaps.
        const float x = static_cast<float>(362 + (step % 300));
        ++step;
        engine::Input::QueueMousePosition({x, 684});
        env.runtime->RunFrame();
        if (DragAndDropControl::GetBottomObject(mask, DragAndDropControl::kDropDistance) != nullptr) ++found;
    }
    if (found == 0) state.SkipWithError("the search found no slot");
    if (!DragAndDropControl::IsDragging()) state.SkipWithError("the drag ended");
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_DragFrameOverFifteenSlotWidgets)->Unit(benchmark::kMicrosecond);

}  // namespace
