#include "online/CooperativeSettingsContainer.h"

namespace tarnvale {

void CooperativeSettingsContainer::Init(const InProtoRunCooperativeGame& data) {
    opponents_ = data.opponentsInfo;
    allies_ = data.alliesInfo;
    isGameServer_ = data.isGameServer;
}

}  // namespace tarnvale
