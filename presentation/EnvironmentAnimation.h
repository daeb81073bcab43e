#pragma once

#include <vector>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"
#include "presentation/AnimateParameters.h"

namespace tarnvale {

// Keeps a piece of scenery moving for ever: each entry animates the
// position, rotation or scale; by default only while a camera sees it.
class EnvironmentAnimation final : public CachedComponent {
public:
    struct Settings {
        AnimatePlayMode playMode = AnimatePlayMode::OnlyAtCamera;
        std::vector<AnimateParameters> parameters;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // Authoring: rebuilds the entries from the object's toolkit tweens.
    void Init();

    const std::vector<AnimateParameters>& Parameters() const { return settings_.parameters; }
    engine::Renderer* Render();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Vector3 StartValueFor(const AnimateParameters& entry) const;

    Settings settings_;
    engine::Vector3 startPosition_{0, 0, 0};
    engine::Vector3 startRotation_{0, 0, 0};
    engine::Vector3 startScale_{1, 1, 1};
    engine::Ref<engine::Renderer> render_;
};

}  // namespace tarnvale
