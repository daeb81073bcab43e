#include "levels/GamePersonInfoPanelControl.h"

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(GamePersonInfoPanelControl);

void GamePersonInfoPanelControl::ShowInfo(GamePerson* person, const std::string& text, const engine::Color& colour) {
    ActionExtension::SafeInvoke(OnShowInfo, person, text, colour);
}

void GamePersonInfoPanelControl::AssignInfoBar(GamePerson& owner) { barOwners_.emplace_back(&owner); }

std::vector<GamePerson*> GamePersonInfoPanelControl::BarOwners() const {
    std::vector<GamePerson*> living;
    for (const engine::Ref<GamePerson>& owner : barOwners_) {
        if (GamePerson* person = owner.Get()) living.push_back(person);
    }
    return living;
}

}  // namespace tarnvale
