/*
 * Runs the interface lesson as a chain of one-shot listeners, where each step registers the event
 * that leads to the next. The game's start leads to ShowHudAvatarStage, a click on the talent tree
 * to ShowAbilityTreeStage, and an ability upgrade to Hide, which opens the closing dialog. Its OK
 * reaches UIQuest_OnDone, which signals OnUIQuestDone, resumes the game and destroys the
 * component. A profile that has already upgraded, or a level without a HUD, goes straight to that
 * last step, so whoever waits for the signal still gets it.
 */
#include "adventure/TutorialPanelController.h"

#include <nlohmann/json.hpp>

#include "abilities/AbilityBase.h"
#include "adventure/AdventureModeManager.h"
#include "adventure/TutorialManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/ui/UIGameManager.h"
#include "levels/DialogScenarioManager.h"
#include "levels/GamePanelControl.h"
#include "levels/HUDPanelControl.h"
#include "levels/HeroIconHUDcontrol.h"
#include "levels/WavesManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "profile/PlayersManager.h"
#include "screens/heroes/TalentTreeAbilityParameterButton.h"
#include "screens/heroes/TalentTreePanelControl.h"
#include "units/Hero.h"
#include "units/HeroManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TutorialPanelController::Settings, arrowSprite, hudAvatarTransform,
                                                abilityTransform, hudPanelControl, talentTreePanelControl, hudPanel,
                                                ability)
TARNVALE_REGISTER_COMPONENT(TutorialPanelController);

namespace {

// Null without a UI manager, and also when its current game panel is of another type; callers have
// to test for both at once.
GamePanelControl* TutorialPanelControllerGamePanel() {
    const UIGameManager* ui = UIGameManager::ExistingInstance();
    return ui == nullptr ? nullptr : dynamic_cast<GamePanelControl*>(ui->GamePanel());
}

bool TutorialPanelControllerAbilityDone() {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    return players != nullptr && players->TutorialAbilityIsUpgraded();
}

void SetTutorialPanelControllerActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

}  // namespace

void TutorialPanelController::OnCreate() {
    GetGameObject().SetActive(false);
    SetTutorialPanelControllerActive(settings_.ability, false);
    if (TutorialPanelControllerAbilityDone()) {
        // The lesson's dialog is not shown again, but the stage's later
        // dialogs keep their places.
        if (AdventureModeManager* adventure = AdventureModeManager::ExistingInstance()) {
            if (StageSettings* stage = adventure->CurrentEpisodeSettingsInPlace()) (void)stage->NextScenarioDialog();
        }
    }
    // On a stage that already has a star the lesson stays hidden, listens to nothing and leaves
    // the waves in their own mode.
    if (!TutorialManager::NeedPlayTutorial()) return;
    if (engine::GameObject* arrow = settings_.arrowSprite.Get(); arrow != nullptr && settings_.hudAvatarTransform) {
        arrow->GetTransform().SetLocalPosition(settings_.hudAvatarTransform->LocalPosition());
    }
    SetTutorialPanelControllerActive(settings_.hudPanel, false);
    onStartGame_ = Listen(GameManager::OnStartGame, [this] { ShowHudAvatarStage(); });
    // Waves now wait to be called for, as TutorialQuest::RunNextWave does, so none arrives on its
    // own before the quests ask for it.
    if (WavesManager* waves = WavesManager::ExistingInstance()) waves->SetManualMode(true);
}

HUDPanelControl* TutorialPanelController::Hud() {
    // The HUD found is kept in settings_, so later calls skip the search. A failed search leaves
    // the reference empty and is tried again next time.
    if (!settings_.hudPanelControl) {
        if (const GamePanelControl* game = TutorialPanelControllerGamePanel()) {
            settings_.hudPanelControl = game->HudPanel();
        }
    }
    return settings_.hudPanelControl.Get();
}

// Picks the ability in one pass over the hero, then looks for the tree button with the same node
// id. An empty result means there is nothing to point at, and PointArrowAt then leaves the arrow
// where it is.
engine::Ref<engine::Transform> TutorialPanelController::AbilityToRaise() const {
    const GamePanelControl* game = TutorialPanelControllerGamePanel();
    const TalentTreePanelControl* tree = game == nullptr ? nullptr : game->TalentTreePanel();
    Hero* hero = HeroManager::CurrentHero();
    if (tree == nullptr || hero == nullptr) return {};
    // The ability bar's first ability the hero can still learn.
    const AbilityBase* next = nullptr;
    for (IAbility* ability : hero->Abilities()) {
        const auto* base = dynamic_cast<const AbilityBase*>(ability);
        if (base == nullptr || base->Type() == AttackTypeEnum::Default || base->IsOpen() ||
            !base->IsAvailableToLevelUp()) {
            continue;
        }
        // The lowest priority wins, and on a tie the earlier ability stays. With priorities 3, 1
        // and 2, where the one with 1 is already open, the choice is the one with 2.
        if (next == nullptr || base->Priority() < next->Priority()) next = base;
    }
    if (next == nullptr) return {};
    for (const engine::Ref<TalentTreeAbilityParameterButton>& ref : tree->ParameterButtons()) {
        TalentTreeAbilityParameterButton* button = ref.Get();
        if (button != nullptr && button->NodeId() == next->NodeId()) {
            return engine::Ref<engine::Transform>(&button->GetTransform());
        }
    }
    return {};
}

void TutorialPanelController::PointArrowAt(const engine::Ref<engine::Transform>& at) {
    engine::GameObject* arrow = settings_.arrowSprite.Get();
    if (arrow != nullptr && at) arrow->GetTransform().SetPosition(at->Position());
}

void TutorialPanelController::ShowHudAvatarStage() {
    // The lesson was completed on an earlier run, but the quests still wait for OnUIQuestDone, so
    // it has to be sent without showing anything.
    if (TutorialPanelControllerAbilityDone()) {
        Drop(onStartGame_);
        UIQuest_OnDone();
        return;
    }
    SetTutorialPanelControllerActive(settings_.hudPanel, true);
    Drop(onStartGame_);
    HUDPanelControl* hud = Hud();
    if (hud == nullptr) {
        Console::Error("TutorialPanelController", "ShowHudAvatarStage()",
                       "no level HUD to point at; the lesson is skipped");
        UIQuest_OnDone();
        return;
    }
    // Dropping the old handle first keeps a repeated call from leaving two listeners on the same
    // click.
    Drop(onTalentTreeClick_);
    onTalentTreeClick_ = Listen(hud->OnTalentTreeClick, [this] { ShowAbilityTreeStage(); });
    GetGameObject().SetActive(true);
    if (GameManager* game = GameManager::ExistingInstance()) game->Pause();
    // The portrait may have been unset in OnCreate, which then could not place the arrow; it is
    // looked up here, once the HUD is known.
    if (!settings_.hudAvatarTransform && hud->HeroIcon() != nullptr) {
        settings_.hudAvatarTransform = &hud->HeroIcon()->GetTransform();
    }
    PointArrowAt(settings_.hudAvatarTransform);
    Console::Log("TutorialPanelController", "ShowHudAvatarStage()", "the game pauses and the arrow points at the hero");
}

void TutorialPanelController::ShowAbilityTreeStage() {
    SetTutorialPanelControllerActive(settings_.hudPanel, false);
    SetTutorialPanelControllerActive(settings_.ability, true);
    Drop(onTalentTreeClick_);
    // Looked up now and not in OnCreate, because the answer depends on the current hero and on
    // which abilities that hero has already opened.
    if (!settings_.abilityTransform) settings_.abilityTransform = AbilityToRaise();
    PointArrowAt(settings_.abilityTransform);
    Console::Log("TutorialPanelController", "ShowAbilityTreeStage()", "points at the ability to upgrade");
    Drop(onAbilityUpgrade_);
    onAbilityUpgrade_ = Listen(TalentTreePanelControl::OnAbilityUpgrade, [this] { Hide(); });
}

void TutorialPanelController::Hide() {
    // The flag is set before the dialog opens, so it does not depend on the player confirming that
    // dialog.
    if (PlayersManager* players = PlayersManager::ExistingInstance()) players->SetTutorialAbilityIsUpgraded(true);
    Console::Log("TutorialPanelController", "Hide()", "an ability was upgraded; tutorial_ability is stored");
    Drop(onAbilityUpgrade_);
    GetGameObject().SetActive(false);
    if (GamePanelControl* game = TutorialPanelControllerGamePanel()) game->HidetTreeTalent();
    // The dialog's OK may come after this component is gone, so the callback holds a Ref and tests
    // it instead of capturing a bare this.
    const engine::Ref<TutorialPanelController> self(this);
    auto ok = [self] {
        if (TutorialPanelController* lesson = self.Get()) lesson->UIQuest_OnDone();
    };
    // Without a dialog manager no OK button will appear; calling ok directly keeps the game from
    // staying paused and the quests from never starting.
    if (DialogScenarioManager* dialogs = DialogScenarioManager::ExistingInstance()) {
        dialogs->NextDialogScenario(ok, true, true);
    } else {
        ok();
    }
}

// The order matters: OnDestroy clears the listeners of OnUIQuestDone, so the signal has to go out
// before the component is destroyed.
void TutorialPanelController::UIQuest_OnDone() {
    Console::Log("TutorialPanelController", "UIQuest_OnDone()", "the interface lesson is over");
    (void)ActionExtension::SafeInvoke(OnUIQuestDone);
    if (GameManager* game = GameManager::ExistingInstance()) game->Resume();
    engine::Destroy(this);
}

// The event is static and outlives the component, so its listeners are removed here and do not
// carry over to a later lesson.
void TutorialPanelController::OnDestroy() { OnUIQuestDone.Clear(); }

}  // namespace tarnvale
