/*
 * Finds the grid under a world point and runs navigation's share of each frame. RunFrame ticks the
 * grids, refreshes the obstacles, then steps the steerings, and delivers the messages those steps
 * gathered only after the last step. Obstacles and steerings enter through Join, which also makes
 * sure the frame system is running, and leave once their references are dead.
 */
#include "platform/nav/Navigation.h"

#include <algorithm>

#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/nav/DynamicObstacle.h"
#include "platform/nav/NavGrid.h"
#include "platform/nav/NavigationUnit.h"
#include "platform/nav/PathSteering.h"

namespace tarnvale::nav {

NavGrid* Navigation::GridOwnerAt(const engine::Vector3& point) {
    for (NavGrid* owner : engine::ActiveComponentsOf<NavGrid>()) {
        const Grid* grid = owner->GetGrid();
        // Where grids overlap, the first match in the list wins.
        if (grid != nullptr && grid->IsEnabled() && owner->Enabled() && grid->Contains(point)) return owner;
    }
    return nullptr;
}

Grid* Navigation::GridAt(const engine::Vector3& point) {
    NavGrid* owner = GridOwnerAt(point);
    return owner != nullptr ? owner->GetGrid() : nullptr;
}

Grid* Navigation::WorldGrid() { return GridAt(engine::Vector3(0, 0, 0)); }

void Navigation::EnsureRunning() {
    // While the system is held, further calls add nothing, so RunFrame is not registered twice.
    // With no current runtime the call does nothing, and a later one tries again.
    if (frameSystem_.Get().IsHeld() || !engine::Runtime::HasCurrent()) return;
    frameSystem_ = engine::Runtime::Current().AddSystem(engine::FrameSlot::Navigation, &Navigation::RunFrame);
}

void Navigation::Join(PathSteering& steering) {
    EnsureRunning();
    steerings_.Get().emplace_back(steering);
}

void Navigation::Join(DynamicObstacle& obstacle) {
    EnsureRunning();
    obstacles_.Get().emplace_back(obstacle);
}

void Navigation::RunFrame() {
    // A copy: a disable may not change the list while it is walked.
    const std::vector<NavGrid*> grids = engine::ActiveComponentsOf<NavGrid>();
    for (NavGrid* owner : grids) {
        if (Grid* grid = owner->GetGrid()) grid->Tick();
    }

    auto& obstacles = obstacles_.Get();
    // Only dead references are removed. Disabled obstacles stay listed and are skipped below, so
    // they resume when enabled again.
    std::erase_if(obstacles, [](const engine::Ref<DynamicObstacle>& o) { return !o; });
    for (const auto& obstacle : obstacles) {
        if (DynamicObstacle* o = obstacle.Get(); o != nullptr && o->IsActiveAndEnabled()) o->Refresh();
    }

    auto& steerings = steerings_.Get();
    std::erase_if(steerings, [](const engine::Ref<PathSteering>& s) { return !s; });
    static thread_local std::vector<NavigationMessage> messages;
    messages.clear();
    const float dt = engine::Time::DeltaTime();
    for (const auto& steering : steerings) {
        if (PathSteering* s = steering.Get(); s != nullptr && s->IsActiveAndEnabled()) s->Step(dt, messages);
    }
    if (messages.empty()) return;

    // Handlers may steer again, which only queues for the next frame.
    const std::vector<NavigationMessage> delivering = std::move(messages);
    // A moved-from vector is valid but not guaranteed to be empty.
    messages.clear();
    for (const NavigationMessage& message : delivering) Deliver(message);
}

void Navigation::Deliver(const NavigationMessage& message) {
    // The unit may be gone by delivery time; its own handlers are then skipped, but the shared
    // event is still raised.
    if (engine::GameObject* unit = message.unit.Get()) {
        if (NavigationUnit* own = unit->GetComponent<NavigationUnit>()) own->OnNavigationMessage().Raise(message);
    }
    OnUnitMessage.Raise(message);
}

}  // namespace tarnvale::nav
