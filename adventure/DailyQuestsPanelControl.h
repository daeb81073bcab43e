#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace tarnvale {

// A plain panel with a row of day markers and a close button; it shows
// itself when the scene starts.
class DailyQuestsPanelControl final : public engine::Component {
public:
    struct Settings {
        engine::Ref<engine::GameObject> panel;
        std::vector<engine::Ref<ui::Sprite>> days;
        std::string normalSpriteName;
        std::string selectSpriteName;
        engine::Ref<ui::Widget> description;
        engine::Ref<ui::Widget> awards;
        engine::Ref<ui::Widget> progress;
        engine::Ref<ui::Widget> progressPercent;
        engine::Ref<ui::Button> closeButton;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void ShowPanel();
    void Init();
    void HidePanel();

protected:
    void OnCreate() override;
    void OnStart() override { ShowPanel(); }

private:
    Settings settings_;
};

}  // namespace tarnvale
