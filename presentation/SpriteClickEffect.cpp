#include "presentation/SpriteClickEffect.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SpriteClickEffect::Settings, clickSpriteName)
TARNVALE_REGISTER_COMPONENT(SpriteClickEffect);

ui::Button* SpriteClickEffect::CachedBtn() {
    if (!cachedBtn_.IsSet()) cachedBtn_ = engine::Ref<ui::Button>(GetGameObject().GetComponentInParent<ui::Button>());
    return cachedBtn_.Get();
}

ui::Sprite* SpriteClickEffect::CachedSprt() {
    if (!cachedSprt_.IsSet()) cachedSprt_ = engine::Ref<ui::Sprite>(GetGameObject().GetComponent<ui::Sprite>());
    return cachedSprt_.Get();
}

void SpriteClickEffect::OnStart() {
    ui::Sprite* sprite = CachedSprt();
    if (sprite == nullptr || CachedBtn() == nullptr) {
        // Nothing to swap or nothing to follow: the effect stops working here.
        // Switched off rather than destroyed, so every type of scene data
        // still stands on a bare object.
        SetEnabled(false);
        return;
    }
    normalSpriteName_ = sprite->SpriteName();
}

void SpriteClickEffect::OnUpdate() {
    const ui::Button* button = CachedBtn();
    ui::Sprite* sprite = CachedSprt();
    if (button == nullptr || sprite == nullptr) return;
    const ui::Button::State state = button->GetState();
    if (state == lastState_) return;
    sprite->SetSpriteName(state == ui::Button::State::Pressed ? settings_.clickSpriteName : normalSpriteName_);
    lastState_ = state;
}

}  // namespace tarnvale
