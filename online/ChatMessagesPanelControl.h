#pragma once

#include "foundation/ui/PanelControl.h"

namespace tarnvale {

// The quick-chat panel of the online levels. For now a plain panel the
// level's root shows and hides; its messages come with the online modes.
class ChatMessagesPanelControl final : public PanelControl {};

}  // namespace tarnvale
