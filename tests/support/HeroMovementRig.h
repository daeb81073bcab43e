#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody.h"
#include "platform/nav/DynamicObstacle.h"
#include "platform/nav/NavigationUnit.h"
#include "platform/nav/PathSteering.h"
#include "platform/nav/SteerableUnit.h"
#include "units/movement/HeroMovementAgent.h"
#include "units/movement/OneSpeed.h"

namespace tarnvale::test {

// The hero's steering proxy beside its avatar, and the agent on the container
// that moves the avatar after it, as the hero's template builds them. Plain
// code without the test framework, so the benchmarks build heroes this way too.
inline HeroMovementAgent& AddHeroMovement(engine::GameObject& container, engine::GameObject& avatar) {
    engine::GameObject& proxy = engine::GameObject::Create("Proxy", &container.GetTransform());
    engine::Rigidbody::Settings body;
    body.isKinematic = true;
    proxy.AddComponent<engine::Rigidbody>(body);
    proxy.AddComponent<nav::DynamicObstacle>();
    proxy.AddComponent<nav::NavigationUnit>();
    proxy.AddComponent<OneSpeed>();
    proxy.AddComponent<nav::SteerableUnit>();
    proxy.AddComponent<nav::PathSteering>();
    HeroMovementAgent::Settings agentSettings;
    agentSettings.avatar = engine::Ref<engine::Transform>(&avatar.GetTransform());
    agentSettings.proxy = engine::Ref<engine::Transform>(&proxy.GetTransform());
    return container.AddComponent<HeroMovementAgent>(agentSettings);
}

}  // namespace tarnvale::test
