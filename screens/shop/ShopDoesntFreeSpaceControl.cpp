/*
 * Shows a notice by playing a tween forward and hides it by playing the same tween in reverse. A
 * click on its button hides it and then passes the click on through OnClick. Whether it is visible
 * is read from the alpha of a parent panel, not from a stored flag.
 */
#include "screens/shop/ShopDoesntFreeSpaceControl.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/TweensPlayer.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(ShopDoesntFreeSpaceControl::Settings, viewTween, forOneTitle, forAllTitle, listener)
TARNVALE_REGISTER_COMPONENT(ShopDoesntFreeSpaceControl);

void ShopDoesntFreeSpaceControl::Show(bool forOne) {
    if (ui::Button* button = settings_.listener.Get()) {
        // Binding happens on each Show, so the old listener is dropped first; repeated calls leave
        // one handler and a click runs it once.
        Drop(click_);
        button->OnClick().Clear();
        click_ = Listen(button->OnClick(), [this] { OnClickButton(); });
    }
    // Both labels stay in place and only their alpha is swapped, so one wording is visible at a
    // time.
    if (ui::Label* one = settings_.forOneTitle.Get()) one->SetAlpha(forOne ? 1.0f : 0.0f);
    if (ui::Label* all = settings_.forAllTitle.Get()) all->SetAlpha(forOne ? 0.0f : 1.0f);
    if (TweensPlayer* tween = settings_.viewTween.Get()) tween->PlayForward();
}

void ShopDoesntFreeSpaceControl::Hide() {
    if (TweensPlayer* tween = settings_.viewTween.Get()) tween->PlayReverse();
}

void ShopDoesntFreeSpaceControl::OnClickButton() {
    // The hiding tween is started before listeners run, so a listener that calls Show again has
    // the last word.
    Hide();
    (void)ActionExtension::SafeInvoke(OnClick);
}

ui::Panel* ShopDoesntFreeSpaceControl::Root() {
    // An empty result is not remembered as final: the search is repeated on the next call until a
    // panel is found.
    if (!root_) root_ = GetGameObject().GetComponentInParent<ui::Panel>();
    return root_.Get();
}

bool ShopDoesntFreeSpaceControl::IsShow() {
    const ui::Panel* root = Root();
    return root != nullptr && root->Alpha() > 0.0f;
}

}  // namespace tarnvale
