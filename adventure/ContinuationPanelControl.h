#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class TweensPlayer;

namespace ui {
class EventListener;
class Label;
class Panel;
}  // namespace ui

// A message bubble that opens at its button; the last one made answers the
// static calls, and a destroyed one is as good as none.
class ContinuationPanelControl final : public engine::Component {
public:
    struct Settings {
        engine::Ref<engine::GameObject> root;
        engine::Ref<TweensPlayer> showTween;
        engine::Ref<ui::Label> message;
        engine::Ref<ui::EventListener> closeListener;
        engine::Ref<engine::Transform> messageTransform;
        std::string messageTextKey;
        engine::Ref<ui::EventListener> button;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // Opens the bubble at the point's position.
    static void Show(engine::Transform& point);
    static void HideHint();
    static bool IsVisible();
    // Closes the bubble at once.
    static void Relese();
    static ContinuationPanelControl* Instance() { return instance_.Get().Get(); }

    void Hide();
    std::string MessageKey() const;

protected:
    void OnCreate() override;

private:
    ui::Panel* Panel();

    Settings settings_;
    engine::Ref<ui::Panel> panel_;
    static inline engine::Static<engine::Ref<ContinuationPanelControl>> instance_{};
};

TARNVALE_UI_DECLARE_SETTINGS(ContinuationPanelControl::Settings);

}  // namespace tarnvale
