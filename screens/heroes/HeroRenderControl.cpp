/*
 * Shows the selected hero's picture in one texture widget by looking up the matching entry and
 * reshaping the widget to the picture's ratio. On and Off switch visibility through alpha alone,
 * so the texture and shape survive an Off. The entries load lazily through GetRender and are
 * released in OnDestroy.
 */
#include "screens/heroes/HeroRenderControl.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/TextureWidget.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(HeroRenderControl::Settings, view, heroRenders)
TARNVALE_REGISTER_COMPONENT(HeroRenderControl);

void HeroRenderControl::On() {
    ui::TextureWidget* view = settings_.view.Get();
    if (view == nullptr) return;
    const HeroType selected = SelectHeroManager::SelectedHeroType();
    for (HeroRenderData& entry : settings_.heroRenders) {
        // The first entry of the selected type wins; the break below leaves later duplicates
        // unread.
        if (entry.Type() != selected) continue;
        // If the picture does not load, the old texture stays while the shape below still follows
        // this entry's size.
        if (const ui::TextureInfo* render = entry.GetRender()) view->SetTexture(render->path);
        // The view keeps its height and takes the picture's shape.
        const int height = view->Height();
        // Sizes are cut to whole numbers before the check, so 0.9 becomes 0 and counts as
        // unusable, which also keeps the division below away from zero.
        const int width = static_cast<int>(std::trunc(entry.Size().x));
        const int pictureHeight = static_cast<int>(std::trunc(entry.Size().y));
        if (width > 0 && pictureHeight > 0) {
            // The aspect rule is lifted while both dimensions change, then tied to the height
            // before the old height returns. A view 200 high given a 300 by 400 picture gets the
            // ratio 0.75 and ends 150 wide.
            view->SetKeepAspect(ui::TextureWidget::AspectRule::Free);
            view->SetDimensions(width, pictureHeight);
            view->SetAspectRatio(static_cast<float>(width) / static_cast<float>(pictureHeight));
            view->SetKeepAspect(ui::TextureWidget::AspectRule::BasedOnHeight);
            view->SetHeight(height);
        } else {
            Console::Error("HeroRenderControl", "On()", "the picture of", ToString(entry.Type()),
                           "has no usable size; the view keeps its shape");
        }
        break;
    }
    view->SetAlpha(1.0f);
}

void HeroRenderControl::Off() {
    if (ui::TextureWidget* view = settings_.view.Get()) view->SetAlpha(0.0f);
}

void HeroRenderControl::OnDestroy() {
    if (ui::TextureWidget* view = settings_.view.Get()) view->SetTexture("");
    for (HeroRenderData& entry : settings_.heroRenders) entry.Clear();
}

}  // namespace tarnvale
