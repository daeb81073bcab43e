#include "units/TemplateOfEnemy.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TemplateOfEnemy::Settings, chestId, preferences)
TARNVALE_REGISTER_COMPONENT(TemplateOfEnemy);

void TemplateOfEnemy::OnStart() { engine::Destroy(this); }

}  // namespace tarnvale
