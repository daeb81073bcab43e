#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

// One entry of an unfolded drop-down list: shows its value's localised
// text, highlights while pressed or hovered, and reports a click.
class PopupItem final : public CachedComponent, public ui::PointerHandler {
public:
    struct Settings {
        engine::Ref<ui::Label> label;
        int height = 0;
        engine::Ref<engine::GameObject> selector;
    };
    void Configure(const Settings& settings);

    engine::Event<void(PopupItem&)>& ClickItem() { return clickItem_; }

    int Height() const { return height_; }
    const std::string& Value() const { return value_; }
    engine::Vector3 ActivePosition() const { return activePosition_; }
    void SetActivePosition(const engine::Vector3& position) { activePosition_ = position; }
    // The button on the entry or its nearest parent that has one.
    ui::Button* CachedBtn();

    void Init(std::string_view str);
    void OnPointerClick() override { clickItem_.Raise(*this); }

protected:
    void OnUpdate() override;

private:
    engine::Event<void(PopupItem&)> clickItem_;
    engine::Ref<ui::Label> label_;
    engine::Ref<engine::GameObject> selector_;
    engine::Ref<ui::Button> cachedBtn_;
    engine::Vector3 activePosition_{0, 0, 0};
    std::string value_;
    int height_ = 0;
};

TARNVALE_UI_DECLARE_SETTINGS(PopupItem::Settings);

}  // namespace tarnvale
