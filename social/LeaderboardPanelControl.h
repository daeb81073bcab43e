#pragma once

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Event.h"
#include "social/LeaderboardType.h"

namespace tarnvale {

// The leaderboards. For now it only opens on a tab and reports its back
// button; the boards come with the social network.
class LeaderboardPanelControl final : public PanelControl {
public:
    engine::Event<void()> OnHidePanel;

    void Show() override { PanelControl::Show(); }
    void Show(LeaderboardType leaderboardType);
    LeaderboardType CurrentType() const { return currentType_; }

private:
    LeaderboardType currentType_ = LeaderboardType::League;
};

}  // namespace tarnvale
