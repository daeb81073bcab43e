#pragma once

#include "foundation/tools/ActionExtension.h"
#include "foundation/ui/PanelControl.h"
#include "platform/engine/Event.h"

namespace tarnvale {

// The in-level talent tree, opened from the hero portrait. For now only its
// showing and its close request; the tree itself comes with the hero screens.
class TalentTreePanelControl final : public PanelControl {
public:
    // The player asked to close the tree; the level's root hides it.
    engine::Event<void()> OnHidePanel;
    // An ability was upgraded in the tree.
    static inline engine::StaticEvent<void()> OnAbilityUpgrade;

    // The close button.
    void Close() { ActionExtension::SafeInvoke(OnHidePanel); }

protected:
    void OnDestroy() override;
};

}  // namespace tarnvale
