/*
 * Drives the animation of controllers and clip players from one callback in the runtime's
 * Animation frame slot. A member joins at the end of its list and keeps its index in slot_, so
 * leaving needs no search. Run advances the controllers first and the clip players after them,
 * then closes the gaps left by departures.
 */
#include "platform/engine/AnimationSystem.h"

#include <algorithm>
#include <memory>

#include "platform/engine/AnimationController.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Static.h"
#include "platform/engine/Time.h"

namespace tarnvale::engine::detail {

namespace {
// One per runtime: a fresh runtime starts with none.
Static<std::unique_ptr<AnimationSystem>> g_system;
}  // namespace

AnimationSystem::AnimationSystem() {
    pass_ = Runtime::Current().AddSystem(FrameSlot::Animation, [this] { Run(); });
}

AnimationSystem::~AnimationSystem() {
    // Members that outlive the system (a runtime replaced under them) forget their slots.
    for (AnimationController* c : controllers_) {
        // A stale slot would let a later Leave clear another member's entry in a new system's
        // list.
        if (c) c->slot_ = -1;
    }
    for (ClipPlayer* p : players_) {
        if (p) p->slot_ = -1;
    }
}

AnimationSystem& AnimationSystem::Current() {
    if (!g_system.Get()) g_system = std::make_unique<AnimationSystem>();
    return *g_system.Get();
}

AnimationSystem* AnimationSystem::Existing() { return g_system.Get().get(); }

void AnimationSystem::Join(AnimationController& controller) {
    controller.slot_ = static_cast<int>(controllers_.size());
    controllers_.push_back(&controller);
}

void AnimationSystem::Leave(AnimationController& controller) {
    // A slot of -1 means not in the list, so leaving twice is harmless.
    if (controller.slot_ < 0) return;
    // Erasing here would shift later entries under a running pass and make their slots wrong.
    controllers_[static_cast<std::size_t>(controller.slot_)] = nullptr;  // compacted after the pass
    controller.slot_ = -1;
    holes_ = true;
}

void AnimationSystem::Join(ClipPlayer& player) {
    player.slot_ = static_cast<int>(players_.size());
    players_.push_back(&player);
}

void AnimationSystem::Leave(ClipPlayer& player) {
    if (player.slot_ < 0) return;
    players_[static_cast<std::size_t>(player.slot_)] = nullptr;
    player.slot_ = -1;
    holes_ = true;
}

template <class T>
void AnimationSystem::Compact(std::vector<T*>& list) {
    std::erase(list, nullptr);
    // With members A, B, C and B gone, C moves from slot 2 to slot 1; its next Leave relies on
    // that number.
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->slot_ = static_cast<int>(i);
}

void AnimationSystem::Run() {
    const float seconds = Time::DeltaTime();
    // Event receivers may create or destroy controllers: those made now
    // wait for the next frame, those gone leave empty slots.
    const std::size_t controllers = controllers_.size();
    for (std::size_t i = 0; i < controllers; ++i) {
        // Read by index each time, since a Join during Advance can reallocate the vector.
        AnimationController* c = controllers_[i];
        if (c && c->IsActiveAndEnabled()) c->Advance(seconds);
    }
    const std::size_t players = players_.size();
    for (std::size_t i = 0; i < players; ++i) {
        ClipPlayer* p = players_[i];
        if (p && p->IsActiveAndEnabled()) p->Advance(seconds);
    }
    // Waits until both loops are done, as a clip player's events may also remove controllers;
    // holes_ covers both lists.
    if (holes_) {
        Compact(controllers_);
        Compact(players_);
        holes_ = false;
    }
}

}  // namespace tarnvale::engine::detail
