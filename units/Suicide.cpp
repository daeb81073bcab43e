#include "units/Suicide.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Time.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Suicide::Settings, lifeTime)
TARNVALE_REGISTER_COMPONENT(Suicide);

void Suicide::OnStart() { currentTime_ = lifeTime_; }

void Suicide::OnUpdate() {
    currentTime_ -= engine::Time::DeltaTime();
    if (currentTime_ > 0) return;
    engine::GameObject& object = GetGameObject();
    // An object the pool never handed out would otherwise stay for good.
    if (!engine::ObjectPool::IsSpawned(object) || !engine::ObjectPool::Despawn(&object)) engine::Destroy(&object);
}

}  // namespace tarnvale
