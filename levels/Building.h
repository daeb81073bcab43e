#pragma once

#include <optional>
#include <vector>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "screens/StoreType.h"

namespace tarnvale {

class AreaDetector;

// A shop building of the level: it lights up while the hero stands near it
// (its area detector tells) and reports a click on it while he does.
class Building final : public CachedComponent {
public:
    struct Settings {
        // The shop tab the building stands for.
        tarnvale::ShopType shopType = tarnvale::ShopType::Recommend;
        // The objects that count as the building when touched.
        std::vector<engine::Ref<engine::GameObject>> parts;
        engine::Ref<engine::Renderer> mesh;
        // Shown while the hero is near.
        engine::Material activeStateMaterial;
        engine::Ref<engine::Transform> infoBarPivot;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // The hero came near.
    engine::Event<void(Building&)> OnActivateShop;
    // Clicked while the hero is near.
    engine::Event<void(Building&)> OnClickShop;
    // The hero went away.
    engine::Event<void()> OnDeactivateShop;

    // Something is inside the detector's area.
    [[nodiscard]] bool IsActive();
    // From the button over the building and from a touch on one of its parts.
    void ClickShop();

    tarnvale::ShopType ShopType() const { return settings_.shopType; }
    engine::Transform* InfoBarPivot() const { return settings_.infoBarPivot.Get(); }
    // The area detector on the building's object, looked up on first use.
    AreaDetector* Detector();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void ObjectInside(engine::GameObject& object);
    void ObjectOutside(engine::GameObject& object);
    void TouchedObject(engine::GameObject& object);
    void ShowMaterial(const engine::Material& material);

    Settings settings_;
    engine::Ref<AreaDetector> detector_;
    // The mesh's own material at the start, shown while the hero is away.
    std::optional<engine::Material> passiveStateMaterial_;
};

}  // namespace tarnvale
