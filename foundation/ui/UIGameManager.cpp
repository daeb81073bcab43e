/*
 * Settles on one panel set when created, by the kind of screen, and from then on shows one of its
 * panels at a time. Sets referenced in the settings come before templates. GameManager's start and
 * resume events bring up the game panel, while the pause and end panels wait for a direct call.
 * Without a set the show methods do nothing.
 */
#include "foundation/ui/UIGameManager.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "foundation/flow/GameManager.h"
#include "foundation/tools/Console.h"
#include "foundation/ui/UIManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UIGameManager::Settings, panelsForTablet, panelsForPhone,
                                                panelsForTabletTemplate, panelsForPhoneTemplate)
TARNVALE_REGISTER_COMPONENT(UIGameManager);

GamePanels* UIGameManager::MakePanelsFromTemplate(bool mobile) {
    const engine::TemplateRef& wanted = mobile ? settings_.panelsForPhoneTemplate : settings_.panelsForTabletTemplate;
    const engine::TemplateRef& other = mobile ? settings_.panelsForTabletTemplate : settings_.panelsForPhoneTemplate;
    // The other layout's template stands in only when the wanted one is not set. A wanted template
    // that fails to load ends in nullptr, without a second try.
    const engine::TemplateRef& ref = wanted.IsSet() ? wanted : other;
    if (!ref.IsSet()) return nullptr;
    const std::shared_ptr<const engine::Template> made = ref.Load();
    if (!made) {
        Console::Error("UIGameManager", "OnCreate()", "no panel set template at", ref.path);
        return nullptr;
    }
    engine::GameObject& copy =
        engine::Instantiate(*made, GetTransform().Position(), GetTransform().Rotation(), &GetTransform());
    GamePanels* panels = copy.GetComponent<GamePanels>();
    if (panels == nullptr) {
        Console::Error("UIGameManager", "OnCreate()", "the template", ref.path, "holds no panel set");
        // The copy is of no use without a set; nullptr is still returned, so OnCreate reports the
        // level too.
        engine::Destroy(&copy);
    }
    return panels;
}

void UIGameManager::OnCreate() {
    GamePanels* phone = settings_.panelsForPhone.Get();
    GamePanels* tablet = settings_.panelsForTablet.Get();
    const bool mobile = UIManager::ScreenOfMobile();
    // On a phone with only a tablet set, that set is chosen and `other` below is null, so nothing
    // is destroyed.
    GamePanels* chosen = mobile ? (phone != nullptr ? phone : tablet) : (tablet != nullptr ? tablet : phone);
    GamePanels* other = chosen == phone ? tablet : phone;
    // Both settings may name the same set; the second test keeps it from being destroyed as its
    // own rival.
    if (other != nullptr && other != chosen) engine::Destroy(&other->GetGameObject());
    if (chosen == nullptr) chosen = MakePanelsFromTemplate(mobile);
    if (chosen == nullptr) {
        Console::Error("UIGameManager", "OnCreate()", "the level has no panel set");
    } else {
        currentPanels_ = chosen;
        chosen->GetGameObject().SetActive(true);
    }
    // Registered even when no set was found, as ShowGamePanel copes with that.
    Listen(GameManager::OnStartGame, [this] { ShowGamePanel(); });
    Listen(GameManager::OnResumeGame, [this] { ShowGamePanel(); });
}

PanelControl* UIGameManager::GamePanel() const {
    const GamePanels* panels = currentPanels_.Get();
    return panels == nullptr ? nullptr : panels->GamePanel();
}

void UIGameManager::ShowOnly(PanelControl* panel) {
    // A null panel spares none, so a set that lacks the wanted panel ends with all its panels
    // hidden.
    TurnOffAnotherPanels(panel);
    if (panel != nullptr) panel->Show();
}

void UIGameManager::ShowGamePanel() { ShowOnly(GamePanel()); }

void UIGameManager::ShowPausePanel() {
    const GamePanels* panels = currentPanels_.Get();
    if (panels == nullptr) return;
    Console::Log("UIGameManager", "ShowPausePanel()", "the pause panel shows");
    ShowOnly(panels->PausePanel());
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
