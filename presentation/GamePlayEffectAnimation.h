#pragma once

#include "platform/engine/ClipPlayer.h"
#include "platform/engine/Ref.h"
#include "presentation/GamePlayEffectForHero.h"

namespace tarnvale {

// A hero-bound effect that also runs a clip of its own: the clip plays and
// stops with the particles, and stops while the hero is dead.
class GamePlayEffectAnimation final : public GamePlayEffectForHero {
public:
    struct Settings : GamePlayEffect::Settings {
        engine::Ref<engine::ClipPlayer> effectAnimation;
    };
    void Configure(const Settings& settings);

    void Play() override;
    void Pause() override;
    void Resume() override;
    void Stop() override;

    engine::ClipPlayer* EffectAnimation() const { return effectAnimation_.Get(); }

private:
    void PlayAnimation();
    void StopAnimation();

    engine::Ref<engine::ClipPlayer> effectAnimation_;
};

void to_json(nlohmann::json& j, const GamePlayEffectAnimation::Settings& settings);
void from_json(const nlohmann::json& j, GamePlayEffectAnimation::Settings& settings);

}  // namespace tarnvale
