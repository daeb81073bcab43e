/*
 * Binds talent tree buttons to the ability nodes that carry their ids and passes taps on to
 * OnClick. RefreshButtons drives the work in three passes over the same list: InitLevel gives the
 * icons their nodes, UpdateInfo stores the node and draws it, and the last pass switches objects
 * on or off. The bound node is kept as one component reference, from which LevelInfo and BaseInfo
 * obtain their interfaces on demand.
 */
#include "screens/heroes/TalentTreeAbilityParameterButton.h"

#include <nlohmann/json.hpp>

#include "abilities/AbilityBase.h"
#include "abilities/IInfo.h"
#include "abilities/ILevel.h"
#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "screens/heroes/TalentTreeAbilityParameterIcon.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(TalentTreeAbilityParameterButton::Settings, nodeId, nameLbl, icon)
TARNVALE_REGISTER_COMPONENT(TalentTreeAbilityParameterButton);

TalentTreeAbilityParameterIcon* TalentTreeAbilityParameterButton::Icon() {
    // The icon found is stored in the settings, so the component search is repeated only while no
    // live icon is held.
    if (!settings_.icon) settings_.icon = GetGameObject().GetComponent<TalentTreeAbilityParameterIcon>();
    return settings_.icon.Get();
}

// A dynamic_cast of a null pointer gives null, so an unbound button and one whose node is gone
// both answer nullptr without a separate check.
ILevel* TalentTreeAbilityParameterButton::LevelInfo() const { return dynamic_cast<ILevel*>(node_.Get()); }

IInfo* TalentTreeAbilityParameterButton::BaseInfo() const { return dynamic_cast<IInfo*>(node_.Get()); }

void TalentTreeAbilityParameterButton::Click(engine::GameObject&) {
    // A tap without a live node raises no event, so listeners can count on LevelInfo being present
    // when OnClick begins.
    if (LevelInfo() == nullptr) return;
    ActionExtension::SafeInvoke(OnClick, *this);
}

void TalentTreeAbilityParameterButton::InitLevel(ILevel& level) {
    if (TalentTreeAbilityParameterIcon* icon = Icon()) icon->Init(&level);
}

void TalentTreeAbilityParameterButton::UpdateInfo(ILevel& level, IInfo& info, HeroType hero, bool isSkillActive) {
    // The binding is made here and not in InitLevel, so a button that gets no further than the
    // first pass still answers with its earlier node.
    node_ = TalentTreeAbilityParameterIcon::NodeComponent(&level);
    if (TalentTreeAbilityParameterIcon* icon = Icon()) icon->UpdateIcon(level, info, hero, isSkillActive);
    if (ui::Label* name = settings_.nameLbl.Get()) name->SetText(info.Name());
}

void TalentTreeAbilityParameterButton::RefreshButtons(
    const std::vector<engine::Ref<TalentTreeAbilityParameterButton>>& buttons,
    const std::vector<AbilityBase*>& abilities, HeroType hero) {
    // Abilities are searched in list order and null ones skipped; if two hold the same node id,
    // the earlier one supplies it in both passes.
    const auto find = [&abilities](const std::string& nodeId) -> AbilityBase* {
        for (AbilityBase* ability : abilities) {
            if (ability != nullptr && ability->GetNodeLevelData(nodeId) != nullptr) return ability;
        }
        return nullptr;
    };
    for (const engine::Ref<TalentTreeAbilityParameterButton>& ref : buttons) {
        TalentTreeAbilityParameterButton* button = ref.Get();
        if (button == nullptr) continue;
        // The dereference is sound because find returns an ability only after the same lookup gave
        // a non-null level.
        if (AbilityBase* ability = find(button->NodeId()))
            button->InitLevel(*ability->GetNodeLevelData(button->NodeId()));
    }
    // This must stay a separate loop: drawing inside the first one would let a connector read an
    // icon further down the list before that icon had its node.
    for (const engine::Ref<TalentTreeAbilityParameterButton>& ref : buttons) {
        TalentTreeAbilityParameterButton* button = ref.Get();
        if (button == nullptr) continue;
        AbilityBase* ability = find(button->NodeId());
        if (ability == nullptr) continue;
        ILevel* level = ability->GetNodeLevelData(button->NodeId());
        IInfo* info = ability->GetNodeInfoData(button->NodeId());
        // find vouches for the level data only, so the info is checked here; without it the button
        // is neither rebound nor redrawn.
        if (level == nullptr || info == nullptr) continue;
        button->UpdateInfo(*level, *info, hero, ability->Usable(button->NodeId()));
    }
    // A layout holds the buttons of every kit in the same places: only those
    // with a live node show and take taps.
    for (const engine::Ref<TalentTreeAbilityParameterButton>& ref : buttons) {
        // Buttons skipped above are judged too, by the node they still hold: one bound earlier
        // stays on while that node lives.
        if (TalentTreeAbilityParameterButton* button = ref.Get())
            button->GetGameObject().SetActive(button->LevelInfo() != nullptr);
    }
}

}  // namespace tarnvale
