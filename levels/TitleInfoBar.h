#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "levels/InfoBarArea.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

namespace ui {
class Label;
}
class CameraManager;
class GamePerson;
class PositionTweening;
class TweensPlayer;

// A floating title: a coloured text that starts over a unit's head, rises
// a share of the screen's height as its tween player plays, and goes back
// to the registry when the player is done. It does not follow the unit.
class TitleInfoBar final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<ui::Label> title;
        // Of the UI's height.
        float screenHeightPercentDistance = 0.1f;
        // UI units above the head.
        float offsetY = 0;
        // Must hold a tween of the position's y alone.
        engine::Ref<TweensPlayer> tweens;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void(TitleInfoBar&)> OnRelese;

    // Whether the tween player holds the rise (a position tween of y alone).
    [[nodiscard]] bool CanRise();
    void Init(GamePerson& owner, const std::string& text, const engine::Color& colour);
    void Show();
    void PlayDone(TweensPlayer& tweens);
    void Relese();
    bool IsShow() const;
    void UpdatePosition(const engine::Vector3& ownerPosition);

    ui::Label* Title() const { return settings_.title.Get(); }
    TweensPlayer* Tweens() const { return settings_.tweens.Get(); }
    const InfoBarArea& Area() const { return area_; }

protected:
    void OnCreate() override;
    void OnDestroy() override { Relese(); }

private:
    PositionTweening* Rise();

    Settings settings_;
    InfoBarArea area_;
    engine::Ref<CameraManager> cameras_;
    engine::ListenHandle finished_;
};

void to_json(nlohmann::json& j, const TitleInfoBar::Settings& settings);
void from_json(const nlohmann::json& j, TitleInfoBar::Settings& settings);

}  // namespace tarnvale
