#pragma once

#include <string>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace tarnvale {

class GamePerson;

// The level's floating texts over units. For now it only announces each
// text; the pooled title bars and the units' info bars come with the HUD.
class GamePersonInfoPanelControl final : public SingletonComponent<GamePersonInfoPanelControl> {
public:
    // Every text shown, with the unit it floats over and its colour.
    static inline engine::StaticEvent<void(GamePerson*, const std::string&, const engine::Color&)> OnShowInfo;

    static void ShowInfo(GamePerson* person, const std::string& text, const engine::Color& colour);

protected:
    void OnDestroy() override { OnShowInfo.Clear(); }
};

}  // namespace tarnvale
