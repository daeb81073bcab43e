/*
 * Forwards taps from the toolkit's button to OnClickEvent while the switch is on. Configure only
 * stores the fields; the lock and label objects change visibility in SwitchState.
 */
#include "profile/DifficultButton.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DifficultButton::Settings, lockObj, labelObj, difficult, isOn)
TARNVALE_REGISTER_COMPONENT(DifficultButton);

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

// Lock and label get opposite visibility. Either reference may be empty and is then skipped, while
// the new state still decides whether taps are passed on.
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
