#include "profile/DifficultButton.h"

#include "foundation/tools/ActionExtension.h"
#include "platform/ui/Button.h"

namespace tarnvale {

void DifficultButton::Configure(const Settings& settings) {
    lockObj_ = settings.lockObj;
    labelObj_ = settings.labelObj;
    difficult_ = settings.difficult;
    isOn_ = settings.isOn;
}

void DifficultButton::OnCreate() {
    // The toolkit's button on the same object delivers the taps.
    if (auto* button = GetComponent<ui::Button>()) Listen(button->OnClick(), [this] { OnButtonClick(); });
}

void DifficultButton::SwitchState(bool state) {
    isOn_ = state;
    if (auto* lock = lockObj_.Get()) lock->SetActive(!state);
    if (auto* label = labelObj_.Get()) label->SetActive(isOn_);
}

void DifficultButton::OnButtonClick() {
    if (!isOn_) return;
    ActionExtension::SafeInvoke(OnClickEvent, *this);
}

}  // namespace tarnvale
