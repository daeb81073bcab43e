/*
 * Writes the text for a key onto the label of the same object, at start and again whenever the
 * language changes. The text comes from the localization table or from a callback the owner
 * registers, depending on the mode, and both paths end in the same step that finds the label and
 * sets it.
 */
#include "profile/UILabelLocalization.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "profile/LocalizationExtentions.h"
#include "profile/LocalizationManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UILabelLocalization::Settings, key, mode)
TARNVALE_REGISTER_COMPONENT(UILabelLocalization);

ui::Label* UILabelLocalization::Target() {
    // Searched again while the reference is empty, so a label added later is still found.
    if (!target_) target_ = GetGameObject().GetComponent<ui::Label>();
    return target_.Get();
}

void UILabelLocalization::OnStart() {
    // For the label's life; OnStart runs once per life, a pooled reuse included.
    Listen(LocalizationManager::OnLocalChanged, [this] { UpdateLocalization(); });
    // In Manual mode nothing is shown at start; the label keeps its text until an update finds a
    // callback that answers.
    if (mode_ != UpdateMode::Auto) return;
    if (std::optional<std::string> remote = RemoteText()) {
        Show(*remote);
    } else {
        Show(LocalizationExtentions::Localized(key_));
    }
}

void UILabelLocalization::UpdateLocalization() {
    if (mode_ == UpdateMode::Auto) {
        Show(LocalizationExtentions::Localized(key_));
        return;
    }
    if (std::optional<std::string> remote = RemoteText()) Show(*remote);
}

std::optional<std::string> UILabelLocalization::RemoteText() { return onNeedUpdateLocalization_.Raise(key_); }

void UILabelLocalization::Show(const std::string& text) {
    ui::Label* label = Target();
    if (label == nullptr) {
        Console::Error("UILabelLocalization", "UpdateLocalization()", "No label on", GetGameObject().Name());
        return;
    }
    label->SetText(text);
}

}  // namespace tarnvale
