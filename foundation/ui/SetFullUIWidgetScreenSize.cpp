#include "foundation/ui/SetFullUIWidgetScreenSize.h"

#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(SetFullUIWidgetScreenSize);

void SetFullUIWidgetScreenSize::OnStart() {
    ui::Widget* widget = GetComponent<ui::Widget>();
    if (!widget) return;
    // Only textures keep a shape; free it so both sides take the screen's.
    if (auto* texture = dynamic_cast<ui::TextureWidget*>(widget)) {
        texture->SetKeepAspect(ui::TextureWidget::AspectRule::Free);
    }
    widget->SetWidth(engine::Application::ScreenWidth());
    widget->SetHeight(engine::Application::ScreenHeight());
}

}  // namespace tarnvale
