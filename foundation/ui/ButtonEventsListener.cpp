/*
 * Polls the button at each update and raises the click event when one poll sees Pressed and the
 * next sees Normal; Pressed, Hover, Normal raises nothing.
 */
#include "foundation/ui/ButtonEventsListener.h"

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(ButtonEventsListener);

ui::Button* ButtonEventsListener::Button() {
    if (!button_) button_ = GetComponent<ui::Button>();
    return button_.Get();
}

void ButtonEventsListener::OnUpdate() {
    const ui::Button* button = Button();
    if (!button) return;
    const ui::Button::State state = button->GetState();
    if (lastState_ == ui::Button::State::Pressed && state == ui::Button::State::Normal && !onClicked_) {
        // Set before the handlers run, so OnClicked() already returns true inside them.
        onClicked_ = true;
        ActionExtension::SafeInvoke(onClick_);
    }
    lastState_ = state;
}

}  // namespace tarnvale
