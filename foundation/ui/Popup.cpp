/*
 * Runs a drop-down list over a set of strings. Init settles the current value and builds one entry
 * fewer than there are values; Show hands the remaining values to the entries and tweens them out,
 * and Hide tweens them back. A click on an entry sets the value and folds the list, and losing the
 * selection folds it after a short delay.
 */
#include "foundation/ui/Popup.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/ui/TemplateCopy.h"
#include "foundation/ui/TextLocalization.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/HeightTween.h"
#include "platform/ui/PositionTween.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(Popup::Settings, itemTemplate, popupBackground, activePopupHeader, passivePopupHeader,
                     currentValueLbl)
TARNVALE_REGISTER_COMPONENT(Popup);

void Popup::Configure(const Settings& settings) {
    itemTemplate_ = settings.itemTemplate;
    popupBackground_ = settings.popupBackground;
    activePopupHeader_ = settings.activePopupHeader;
    passivePopupHeader_ = settings.passivePopupHeader;
    currentValueLbl_ = settings.currentValueLbl;
}

// Entries whose Ref is empty are left out, so the result can be shorter than items_ and its
// indexes need not match.
std::vector<PopupItem*> Popup::Items() const {
    std::vector<PopupItem*> out;
    for (const auto& ref : items_) {
        if (PopupItem* item = ref.Get()) out.push_back(item);
    }
    return out;
}

void Popup::SetCurrentValue(std::string value) {
    currentValue_ = std::move(value);
    // Only the header shows the localised text; currentValue_ and the event carry the raw string,
    // which UpdateItemsValues compares against.
    if (ui::Label* label = currentValueLbl_.Get()) label->SetText(TextLocalization::Localized(currentValue_));
    ActionExtension::SafeInvoke(selectValue_, currentValue_);
}

void Popup::Init(std::vector<std::string> variables, std::string_view defaultValue) {
    std::string chosen(defaultValue);
    // A default that is not in the list falls back to the first value: {a, b} with default c
    // starts at a. An empty list gives an empty string.
    if (std::find(variables.begin(), variables.end(), chosen) == variables.end()) {
        chosen = variables.empty() ? std::string() : variables.front();
    }
    variables_ = std::move(variables);
    // Raises SelectValue before CreateItems runs, so listeners must not expect this list's entries
    // to exist yet.
    SetCurrentValue(std::move(chosen));
    CreateItems();
}

void Popup::CreateItems() {
    maxHeight_ = 0;
    const auto templ = itemTemplate_.Load();
    ui::Sprite* background = popupBackground_.Get();
    if (!templ || !background) {
        Console::Error("Popup", "CreateItems()", "no entry template or background", GetGameObject().Name());
        return;
    }
    // The cast comes before the subtraction so that an empty list gives -1 and skips the loop,
    // where an unsigned size would wrap around.
    const int count = static_cast<int>(variables_.size()) - 1;  // the current value is never listed
    for (int i = 0; i < count; ++i) {
        engine::GameObject& copy = TemplateCopy::Under(*templ, background->GetTransform());
        PopupItem* item = copy.GetComponent<PopupItem>();
        if (!item) {
            Console::Error("Popup", "CreateItems()", "the entry template has no PopupItem");
            engine::Destroy(&copy);
            return;
        }
        copy.GetTransform().SetLocalPosition({0, 0, 0});
        const int h = item->Height();
        // Entries are placed by their centres, downwards: with a height of 30 they unfold to -15,
        // -45 and -75, and maxHeight_ ends at 90.
        item->SetActivePosition({0, static_cast<float>(-(i * h + h / 2)), 0});
        Listen(item->ClickItem(), [this](PopupItem& clicked) { ClickItem(clicked); });
        maxHeight_ += h;
        items_.emplace_back(item);
    }
    background->SetAlpha(0);
}

// Fills the entries in list order, skipping the current value: {a, b, c} with b current gives a
// and c. The size check covers a list whose entries could not all be built.
void Popup::UpdateItemsValues() {
    std::size_t next = 0;
    const std::vector<PopupItem*> items = Items();
    for (const std::string& value : variables_) {
        if (value == currentValue_) continue;
        if (next >= items.size()) break;
        items[next++]->Init(value);
    }
}

void Popup::Show() {
    isOpen_ = true;
    ui::Sprite* background = popupBackground_.Get();
    if (background) ui::HeightTween::Start(background->GetGameObject(), kUnfoldSeconds, maxHeight_);
    // Values are assigned on opening, so a choice made since the last time is already left out of
    // the list.
    UpdateItemsValues();
    for (PopupItem* item : Items()) {
        ui::PositionTween::Start(item->GetGameObject(), kUnfoldSeconds, item->ActivePosition());
    }
    if (background) ui::AlphaTween::Start(background->GetGameObject(), kUnfoldSeconds, 1);
    if (auto* active = activePopupHeader_.Get()) active->SetActive(true);
    if (auto* passive = passivePopupHeader_.Get()) passive->SetActive(false);
    ActionExtension::SafeInvoke(showedPopup_);
}

// There is no check for being open, so HidedPopup is raised even when the list was already folded.
void Popup::Hide() {
    isOpen_ = false;
    ui::Sprite* background = popupBackground_.Get();
    if (background) ui::HeightTween::Start(background->GetGameObject(), kUnfoldSeconds, 0);
    for (PopupItem* item : Items()) ui::PositionTween::Start(item->GetGameObject(), kUnfoldSeconds, {0, 0, 0});
    if (background) ui::AlphaTween::Start(background->GetGameObject(), kUnfoldSeconds, 0);
    if (auto* active = activePopupHeader_.Get()) active->SetActive(false);
    if (auto* passive = passivePopupHeader_.Get()) passive->SetActive(true);
    ActionExtension::SafeInvoke(hidedPopup_);
}

void Popup::ClickItem(PopupItem& item) {
    // The value is set first, so SelectValue listeners run before HidedPopup ones.
    SetCurrentValue(item.Value());
    Hide();
}

void Popup::OnPointerClick() {
    if (isOpen_) {
        Hide();
    } else {
        Show();
    }
}

void Popup::OnPointerSelect(bool selected) {
    // The list stays open for 0.1 s after losing the selection, during which a click on an entry
    // can still reach ClickItem.
    if (!selected && IsActiveAndEnabled()) StartRoutine(HideAfterDeselect(0.1f));
}

engine::Routine Popup::HideAfterDeselect(float seconds) {
    co_await engine::WaitSeconds{seconds};
    Hide();
}

}  // namespace tarnvale
