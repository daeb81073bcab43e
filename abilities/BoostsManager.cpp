#include "abilities/BoostsManager.h"

#include <memory>
#include <string>

#include "abilities/BoostBase.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(BoostsManager);

BoostBase* BoostsManager::GetBoost(std::string_view id, GamePerson& owner) {
    const std::string path = std::string(kBoostsFolder) + std::string(id);
    if (id.empty() || !engine::Resources::IsValidPath(path)) {
        Console::Error("BoostsManager", "GetBoost()", "boost id", std::string(id), "is not a valid identifier");
        return nullptr;
    }
    const std::shared_ptr<const engine::Template> templ = engine::Resources::LoadTemplate(path);
    if (!templ) {
        Console::Error("BoostsManager", "GetBoost()", "no boost template", path);
        return nullptr;
    }
    engine::GameObject& copy =
        engine::Instantiate(*templ, owner.Position(), owner.Rotation(), &owner.GetGameObject().GetTransform());
    auto* boost = copy.GetComponent<BoostBase>();
    if (boost == nullptr) {
        Console::Error("BoostsManager", "GetBoost()", "template", path, "holds no boost");
        engine::Destroy(&copy);
        return nullptr;
    }
    return boost;
}

}  // namespace tarnvale
