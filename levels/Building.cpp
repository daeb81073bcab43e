/*
 * Shows a shop building as open while the hero is near, and turns touches into shop clicks. The
 * area detector's events switch the mesh between its own material and the active one and announce
 * the hero's coming and going. A touch counts when it lands on one of the listed parts while the
 * area is occupied, and ends in ClickShop, which raises the click event.
 */
#include "levels/Building.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "levels/GamePersonInfoPanelControl.h"
#include "levels/HUDPanelControl.h"
#include "platform/engine/ComponentRegistry.h"
#include "presentation/InputManager.h"
#include "units/AreaDetector.h"
#include "units/Hero.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Building::Settings, shopType, parts, mesh, activeStateMaterial,
                                                infoBarPivot)
TARNVALE_REGISTER_COMPONENT(Building);

AreaDetector* Building::Detector() {
    if (!detector_) detector_ = GetComponent<AreaDetector>();
    return detector_.Get();
}

// Without a detector the building is never active, so OnClickShop is never raised.
bool Building::IsActive() {
    const AreaDetector* detector = Detector();
    return detector != nullptr && !detector->CollidersInsideArea().empty();
}

void Building::OnStart() {
    // Read before the listeners are set, while the mesh still wears its own material. Without a
    // mesh the optional stays empty and ObjectOutside leaves the material alone.
    if (const engine::Renderer* mesh = settings_.mesh.Get()) passiveStateMaterial_ = mesh->CurrentMaterial();
    if (AreaDetector* detector = Detector()) {
        Listen(detector->OnObjectInsideArea, [this](engine::GameObject& object) { ObjectInside(object); });
        Listen(detector->OnObjectOutsideArea, [this](engine::GameObject& object) { ObjectOutside(object); });
    } else {
        Console::Error("Building", "OnStart()", GetGameObject().Name(),
                       "has no area detector on its object; the hero cannot open its shop");
    }
    Listen(InputManager::OnTouchedToObject, [this](engine::GameObject& object) { TouchedObject(object); });
    if (GamePersonInfoPanelControl* panel = GamePersonInfoPanelControl::Instance()) panel->InitShopInfo(*this);
}

void Building::OnDestroy() {
    passiveStateMaterial_.reset();
    settings_.activeStateMaterial = {};
}

void Building::ShowMaterial(const engine::Material& material) {
    if (engine::Renderer* mesh = settings_.mesh.Get()) mesh->SetMaterial(material);
}

void Building::ObjectInside(engine::GameObject& object) {
    if (HUDPanelControl::LockShowShopButton() || object.GetComponent<Hero>() == nullptr) return;
    ShowMaterial(settings_.activeStateMaterial);
    (void)ActionExtension::SafeInvoke(OnActivateShop, *this);
}

void Building::ObjectOutside(engine::GameObject& object) {
    // The button lock is not asked here, so a lock set while the hero stands inside does not keep
    // the building lit after he leaves.
    if (object.GetComponent<Hero>() == nullptr) return;
    if (passiveStateMaterial_) ShowMaterial(*passiveStateMaterial_);
    (void)ActionExtension::SafeInvoke(OnDeactivateShop);
}

void Building::TouchedObject(engine::GameObject& object) {
    if (!IsActive() || HUDPanelControl::LockShowShopButton()) return;
    for (const engine::Ref<engine::GameObject>& part : settings_.parts) {
        // Only the very object listed counts, not its children. The loop runs on after a match, so
        // an object listed twice would click twice.
        if (part.Get() == &object) ClickShop();
    }
}

void Building::ClickShop() {
    Console::Log("ClickShop");
    // Checked again because the button over the building comes here without passing through
    // TouchedObject.
    if (IsActive()) (void)ActionExtension::SafeInvoke(OnClickShop, *this);
}

}  // namespace tarnvale
