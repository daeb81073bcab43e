#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/TextEntry.h"

namespace tarnvale {

// The name entry's button handler: with a name typed, the menu goes on to
// the hero choice. The name itself is not kept.
class LoginUserManageer final : public engine::Component {
public:
    struct Settings {
        engine::Ref<ui::TextEntry> inputField;
    };
    void Configure(const Settings& settings) { inputField_ = settings.inputField; }

    // Bound to a control in the scene.
    void InitUser();

private:
    engine::Ref<ui::TextEntry> inputField_;
};

}  // namespace tarnvale
