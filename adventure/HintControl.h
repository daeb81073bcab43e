#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "presentation/TweensPlayer.h"

namespace tarnvale {

// One arrow of the hint bubble: the side it sits on, its drawing and its tip.
struct ArrowData {
    enum class ArrowType : std::int32_t {
        Top = 0,
        Bottom = 1,
        Left = 2,
        Right = 3,
        TopLeft = 4,
        TopRight = 5,
        BottomLeft = 6,
        BottomRight = 7,
    };

    ArrowType type = ArrowType::Top;
    engine::Ref<ui::Widget> arrow;
    engine::Ref<engine::Transform> point;

    ArrowType Type() const { return type; }
    engine::Transform* Point() const { return point.Get(); }
    void ShowArrow() const;
    void HideArrow() const;
};

// The menu's one hint bubble: a text with an arrow pointing at the control
// the player holds a finger on. Without a bubble in the scene, showing and
// hiding do nothing.
class HintControl final : public engine::Component {
public:
    static constexpr float kShowDelay = 0.5f;

    struct Settings {
        engine::Ref<engine::Transform> root;
        engine::Ref<TweensPlayer> showTween;
        std::vector<ArrowData> arrows;
        engine::Ref<ui::Label> message;
        engine::Ref<ui::EventListener> closeListener;
        std::vector<engine::Ref<ui::Widget>> anchoredContent;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static void ShowHint(const std::string& message, ArrowData::ArrowType arrowType, const engine::Transform* point,
                         float delay);
    static void HideHint();
    // A bubble exists and its panel shows.
    static bool IsVisible();
    // The bubble of the scene, or nullptr once it is gone.
    static HintControl* Instance() { return instance_->Get(); }
    void Relese();
    void Hide();

protected:
    void OnCreate() override;

private:
    void Show(const std::string& message, ArrowData::ArrowType arrowType, const engine::Transform* point, float delay);

    Settings settings_;
    engine::Ref<ui::Panel> panel_;
    static inline engine::Static<engine::Ref<HintControl>> instance_{};
};

}  // namespace tarnvale
