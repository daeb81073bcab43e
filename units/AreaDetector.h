#pragma once

#include <vector>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

// Watches a sphere and reports objects coming in and going out, once each,
// compared frame to frame; buildings on a level use it.
class AreaDetector final : public CachedComponent {
public:
    struct Settings {
        // The detector's own transform when not set.
        engine::Ref<engine::Transform> body;
        int mask = engine::Physics::kAllLayers;
        float range = 0;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void(engine::GameObject&)> OnObjectInsideArea;
    engine::Event<void(engine::GameObject&)> OnObjectOutsideArea;

    const std::vector<engine::Ref<engine::Collider>>& CollidersInsideArea() const { return collidersInsideArea_; }
    [[nodiscard]] bool IsPause() const { return isPause_; }
    void Pause() { isPause_ = true; }
    void Resume() { isPause_ = false; }

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    Settings settings_;
    std::vector<engine::Ref<engine::Collider>> collidersInsideArea_;
    bool isPause_ = false;
};

}  // namespace tarnvale
