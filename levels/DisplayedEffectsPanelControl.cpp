/*
 * Rebuilds the effect strip from scratch on each update: held rows go back to the object pool,
 * then each active effect gets a spawned row, parented to the grid. An update ends with the grid
 * switched off and a flag raised, and the next late update switches it on again. Membership is
 * tested by comparing effect addresses, so the effects held by rows are not read.
 */
#include "levels/DisplayedEffectsPanelControl.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "combat/EffectBase.h"
#include "combat/IDisplayedEffect.h"
#include "foundation/tools/Console.h"
#include "levels/DisplayedEffectsPanelItem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(DisplayedEffectsPanelControl::Settings, grid, itemTemplate, scrollController)
TARNVALE_REGISTER_COMPONENT(DisplayedEffectsPanelControl);

void DisplayedEffectsPanelControl::UpdatePanel(std::span<IDisplayedEffect* const> effects) {
    for (const engine::Ref<DisplayedEffectsPanelItem>& item : items_) {
        if (DisplayedEffectsPanelItem* row = item.Get()) (void)engine::ObjectPool::Despawn(&row->GetGameObject());
    }
    items_.clear();
    ui::Grid* grid = settings_.grid.Get();
    const std::shared_ptr<const engine::Template> templ = settings_.itemTemplate.Load();
    int shown = 0;
    for (IDisplayedEffect* effect : effects) {
        // Null entries and inactive effects get no row and do not count towards scrolling.
        if (effect == nullptr || !effect->EffectIsActive()) continue;
        // Counted before the template check, so a missing template is reported after the loop only
        // if there was something to show.
        ++shown;
        if (templ == nullptr) continue;
        engine::GameObject* copy = engine::ObjectPool::Spawn(templ);
        auto* row = copy == nullptr ? nullptr : copy->GetComponent<DisplayedEffectsPanelItem>();
        if (row == nullptr) {
            // A copy without a row component goes back to the pool instead of being left in the
            // scene.
            if (copy != nullptr) (void)engine::ObjectPool::Despawn(copy);
            // Both template messages share this flag, so whichever comes first silences the other
            // for this component.
            if (!templateLogged_) {
                templateLogged_ = true;
                Console::Error("DisplayedEffectsPanelControl", "UpdatePanel()", GetGameObject().Name(),
                               "has no row template with an effect row:", settings_.itemTemplate.path);
            }
            continue;
        }
        // The row is filled before its object is switched on.
        row->Init(*effect);
        copy->SetActive(true);
        items_.emplace_back(row);
        if (grid != nullptr) {
            copy->GetTransform().SetParent(&grid->GetTransform());
            row->ResetLocal();
            grid->Reposition();
        }
    }
    if (templ == nullptr && shown > 0 && !templateLogged_) {
        templateLogged_ = true;
        Console::Error("DisplayedEffectsPanelControl", "UpdatePanel()", GetGameObject().Name(), "has no row template",
                       settings_.itemTemplate.path);
    }
    if (ui::ScrollView* scroll = settings_.scrollController.Get()) {
        scroll->SetDragAmount(0, 0, false);
        // Four shown effects leave scrolling off; a fifth turns it on.
        scroll->SetEnabled(shown > kRowsWithoutScroll);
    }
    // The grid lays the new rows out once, when it comes back in the late pass.
    if (grid != nullptr) {
        grid->GetGameObject().SetActive(false);
        refreshPanel_ = true;
    }
}

bool DisplayedEffectsPanelControl::IsContaine(const EffectBase& effect) const {
    // Rows hold interface pointers, so the effect is cast to that type before addresses are
    // compared. An effect without the interface gives null and cannot have a row.
    const auto* displayed = dynamic_cast<const IDisplayedEffect*>(&effect);
    if (displayed == nullptr) return false;
    for (const engine::Ref<DisplayedEffectsPanelItem>& item : items_) {
        if (const DisplayedEffectsPanelItem* row = item.Get(); row != nullptr && row->Effect() == displayed)
            return true;
    }
    return false;
}

void DisplayedEffectsPanelControl::OnLateUpdate() {
    // However many updates came before, a single late pass switches the grid back on.
    if (!refreshPanel_) return;
    refreshPanel_ = false;
    if (ui::Grid* grid = settings_.grid.Get()) grid->GetGameObject().SetActive(true);
}

}  // namespace tarnvale
