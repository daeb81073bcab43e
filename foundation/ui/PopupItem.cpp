/*
 * Fills one list entry with a value and, on every update, matches its selector object to the state
 * of the button found on it or above it.
 */
#include "foundation/ui/PopupItem.h"

#include <nlohmann/json.hpp>

#include "foundation/ui/TextLocalization.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(PopupItem::Settings, label, height, selector)
TARNVALE_REGISTER_COMPONENT(PopupItem);

void PopupItem::Configure(const Settings& settings) {
    label_ = settings.label;
    height_ = settings.height;
    selector_ = settings.selector;
}

ui::Button* PopupItem::CachedBtn() {
    if (!cachedBtn_) cachedBtn_ = GetGameObject().GetComponentInParent<ui::Button>();
    return cachedBtn_.Get();
}

void PopupItem::Init(std::string_view str) {
    // The raw value is kept beside the localised label because Popup reads it back through Value
    // on a click.
    value_.assign(str);
    if (ui::Label* label = label_.Get()) label->SetText(TextLocalization::Localized(value_));
}

void PopupItem::OnUpdate() {
    engine::GameObject* selector = selector_.Get();
    if (!selector) return;
    const ui::Button* button = CachedBtn();
    // Without a button the entry counts as unlit, so the selector is switched off.
    const bool lit =
        button && (button->GetState() == ui::Button::State::Pressed || button->GetState() == ui::Button::State::Hover);
    if (selector->ActiveSelf() != lit) selector->SetActive(lit);
}

}  // namespace tarnvale
