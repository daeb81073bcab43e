#include "units/TemplateOfEnemy.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "units/Enemy.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TemplateOfEnemy::Settings, chestId, preferences)
TARNVALE_REGISTER_COMPONENT(TemplateOfEnemy);

void TemplateOfEnemy::OnStart() {
    // A copy of an enemy template in play drops the marker; the marker alone marks nothing.
    if (GetGameObject().GetComponentInChildren<Enemy>(true) != nullptr) engine::Destroy(this);
}

}  // namespace tarnvale
