#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace tarnvale::ui {

// A tappable widget of the headless toolkit: for now only its click
// delegates and whether it takes taps. States and colours come with the
// toolkit itself.
class Button : public engine::Component {
public:
    // The click delegates, called in the order they were added.
    engine::Event<void()>& OnClick() { return onClick_; }

    bool IsEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool enabled) { isEnabled_ = enabled; }

    // A tap delivered by the toolkit's input (or a test): calls the click
    // delegates while the button and its object take taps.
    void Click() {
        if (!isEnabled_ || !IsActiveAndEnabled()) return;
        onClick_.Raise();
    }

private:
    engine::Event<void()> onClick_;
    bool isEnabled_ = true;
};

}  // namespace tarnvale::ui
