/*
 * Runs a dropped chest from its appearance to its removal. OnStart notes the time and starts the
 * glow; once the delay has passed, OnUpdate opens the chest a single time and sends its icon off.
 * The icon's finish event leads to PlayEffectDone, which updates the counter and starts the
 * delayed removal. If no icon can be made, PlayFlyEffect goes straight to that last step, so the
 * chest still goes away.
 */
#include "presentation/GameChestControl.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/UiCamera.h"
#include "presentation/AudioManager.h"
#include "presentation/FlyEffectsControl.h"
#include "presentation/GamePlayEffectsManager.h"
#include "presentation/TransformTweening.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameChestControl::Settings, counter, flyEffectId, flyEffectTo,
                                                delayBeforRunFlyEffect)
TARNVALE_REGISTER_COMPONENT(GameChestControl);

void GameChestControl::Init(const std::string& id) {
    chestId_ = id;
    GetGameObject().SetActive(true);
}

void GameChestControl::OnStart() {
    // The opening delay is measured on this real-time clock, unlike the removal delay, which
    // RemoveAfterDelay waits out as a routine.
    startTime_ = engine::Time::RealTimeSinceStart();
    if (GamePlayEffectsManager* effects = GamePlayEffectsManager::ExistingInstance()) {
        (void)effects->PlayEffect(engine::Vector3(0, 0, 0), GamePlayEffectType::LevelUP, &CachedTransform(),
                                  kGlowLifeTime);
    }
}

void GameChestControl::OnUpdate() {
    if (isOpened_) return;
    if (engine::Time::RealTimeSinceStart() - startTime_ <= settings_.delayBeforRunFlyEffect) return;
    // Set before the calls below, so a ChestOpened listener that asks IsOpened already gets true.
    isOpened_ = true;
    PlayFlyEffect();
    ActionExtension::SafeInvoke(ChestOpened, *this);
    if (HUDCounter* counter = settings_.counter.Get()) counter->Show(true);
    AudioManager::PlayGUIsound(GuiSounds::WaveOver);
}

void GameChestControl::PlayFlyEffect() {
    TweensPlayer* clone = FlyEffectsControl::GetFlyEffectById(settings_.flyEffectId);
    if (clone == nullptr) {
        PlayEffectDone(nullptr);
        return;
    }
    // The flying icon starts where the chest shows on screen.
    if (const ui::UiCamera* camera = ui::UiCamera::Current()) {
        const engine::Vector2 screen = camera->WorldToScreen(Position());
        engine::Transform& icon = clone->GetTransform();
        // Only x and y come from the screen point; the icon keeps its own z and with it its depth
        // in the interface.
        const engine::Vector3 at = icon.Position();
        icon.SetPosition({screen.x, screen.y, at.z});
    }
    // The icon flies from where it now stands to the counter.
    for (TweeningParameter* parameter : clone->Parameters()) {
        if (parameter->ParameterType() != TweeningParameter::Type::Position) continue;
        if (auto* blend = dynamic_cast<TransformTweening*>(parameter)) {
            blend->SetFrom(nullptr);
            blend->SetTo(settings_.flyEffectTo.Get());
        }
        // Only the first position parameter is aimed at the counter; further ones keep the
        // template's ends.
        break;
    }
    // The ends must be set before this point, since the flight starts from the reset state.
    clone->ResetForForwardPlaying();
    clone->PlayForward();
    engine::Ref<GameChestControl> self(this);
    engine::Ref<TweensPlayer> flying(clone);
    // Each flight's finish is heard once: the copy goes with it.
    auto finished = std::make_shared<engine::ListenHandle>();
    *finished = Listen(clone->OnFinished, [self, flying, finished](TweensPlayer&) {
        GameChestControl* chest = self.Get();
        if (chest == nullptr) return;
        chest->Drop(*finished);
        chest->PlayEffectDone(flying.Get());
    });
}

// The effect is null when no icon could be made; the counter and the removal are handled the same
// way in both cases.
void GameChestControl::PlayEffectDone(TweensPlayer* effect) {
    if (effect != nullptr) {
        // The copy goes at the end of the frame, and its finish event with it.
        engine::Destroy(&effect->GetGameObject());
    }
    if (HUDCounter* counter = settings_.counter.Get()) counter->UpdateCounter(-1);
    StartRoutine(RemoveAfterDelay());
}

engine::Routine GameChestControl::RemoveAfterDelay() {
    co_await engine::WaitSeconds{kRemoveDelay};
    engine::Destroy(&GetGameObject());
}

void GameChestControl::OnDestroy() { ChestOpened.Clear(); }

}  // namespace tarnvale
