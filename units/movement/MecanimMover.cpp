/*
 * Registers the component and finds its steerable unit on first request, searching again while
 * none has been found.
 */
#include "units/movement/MecanimMover.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(MecanimMover);

nav::SteerableUnit* MecanimMover::Steer() {
    if (!steer_) steer_ = engine::Ref<nav::SteerableUnit>(GetGameObject().GetComponent<nav::SteerableUnit>());
    return steer_.Get();
}

}  // namespace tarnvale
