/*
 * Adds a clip to the hero-bound effect by wrapping each play step of the base class. The base
 * reaches Pause and Resume through virtual calls at the hero's death and respawn, so the clip
 * follows those without listening to any event itself.
 */
#include "presentation/GamePlayEffectAnimation.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(GamePlayEffectAnimation::Settings, GamePlayEffect::Settings, effectAnimation)
TARNVALE_REGISTER_COMPONENT(GamePlayEffectAnimation);

void GamePlayEffectAnimation::Configure(const Settings& settings) {
    GamePlayEffect::Configure(settings);
    effectAnimation_ = settings.effectAnimation;
}

void GamePlayEffectAnimation::Play() {
    GamePlayEffectForHero::Play();
    PlayAnimation();
}

// The clip stops before the particles pause; Resume works in the opposite order.
void GamePlayEffectAnimation::Pause() {
    StopAnimation();
    GamePlayEffectForHero::Pause();
}

void GamePlayEffectAnimation::Resume() {
    engine::Log::Message("Resume");
    GamePlayEffectForHero::Resume();
    PlayAnimation();
}

void GamePlayEffectAnimation::Stop() {
    StopAnimation();
    GamePlayEffectForHero::Stop();
}

// Without a clip, both helpers do nothing.
void GamePlayEffectAnimation::PlayAnimation() {
    if (engine::ClipPlayer* animation = effectAnimation_.Get()) (void)animation->Play();
}

void GamePlayEffectAnimation::StopAnimation() {
    if (engine::ClipPlayer* animation = effectAnimation_.Get()) animation->Stop();
}

}  // namespace tarnvale
