#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Tween.h"

namespace tarnvale {

// The marsh trap's stones: they rise as the trap is armed and sink back when
// it goes inactive. Each stone's parent carries the position tween that
// makes it float.
class TrapEffectController final : public engine::Component {
public:
    struct Settings {
        std::vector<engine::Ref<ui::Tween>> stoneMeshes;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void PlayPrepareTrapAnimation();
    void PlayInactiveTrapAnimation();

private:
    Settings settings_;
};

}  // namespace tarnvale
