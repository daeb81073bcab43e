/*
 * Rebuilds a grid of altar health bars from a template whenever AltarManager announces an altar.
 * UpdatePanel destroys the old bars, binds a new one to each live altar and hides the grid. The
 * next OnLateUpdate shows the grid again and asks it to lay itself out, with refreshPanel_
 * carrying the request between the two.
 */
#include "levels/DisplayedAltarsHUDsControllPanel.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "levels/AltarHero.h"
#include "levels/AltarManager.h"
#include "levels/DisplayedAltarsHUDs.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Grid.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(DisplayedAltarsHUDsControllPanel::Settings, grid, itemTemplate)
TARNVALE_REGISTER_COMPONENT(DisplayedAltarsHUDsControllPanel);

void DisplayedAltarsHUDsControllPanel::OnCreate() {
    // Builds nothing yet; the first announcement makes bars for all live altars in the registry,
    // earlier ones included.
    Listen(AltarManager::OnAltarAdded, [this] { Altar_OnUpdate(); });
}

void DisplayedAltarsHUDsControllPanel::Altar_OnUpdate() {
    if (!settings_.grid) return;
    if (AltarManager* altars = AltarManager::Instance()) UpdatePanel(altars->AltarsOnLevel());
}

void DisplayedAltarsHUDsControllPanel::UpdatePanel(std::span<const engine::Ref<AltarHero>> altars) {
    for (const engine::Ref<DisplayedAltarsHUDs>& item : items_) {
        // Bars destroyed elsewhere resolve to null and are skipped.
        if (DisplayedAltarsHUDs* bar = item.Get()) engine::Destroy(&bar->GetGameObject());
    }
    items_.clear();
    ui::Grid* grid = settings_.grid.Get();
    const std::shared_ptr<const engine::Template> templ = settings_.itemTemplate.Load();
    if (templ == nullptr) {
        Console::Error("DisplayedAltarsHUDsControllPanel", "UpdatePanel()", GetGameObject().Name(),
                       "has no bar template", settings_.itemTemplate.path);
        return;
    }
    for (const engine::Ref<AltarHero>& entry : altars) {
        AltarHero* altar = entry.Get();
        // The registry's references can outlive their altars, and Init needs a live one.
        if (altar == nullptr) continue;
        engine::GameObject& copy = engine::Instantiate(*templ);
        auto* bar = copy.GetComponent<DisplayedAltarsHUDs>();
        if (bar == nullptr) {
            Console::Error("DisplayedAltarsHUDsControllPanel", "UpdatePanel()", settings_.itemTemplate.path,
                           "has no altar bar");
            // The copy is not in items_ yet, so the next rebuild would not remove it. Stopping
            // here is enough, as the same template would fail for the other altars too.
            engine::Destroy(&copy);
            return;
        }
        bar->Init(*altar);
        copy.SetActive(true);
        items_.emplace_back(bar);
        if (grid != nullptr) {
            copy.GetTransform().SetParent(&grid->GetTransform());
            // Follows SetParent because local values are relative to the parent.
            bar->ResetLocal();
        }
    }
    if (grid != nullptr) {
        grid->GetGameObject().SetActive(false);
        // Several rebuilds before the next late update set the same flag, so they share one
        // layout.
        refreshPanel_ = true;
    }
}

void DisplayedAltarsHUDsControllPanel::OnLateUpdate() {
    if (!refreshPanel_) return;
    refreshPanel_ = false;
    if (ui::Grid* grid = settings_.grid.Get()) {
        // Undoes the hiding in UpdatePanel; without it the bars would stay invisible.
        grid->GetGameObject().SetActive(true);
        grid->SetRepositionNow();
    }
}

}  // namespace tarnvale
