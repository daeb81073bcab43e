#include "foundation/ui/UIGameManager.h"

#include <nlohmann/json.hpp>

#include "foundation/flow/GameManager.h"
#include "foundation/tools/Console.h"
#include "foundation/ui/UIManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UIGameManager::Settings, panelsForTablet, panelsForPhone)
TARNVALE_REGISTER_COMPONENT(UIGameManager);

void UIGameManager::OnCreate() {
    GamePanels* phone = settings_.panelsForPhone.Get();
    GamePanels* tablet = settings_.panelsForTablet.Get();
    GamePanels* chosen =
        UIManager::ScreenOfMobile() ? (phone != nullptr ? phone : tablet) : (tablet != nullptr ? tablet : phone);
    GamePanels* other = chosen == phone ? tablet : phone;
    if (other != nullptr && other != chosen) engine::Destroy(&other->GetGameObject());
    if (chosen == nullptr) {
        Console::Error("UIGameManager", "OnCreate()", "the level has no panel set");
    } else {
        currentPanels_ = chosen;
        chosen->GetGameObject().SetActive(true);
    }
    Listen(GameManager::OnStartGame, [this] { ShowGamePanel(); });
    Listen(GameManager::OnResumeGame, [this] { ShowGamePanel(); });
}

PanelControl* UIGameManager::GamePanel() const {
    const GamePanels* panels = currentPanels_.Get();
    return panels == nullptr ? nullptr : panels->GamePanel();
}

void UIGameManager::ShowOnly(PanelControl* panel) {
    TurnOffAnotherPanels(panel);
    if (panel != nullptr) panel->Show();
}

void UIGameManager::ShowGamePanel() { ShowOnly(GamePanel()); }

void UIGameManager::ShowPausePanel() {
    if (const GamePanels* panels = currentPanels_.Get()) ShowOnly(panels->PausePanel());
}

void UIGameManager::ShowEndGamePanel() {
    if (const GamePanels* panels = currentPanels_.Get()) ShowOnly(panels->EndGamePanel());
}

void UIGameManager::TurnOffAnotherPanels(const PanelControl* reserve) {
    const GamePanels* panels = currentPanels_.Get();
    if (panels == nullptr) return;
    for (PanelControl* panel : panels->AllPanels()) {
        if (panel != nullptr && panel != reserve) panel->Hide();
    }
}

void UIGameManager::TurnOffAllPanels() { TurnOffAnotherPanels(nullptr); }

}  // namespace tarnvale
