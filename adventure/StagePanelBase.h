#pragma once

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

namespace ui {
class Button;
class EventListener;
class Label;
class Sprite;
}  // namespace ui

// What the normal and the bonus stage panels share: the battle and back
// buttons, the title and the preview.
class StagePanelBase : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<ui::Button> battleBtn;
        engine::Ref<ui::EventListener> backBtn;
        engine::Ref<ui::Label> stageTitleLbl;
        engine::Ref<ui::Sprite> mapSprt;
    };
    void Configure(const Settings& settings);

    void Init() override;
    void StartGame();
    void Back();

protected:
    ui::Label* TitleLabel() const;
    ui::Sprite* PreviewSprite() const;

private:
    Settings base_;
};

TARNVALE_UI_DECLARE_SETTINGS(StagePanelBase::Settings);

}  // namespace tarnvale
