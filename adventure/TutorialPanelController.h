#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

class HUDPanelControl;

// The interface lesson of the first tutorial stage: with the game paused an
// arrow points at the hero's portrait, then, in the talent tree, at an
// ability; the upgrade brings the stage's next dialog, whose OK starts the
// stage's quests. Played once per profile.
class TutorialPanelController final : public engine::Component {
public:
    struct Settings {
        engine::Ref<engine::GameObject> arrowSprite;
        // Left unset, the level HUD's portrait.
        engine::Ref<engine::Transform> hudAvatarTransform;
        // Left unset, the level tree's button of the first bar ability the hero can still learn.
        engine::Ref<engine::Transform> abilityTransform;
        // Left unset, the level's own HUD.
        engine::Ref<HUDPanelControl> hudPanelControl;
        engine::Ref<engine::GameObject> talentTreePanelControl;
        engine::Ref<engine::GameObject> hudPanel;
        engine::Ref<engine::GameObject> ability;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static inline engine::StaticEvent<void()> OnUIQuestDone;

    void ShowHudAvatarStage();
    void ShowAbilityTreeStage();
    void Hide();
    void UIQuest_OnDone();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    HUDPanelControl* Hud();
    engine::Ref<engine::Transform> AbilityToRaise() const;
    void PointArrowAt(const engine::Ref<engine::Transform>& at);

    Settings settings_;
    engine::ListenHandle onStartGame_;
    engine::ListenHandle onTalentTreeClick_;
    engine::ListenHandle onAbilityUpgrade_;
};

}  // namespace tarnvale
