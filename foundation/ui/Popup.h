/*
 * Declares a drop-down component whose state is a list of strings, the current one and an open
 * flag. Callers fill it through Init and learn of a choice from SelectValue, while pointer input
 * drives Show and Hide.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "foundation/ui/PopupItem.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TemplateRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/SettingsJson.h"
#include "platform/ui/Sprite.h"

namespace tarnvale {

// The game's drop-down list: a header showing the current value and, when
// the header is clicked, the other values unfolding below it.
class Popup final : public CachedComponent, public ui::PointerHandler {
public:
    // Without itemTemplate or popupBackground no entries are built and an error is logged; the two
    // headers and the label may be left empty and are then skipped.
    struct Settings {
        engine::TemplateRef itemTemplate;
        engine::Ref<ui::Sprite> popupBackground;
        engine::Ref<engine::GameObject> activePopupHeader;
        engine::Ref<engine::GameObject> passivePopupHeader;
        engine::Ref<ui::Label> currentValueLbl;
    };
    void Configure(const Settings& settings);

    // Shared by the height, position and alpha tweens, so that the background and the entries move
    // together.
    static constexpr float kUnfoldSeconds = 0.1f;

    // Passes the raw value, not its localised text.
    engine::Event<void(const std::string&)>& SelectValue() { return selectValue_; }
    engine::Event<void()>& ShowedPopup() { return showedPopup_; }
    engine::Event<void()>& HidedPopup() { return hidedPopup_; }

    const std::string& CurrentValue() const { return currentValue_; }
    // Shows the value's text on the header and raises SelectValue, also
    // when unchanged.
    void SetCurrentValue(std::string value);

    void Init(std::vector<std::string> variables, std::string_view defaultValue);
    void Show();
    void Hide();
    void ClickItem(PopupItem& item);

    bool IsOpen() const { return isOpen_; }
    // The sum of the entry heights, which is the unfolded height of the background: four values
    // with entries 30 high give 90.
    int MaxHeight() const { return maxHeight_; }
    std::vector<PopupItem*> Items() const;

    void OnPointerClick() override;
    void OnPointerSelect(bool selected) override;

protected:
    // Folding here keeps the popup from being enabled again while still marked as open.
    void OnDisable() override { Hide(); }

private:
    void CreateItems();
    void UpdateItemsValues();
    engine::Routine HideAfterDeselect(float seconds);

    engine::Event<void(const std::string&)> selectValue_;
    engine::Event<void()> showedPopup_;
    engine::Event<void()> hidedPopup_;
    engine::TemplateRef itemTemplate_;
    engine::Ref<ui::Sprite> popupBackground_;
    engine::Ref<engine::GameObject> activePopupHeader_;
    engine::Ref<engine::GameObject> passivePopupHeader_;
    engine::Ref<ui::Label> currentValueLbl_;
    // Holds the full list including the current value, so items_ is normally one shorter.
    std::vector<std::string> variables_;
    std::vector<engine::Ref<PopupItem>> items_;
    std::string currentValue_;
    bool isOpen_ = false;
    int maxHeight_ = 0;
};

TARNVALE_UI_DECLARE_SETTINGS(Popup::Settings);

}  // namespace tarnvale
