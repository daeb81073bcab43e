#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale::ui {

class Sprite;

// A tappable widget: a list of click delegates (add with Subscribe or a
// component's Listen, remove by releasing the token, Clear for all) and four
// states, each with its sprite name for the target sprite (the sprite on the
// same object unless one is named). A disabled button ignores taps.
class Button : public engine::Component, public PointerHandler {
public:
    enum class State : std::int32_t { Normal, Hover, Pressed, Disabled };

    struct Settings {
        bool isEnabled = true;
        engine::Ref<Sprite> target;
        std::string normalSprite;
        std::string hoverSprite;
        std::string pressedSprite;
        std::string disabledSprite;
    };
    void Configure(const Settings& settings);

    // The click delegates, called in the order they were added.
    engine::Event<void()>& OnClick() { return onClick_; }

    bool IsEnabled() const { return isEnabled_; }
    // Disabling shows the disabled state; enabling the normal one.
    void SetIsEnabled(bool enabled);

    State GetState() const { return state_; }
    // Shows the state's sprite on the target (when the state has one).
    // Kinds of button that react to state changes override it and end with
    // this one.
    virtual void SetState(State state);

    // The button whose click delegates are running; nullptr between clicks.
    static Button* Current();

    const std::string& NormalSprite() const { return normalSprite_; }
    const std::string& HoverSprite() const { return hoverSprite_; }
    const std::string& PressedSprite() const { return pressedSprite_; }
    const std::string& DisabledSprite() const { return disabledSprite_; }
    // Setting the sprite of the state shown shows it at once.
    void SetNormalSprite(std::string_view name);
    void SetHoverSprite(std::string_view name);
    void SetPressedSprite(std::string_view name);
    void SetDisabledSprite(std::string_view name);
    Sprite* Target() const { return target_.Get(); }

    // A tap delivered by the UI camera (or a test): calls the click
    // delegates while the button and its object take taps.
    void Click();

    void OnPointerPress(bool pressed) override;
    void OnPointerClick() override { Click(); }
    void OnPointerHover(bool over) override;

protected:
    void OnCreate() override;

private:
    const std::string& SpriteOf(State state) const;
    void ShowState();

    engine::Event<void()> onClick_;
    engine::Ref<Sprite> target_;
    std::string normalSprite_;
    std::string hoverSprite_;
    std::string pressedSprite_;
    std::string disabledSprite_;
    State state_ = State::Normal;
    bool isEnabled_ = true;
};

TARNVALE_UI_DECLARE_SETTINGS(Button::Settings);

}  // namespace tarnvale::ui
