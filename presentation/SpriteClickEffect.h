#pragma once

#include <string>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

namespace tarnvale {

// Swaps a sprite's image while its button is held down.
class SpriteClickEffect final : public CachedComponent {
public:
    struct Settings {
        std::string clickSpriteName;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // The button of the object or of its nearest ancestor, looked up once.
    ui::Button* CachedBtn();
    ui::Sprite* CachedSprt();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Settings settings_;
    std::string normalSpriteName_;
    engine::Ref<ui::Button> cachedBtn_;
    engine::Ref<ui::Sprite> cachedSprt_;
    ui::Button::State lastState_ = ui::Button::State::Normal;
};

}  // namespace tarnvale
