/*
 * Turns pointer events into button states and clicks, and shows each state as a sprite on the
 * target. Press and hover go through SetState, which derived buttons may override, and ShowState
 * then picks the sprite. Click raises the delegates while Current names this button. A disabled
 * button ignores all three events.
 */
#include "platform/ui/Button.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Static.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"

namespace tarnvale::ui {

TARNVALE_UI_SETTINGS(Button::Settings, isEnabled, target, normalSprite, hoverSprite, pressedSprite, disabledSprite)
TARNVALE_REGISTER_COMPONENT(Button);

namespace {
engine::Static<engine::Ref<Button>> current;
}  // namespace

Button* Button::Current() { return current->Get(); }

void Button::Click() {
    if (!isEnabled_ || !IsActiveAndEnabled()) return;
    // A delegate may click another button: the slot comes back as it was.
    const engine::Ref<Button> previous = current.Get();
    current = engine::Ref<Button>(this);
    onClick_.Raise();
    current = previous;
}

// Sets the fields without touching the target; OnCreate shows the resulting state once the target
// is known.
void Button::Configure(const Settings& settings) {
    isEnabled_ = settings.isEnabled;
    target_ = settings.target;
    normalSprite_ = settings.normalSprite;
    hoverSprite_ = settings.hoverSprite;
    pressedSprite_ = settings.pressedSprite;
    disabledSprite_ = settings.disabledSprite;
    state_ = isEnabled_ ? State::Normal : State::Disabled;
}

void Button::OnCreate() {
    // The target comes first, since the normal sprite may be taken from it.
    if (!target_) target_ = GetComponent<Sprite>();
    // The normal sprite is the one the target was authored with.
    if (normalSprite_.empty() && target_) normalSprite_ = target_->SpriteName();
    ShowState();
}

void Button::SetIsEnabled(bool enabled) {
    isEnabled_ = enabled;
    // Goes through the virtual SetState, so derived buttons also see the change.
    SetState(enabled ? State::Normal : State::Disabled);
}

void Button::SetState(State state) {
    state_ = state;
    ShowState();
}

const std::string& Button::SpriteOf(State state) const {
    switch (state) {
        case State::Normal: return normalSprite_;
        case State::Hover: return hoverSprite_;
        case State::Pressed: return pressedSprite_;
        case State::Disabled: return disabledSprite_;
    }
    return normalSprite_;
}

void Button::ShowState() {
    Sprite* target = target_.Get();
    if (!target) return;
    // A state without a sprite of its own shows the normal one.
    const std::string& name = SpriteOf(state_);
    // Because of this fallback, a new normal sprite can also change the look of another state.
    target->SetSpriteName(name.empty() ? normalSprite_ : name);
}

void Button::SetNormalSprite(std::string_view name) {
    normalSprite_.assign(name);
    ShowState();
}
void Button::SetHoverSprite(std::string_view name) {
    hoverSprite_.assign(name);
    ShowState();
}
void Button::SetPressedSprite(std::string_view name) {
    pressedSprite_.assign(name);
    ShowState();
}
void Button::SetDisabledSprite(std::string_view name) {
    disabledSprite_.assign(name);
    ShowState();
}

void Button::OnPointerPress(bool pressed) {
    if (!isEnabled_) return;
    // Release goes to Normal even if the pointer is still over the button; the next hover event
    // can bring Hover back.
    SetState(pressed ? State::Pressed : State::Normal);
}

void Button::OnPointerHover(bool over) {
    // A held button keeps its pressed look while the pointer moves off or on.
    if (!isEnabled_ || state_ == State::Pressed) return;
    SetState(over ? State::Hover : State::Normal);
}

}  // namespace tarnvale::ui
