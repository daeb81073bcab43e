#include "social/LeaderboardPanelControl.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(LeaderboardPanelControl);

void LeaderboardPanelControl::Show(LeaderboardType leaderboardType) {
    currentType_ = leaderboardType;
    PanelControl::Show();
}

}  // namespace tarnvale
