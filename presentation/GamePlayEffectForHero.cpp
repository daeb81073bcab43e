/*
 * Turns the owner's death into a pause and the same hero's respawn into a resume. Play arms
 * waitsForRespawn_ when there is an owner, and Stop disarms it, so a respawn after an explicit
 * stop does not bring the effect back.
 */
#include "presentation/GamePlayEffectForHero.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "units/HeroManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(GamePlayEffectForHero);

void GamePlayEffectForHero::OnCreate() {
    Listen(HeroManager::OnHeroRespawned, [this](Hero& hero) {
        GamePerson* owner = Owner();
        // The owner's own respawn only: the hero sits on the owner's object.
        if (waitsForRespawn_ && owner != nullptr && &hero.GetGameObject() == &owner->GetGameObject()) RespawnHero(hero);
    });
}

void GamePlayEffectForHero::Play() {
    GamePlayEffect::Play();
    waitsForRespawn_ = Owner() != nullptr;
}

void GamePlayEffectForHero::Stop() {
    GamePlayEffect::Stop();
    if (Owner() != nullptr) {
        engine::Log::Message("Stop");
        waitsForRespawn_ = false;
    }
}

// Pause is virtual, so a derived effect adds its own part; waitsForRespawn_ stays set for the
// respawn.
void GamePlayEffectForHero::OwnerKilled(GamePerson& /*owner*/) { Pause(); }

void GamePlayEffectForHero::RespawnHero(Hero& /*hero*/) {
    engine::Log::Message("RespawnHero");
    Resume();
}

}  // namespace tarnvale
