#pragma once

// How controllers and clip players join the current runtime's animation
// pass. Include it only from platform/engine .cpp files.

#include <vector>

#include "platform/engine/Event.h"

namespace tarnvale::engine {
class AnimationController;
class ClipPlayer;
}  // namespace tarnvale::engine

namespace tarnvale::engine::detail {

// Advances every controller and clip player once per frame, in the order they
// were created; one created during the pass first plays in the next frame.
class AnimationSystem {
public:
    AnimationSystem();
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;
    static AnimationSystem& Current();
    static AnimationSystem* Existing();

    void Join(AnimationController& controller);
    void Leave(AnimationController& controller);
    void Join(ClipPlayer& player);
    void Leave(ClipPlayer& player);

private:
    void Run();
    template <class T>
    static void Compact(std::vector<T*>& list);

    std::vector<AnimationController*> controllers_;
    std::vector<ClipPlayer*> players_;
    bool holes_ = false;
    Subscription pass_;
};

}  // namespace tarnvale::engine::detail
