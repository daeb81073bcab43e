#pragma once

#include "platform/engine/Component.h"

namespace tarnvale {

// Stretches the widget on its object to the screen, in pixels, when it
// first starts.
class SetFullUIWidgetScreenSize final : public engine::Component {
protected:
    void OnStart() override;
};

}  // namespace tarnvale
