/*
 * Runs the main menu lesson that leads the player from the shop button to opening a silver chest.
 * OnStart either destroys the panel or starts the lesson, and from then on events drive it: the
 * shop being shown, the chest being opened, the opening having ended. Each step subscribes to the
 * events of the next and drops its own subscription. The lesson is stored as done only at its end,
 * so one broken off earlier can start again.
 */
#include "adventure/TutorialMainMenuPanelControl.h"

#include <nlohmann/json.hpp>

#include "adventure/AdventureModeManager.h"
#include "adventure/TutorialManager.h"
#include "foundation/flow/LoadingLevelManager.h"
#include "foundation/tools/Console.h"
#include "levels/DialogInfo.h"
#include "levels/DialogScenarioManager.h"
#include "levels/TutorialDialogWindow.h"
#include "platform/engine/ComponentRegistry.h"
#include "presentation/AudioManager.h"
#include "presentation/TweensPlayer.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"
#include "screens/shop/ShopChestsTab.h"
#include "screens/shop/ShopPanelControl.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TutorialMainMenuPanelControl::Settings, arrowTransform, shopBtnPos,
                                                openChestBtnPos, storeBtn, tutorialDialogWindow, background, showTween)
TARNVALE_REGISTER_COMPONENT(TutorialMainMenuPanelControl);

bool TutorialMainMenuPanelControl::Done() {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    // A stored value other than 0 means the lesson was played. Without a players manager the
    // answer is false, and RunTutorial's own conditions decide.
    return players != nullptr && players->NeedToPlayMainMenuTutorial() != 0;
}

void TutorialMainMenuPanelControl::SetDone(bool done) {
    // The mark can only be set, not cleared: false is ignored.
    if (!done) return;
    if (PlayersManager* players = PlayersManager::ExistingInstance()) players->SetNeedToPlayMainMenuTutorial(1);
}

void TutorialMainMenuPanelControl::OnStart() {
    if (Done()) {
        // The return matters, since the lesson must not start on an object that is being
        // destroyed.
        engine::Destroy(&GetGameObject());
        return;
    }
    RunTutorial();
}

void TutorialMainMenuPanelControl::RunTutorial() {
    const AdventureModeManager* adventure = AdventureModeManager::ExistingInstance();
    const bool firstStageStarred =
        adventure != nullptr && adventure->GetStageInfo(1, 1, StageType::Normal).StarsCount() > 0;
    // All three must hold: the menu scene is current, the first normal stage of episode 1 has a
    // star, and the tutorial number is 1.
    if (LoadingLevelManager::CurrentScene() == Scenes::Menu && firstStageStarred &&
        TutorialManager::TutorialNumber() == 1) {
        Show();
        return;
    }
    // Goes away without marking the lesson done, so a later start of the panel checks the
    // conditions afresh.
    engine::Destroy(&GetGameObject());
}

void TutorialMainMenuPanelControl::Show() {
    Console::Log("TutorialMainMenuPanelControl", "Show()", "the menu lesson points at the shop");
    if (TweensPlayer* tween = settings_.showTween.Get()) {
        // Appears without delay; Hide resets the delay before playing the tween back.
        tween->SetDelay(0);
        tween->PlayForward();
    }
    const DialogScenarioManager* dialogs = DialogScenarioManager::ExistingInstance();
    const DialogPreset* preset = dialogs == nullptr ? nullptr : dialogs->GetTutorialPreset();
    const DialogSample* first = preset == nullptr ? nullptr : preset->Run();
    if (first != nullptr) {
        // Keeps a copy, because ShowAfterOpenChest asks it for the following dialog.
        current_ = *first;
        if (TutorialDialogWindow* window = settings_.tutorialDialogWindow.Get()) {
            window->Init(DialogInfo(DialogWindowType::TutorialDialog, *current_, nullptr), nullptr);
        }
    } else {
        Console::Error("TutorialMainMenuPanelControl", "Show()", "no", DialogScenarioManager::tutorialDialogPreset,
                       "dialogs; the lesson shows only its arrow");
    }
    ShowShopButton();
}

void TutorialMainMenuPanelControl::PlaceArrowAt(const engine::Ref<engine::Transform>& at) {
    engine::Transform* arrow = settings_.arrowTransform.Get();
    // Without an arrow or a target nothing moves, and the arrow stays where it was.
    if (arrow == nullptr || !at) return;
    arrow->SetPosition(at->Position());
    arrow->SetRotation(at->Rotation());
}

void TutorialMainMenuPanelControl::ShowShopButton() {
    PlaceArrowAt(settings_.shopBtnPos);
    // Dropping before listening keeps a single subscription if this step runs twice.
    Drop(onShopShow_);
    onShopShow_ = Listen(ShopPanelControl::OnShow, [this] { ShowChestTabStore(); });
    // The button stays raised only while the lesson waits for the shop; ShowChestTabStore puts it
    // back.
    if (ui::Panel* button = settings_.storeBtn.Get()) button->SetDepth(kRaisedStoreButtonDepth);
}

void TutorialMainMenuPanelControl::ShowChestTabStore() {
    if (ui::Panel* button = settings_.storeBtn.Get()) button->SetDepth(kStoreButtonDepth);
    // Dropped before OnShowShop is called below, so that a show event raised by that call cannot
    // enter this step again.
    Drop(onShopShow_);
    if (TutorialDialogWindow* window = settings_.tutorialDialogWindow.Get()) window->Hide();
    AudioManager::PlayGUIsound(GuiSounds::Click);
    if (MenuManager* menu = MenuManager::ExistingInstance()) menu->OnShowShop(ShopType::Chests);
    PlaceArrowAt(settings_.openChestBtnPos);
    Drop(onSilverChestOpenEnd_);
    // Both chest events are subscribed here: the opening hides the arrow and background, and its
    // end brings the background back with the closing dialog.
    onSilverChestOpenEnd_ = Listen(ShopChestsTab::OnSilverChestOpenEnd, [this] { ShowAfterOpenChest(); });
    Drop(onSilverChestOpen_);
    onSilverChestOpen_ = Listen(ShopChestsTab::OnSilverChestOpen, [this] { HideArrow(); });
}

void TutorialMainMenuPanelControl::HideArrow() {
    // One opening is enough; the subscription to its end stays, as it carries the lesson on.
    Drop(onSilverChestOpen_);
    if (engine::Transform* arrow = settings_.arrowTransform.Get()) arrow->GetGameObject().SetActive(false);
    HideBackground();
}

void TutorialMainMenuPanelControl::ShowAfterOpenChest() {
    Drop(onSilverChestOpenEnd_);
    ShowBackground();
    TutorialDialogWindow* window = settings_.tutorialDialogWindow.Get();
    // Empty when Show found no first dialog or when that dialog has no successor; both lead to the
    // early end below.
    const std::optional<DialogSample> next = current_ ? current_->Next() : std::nullopt;
    // The window may call back after this panel is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    const engine::Ref<TutorialMainMenuPanelControl> self(this);
    auto done = [self] {
        if (TutorialMainMenuPanelControl* lesson = self.Get()) lesson->DoneTutorial();
    };
    if (window == nullptr || !next) {
        // Nothing left to say: the lesson still ends, so it is not played again.
        done();
        return;
    }
    current_ = next;
    window->Init(DialogInfo(DialogWindowType::TutorialDialog, *current_, nullptr), done, true);
    // The window was hidden when the shop opened, so it has to be shown again here.
    window->Show(0);
}

void TutorialMainMenuPanelControl::DoneTutorial() {
    // From here on Done answers true, given a players manager, and the next OnStart removes the
    // panel.
    SetDone(true);
    Hide();
}

void TutorialMainMenuPanelControl::Hide() {
    if (TweensPlayer* tween = settings_.showTween.Get()) {
        tween->ResetDelay();
        tween->PlayReverse();
    }
}

void TutorialMainMenuPanelControl::ShowBackground() {
    if (engine::GameObject* background = settings_.background.Get()) background->SetActive(true);
}

void TutorialMainMenuPanelControl::HideBackground() {
    if (engine::GameObject* background = settings_.background.Get()) background->SetActive(false);
}

}  // namespace tarnvale
