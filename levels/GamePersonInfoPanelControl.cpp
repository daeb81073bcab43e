#include "levels/GamePersonInfoPanelControl.h"

#include "foundation/tools/ActionExtension.h"
#include "levels/Building.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(GamePersonInfoPanelControl);

namespace {
template <class T>
std::vector<T*> InfoPanelLiving(const std::vector<engine::Ref<T>>& refs) {
    std::vector<T*> living;
    for (const engine::Ref<T>& ref : refs) {
        if (T* target = ref.Get()) living.push_back(target);
    }
    return living;
}
}  // namespace

void GamePersonInfoPanelControl::ShowInfo(GamePerson* person, const std::string& text, const engine::Color& colour) {
    ActionExtension::SafeInvoke(OnShowInfo, person, text, colour);
}

void GamePersonInfoPanelControl::AssignInfoBar(GamePerson& owner) { barOwners_.emplace_back(&owner); }

void GamePersonInfoPanelControl::InitShopInfo(Building& building) { shopInfoBuildings_.emplace_back(&building); }

std::vector<GamePerson*> GamePersonInfoPanelControl::BarOwners() const { return InfoPanelLiving(barOwners_); }

std::vector<Building*> GamePersonInfoPanelControl::ShopInfoBuildings() const {
    return InfoPanelLiving(shopInfoBuildings_);
}

}  // namespace tarnvale
