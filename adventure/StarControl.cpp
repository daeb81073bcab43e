/*
 * Fills one star line from a description and two independent flags: whether this star is won, and
 * whether the title shows a star icon. Widgets that are not set are skipped.
 */
#include "adventure/StarControl.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/TextFormat.h"
#include "foundation/ui/ColorToggle.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(StarControl, titleIcon, icon, label, title, doneFormat)

void StarControl::Init(const std::string& description, bool isGetted, bool showStar) const {
    if (ui::Label* text = title.Get()) {
        text->SetText(isGetted ? TextFormat::Format(doneFormat, {description}) : description);
    }
    // The toggles get opposite values: a won star gives the icon false and the label true.
    if (ColorToggle* toggle = icon.Get()) toggle->SetIsToggle(!isGetted);
    if (ColorToggle* toggle = label.Get()) toggle->SetIsToggle(isGetted);
    if (engine::GameObject* star = titleIcon.Get()) star->SetActive(showStar);
}

}  // namespace tarnvale
