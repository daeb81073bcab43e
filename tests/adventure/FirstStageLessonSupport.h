#pragma once

#include "foundation/ui/UIGameManager.h"
#include "levels/DialogWindow.h"
#include "levels/DialogWindowManager.h"
#include "levels/GamePanelControl.h"
#include "levels/HUDPanelControl.h"
#include "screens/heroes/TalentTreeAbilityParameterButton.h"
#include "screens/heroes/TalentTreePanelControl.h"
#include "tests/levels/DialogTestSupport.h"

namespace tarnvale::test {

// Presses OK on the dialog window up, once it takes one; true when it did.
inline bool ConfirmShownDialog() {
    const DialogWindowManager* windows = DialogWindowManager::ExistingInstance();
    const DialogWindow* window = windows == nullptr ? nullptr : windows->Current();
    if (window == nullptr || !window->IsOkEnabled()) return false;
    DialogRig::PressOk(*window);
    return true;
}

// The level's talent tree, opened as the hero portrait opens it; nullptr without one.
inline TalentTreePanelControl* OpenLevelTalentTree() {
    const UIGameManager* ui = UIGameManager::ExistingInstance();
    auto* root = ui == nullptr ? nullptr : dynamic_cast<GamePanelControl*>(ui->GamePanel());
    if (root == nullptr || root->HudPanel() == nullptr) return nullptr;
    root->HudPanel()->ClickTalentTreeButton();
    return root->TalentTreePanel();
}

// The tree's button of a node id; nullptr when it has none.
inline TalentTreeAbilityParameterButton* TreeButton(const TalentTreePanelControl& tree, const std::string& nodeId) {
    for (const auto& button : tree.ParameterButtons()) {
        if (button && button->NodeId() == nodeId) return button.Get();
    }
    return nullptr;
}

// 1-1's lesson as a new player plays it: the portrait, then the shield's node
// and its upgrade; false when a step found nothing to press.
inline bool LearnTheFirstStagesShield() {
    TalentTreePanelControl* tree = OpenLevelTalentTree();
    TalentTreeAbilityParameterButton* shield =
        tree == nullptr ? nullptr : TreeButton(*tree, "lionShieldImmortalityNode");
    if (shield == nullptr) return false;
    tree->ClickParameter(*shield);
    tree->UpgradeParameter();
    return true;
}

}  // namespace tarnvale::test
