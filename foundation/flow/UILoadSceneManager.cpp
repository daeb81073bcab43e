/*
 * Chooses between two panel sets by screen type when the component is created, destroying one and
 * activating the other.
 */
#include "foundation/flow/UILoadSceneManager.h"

#include <nlohmann/json.hpp>

#include "foundation/ui/UIManager.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UILoadSceneManager::Settings, panelsForTablet, panelsForPhone)
TARNVALE_REGISTER_COMPONENT(UILoadSceneManager);

void UILoadSceneManager::OnCreate() {
    const bool phone = UIManager::ScreenOfMobile();
    engine::GameObject* kept = phone ? settings_.panelsForPhone.Get() : settings_.panelsForTablet.Get();
    engine::GameObject* dropped = phone ? settings_.panelsForTablet.Get() : settings_.panelsForPhone.Get();
    // If both settings name the same object, it must survive, because it is also the one to keep.
    if (dropped != nullptr && dropped != kept) engine::Destroy(dropped);
    if (kept != nullptr) kept->SetActive(true);
}

}  // namespace tarnvale
