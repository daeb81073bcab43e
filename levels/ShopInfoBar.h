#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "levels/InfoBarArea.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

namespace ui {
class Button;
class Sprite;
}  // namespace ui
class Building;
class CameraManager;

// The button over a shop building: it fades in while the hero stands by the
// building, follows it meanwhile, and a tap on it opens the building's shop.
class ShopInfoBar final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<ui::Button> bodyBtn;
        engine::Ref<ui::Sprite> iconSprt;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static constexpr float kFade = 0.1f;

    // Raised as a fade in or out starts.
    engine::Event<void()> OnShow;
    engine::Event<void()> OnHide;

    void Init(Building& building);
    void Show(Building& building);
    void Hide();
    void ClickButton();
    void UpdatePosition(const engine::Vector3& ownerPosition);

    Building* Owner() const { return owner_.Get(); }
    ui::Button* BodyBtn() const { return settings_.bodyBtn.Get(); }
    const InfoBarArea& Area() const { return area_; }
    float Alpha() const;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    Settings settings_;
    InfoBarArea area_;
    engine::Ref<Building> owner_;
    engine::Ref<CameraManager> cameras_;
};

void to_json(nlohmann::json& j, const ShopInfoBar::Settings& settings);
void from_json(const nlohmann::json& j, ShopInfoBar::Settings& settings);

}  // namespace tarnvale
