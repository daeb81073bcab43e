#pragma once

#include <string>
#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class Building;
class GamePerson;

// The level's floating texts and bars over units. For now it announces each
// text and keeps who was given a bar; the pooled bars themselves come with
// the HUD.
class GamePersonInfoPanelControl final : public SingletonComponent<GamePersonInfoPanelControl> {
public:
    // Every text shown, with the unit it floats over and its colour.
    static inline engine::StaticEvent<void(GamePerson*, const std::string&, const engine::Color&)> OnShowInfo;

    static void ShowInfo(GamePerson* person, const std::string& text, const engine::Color& colour);

    // A unit asks for its bar.
    void AssignInfoBar(GamePerson& owner);
    // A shop building asks for the button over it.
    void InitShopInfo(Building& building);

    // Who holds a bar, in the order they asked; destroyed ones left out.
    std::vector<GamePerson*> BarOwners() const;
    std::vector<Building*> ShopInfoBuildings() const;

protected:
    void OnDestroy() override { OnShowInfo.Clear(); }

private:
    std::vector<engine::Ref<GamePerson>> barOwners_;
    std::vector<engine::Ref<Building>> shopInfoBuildings_;
};

}  // namespace tarnvale
