#pragma once

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// Keeps the loading scene's phone or tablet panels and destroys the others.
class UILoadSceneManager final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<engine::GameObject> panelsForTablet;
        engine::Ref<engine::GameObject> panelsForPhone;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

protected:
    void OnCreate() override;

private:
    Settings settings_;
};

}  // namespace tarnvale
