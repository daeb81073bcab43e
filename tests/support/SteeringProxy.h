#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody.h"
#include "platform/nav/DynamicObstacle.h"
#include "platform/nav/NavigationUnit.h"
#include "platform/nav/PathSteering.h"
#include "platform/nav/SteerableUnit.h"
#include "units/movement/OneSpeed.h"

namespace tarnvale::test {

// The steering proxy a unit's template puts in its container: a kinematic
// body the navigation steers at one speed, which the unit's agent follows.
inline engine::GameObject& AddSteeringProxy(engine::GameObject& container) {
    engine::GameObject& proxy = engine::GameObject::Create("Proxy", &container.GetTransform());
    engine::Rigidbody::Settings body;
    body.isKinematic = true;
    proxy.AddComponent<engine::Rigidbody>(body);
    proxy.AddComponent<nav::DynamicObstacle>();
    proxy.AddComponent<nav::NavigationUnit>();
    proxy.AddComponent<OneSpeed>();
    proxy.AddComponent<nav::SteerableUnit>();
    proxy.AddComponent<nav::PathSteering>();
    return proxy;
}

}  // namespace tarnvale::test
