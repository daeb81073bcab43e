#pragma once

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace tarnvale {

// Reports the first release of a press of the button on its object that
// ends in the normal state, once in its life.
class ButtonEventsListener final : public CachedComponent {
public:
    engine::Event<void()>& OnClick() { return onClick_; }
    // The button on the same object, found on first use.
    ui::Button* Button();
    bool OnClicked() const { return onClicked_; }

protected:
    void OnUpdate() override;

private:
    engine::Event<void()> onClick_;
    engine::Ref<ui::Button> button_;
    bool onClicked_ = false;
    ui::Button::State lastState_ = ui::Button::State::Normal;
};

}  // namespace tarnvale
