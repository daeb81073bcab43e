#pragma once

#include "platform/engine/GameObject.h"
#include "tests/support/SteeringProxy.h"
#include "units/movement/HeroMovementAgent.h"

namespace tarnvale::test {

// The hero's steering proxy beside its avatar, and the agent on the container
// that moves the avatar after it, as the hero's template builds them. Plain
// code without the test framework, so the benchmarks build heroes this way too.
inline HeroMovementAgent& AddHeroMovement(engine::GameObject& container, engine::GameObject& avatar) {
    engine::GameObject& proxy = AddSteeringProxy(container);
    HeroMovementAgent::Settings agentSettings;
    agentSettings.avatar = engine::Ref<engine::Transform>(&avatar.GetTransform());
    agentSettings.proxy = engine::Ref<engine::Transform>(&proxy.GetTransform());
    return container.AddComponent<HeroMovementAgent>(agentSettings);
}

}  // namespace tarnvale::test
