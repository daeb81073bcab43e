/*
 * Turns a unit's animation events into sounds played at the unit's position. OnStart connects the
 * four events to the virtual handlers and lists the configured names, so Configure has to come
 * first. The list does not start any sound; it tells Death what to silence through
 * StopAnotherSounds.
 */
#include "presentation/GamePersonSoundEffect.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "presentation/AudioManager.h"
#include "units/GamePerson.h"
#include "units/GamePersonAnimation.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GamePersonSoundEffect::Settings, stepName, attackName, idleName,
                                                deathName)
TARNVALE_REGISTER_COMPONENT(GamePersonSoundEffect);

GamePersonAnimation* GamePersonSoundEffect::GetGamePersonAnimation() {
    // Looked up again whenever the reference is empty, so an animation added after the first call
    // is still found.
    if (!gamePersonAnimation_) gamePersonAnimation_ = GetGameObject().GetComponent<GamePersonAnimation>();
    return gamePersonAnimation_.Get();
}

GamePerson* GamePersonSoundEffect::Owner() {
    if (!owner_) owner_ = GetGameObject().GetComponent<GamePerson>();
    return owner_.Get();
}

void GamePersonSoundEffect::OnStart() {
    if (GamePersonAnimation* animation = GetGamePersonAnimation()) {
        // The lambdas call virtual methods, so a derived kind changes what an event plays by
        // overriding the handler, without connecting again.
        Listen(animation->OnStepSound, [this] { Step(); });
        Listen(animation->OnAttackSound, [this] { Attack(); });
        Listen(animation->OnIdleSound, [this] { Idle(); });
        Listen(animation->OnDeadSound, [this] { Death(); });
    }
    AddSound(stepName_);
    AddSound(attackName_);
    AddSound(idleName_);
    AddSound(deathName_);
}

void GamePersonSoundEffect::AddSound(const std::string& sound) {
    // Unset names stay out of the list, but duplicates are kept: if attack and idle share a name,
    // it is listed twice.
    if (!sound.empty()) allSounds_.push_back(sound);
}

bool GamePersonSoundEffect::RemoveSound(const std::string& sound) {
    const auto it = std::find(allSounds_.begin(), allSounds_.end(), sound);
    if (it == allSounds_.end()) return false;
    // Removes the first match only, so a name listed twice needs two calls.
    allSounds_.erase(it);
    return true;
}

void GamePersonSoundEffect::Step() {
    if (!stepName_.empty()) PlayHere(stepName_);
}

void GamePersonSoundEffect::Attack() { PlayHere(attackName_); }

void GamePersonSoundEffect::Idle() {
    GamePersonAnimation* animation = GetGamePersonAnimation();
    if (animation == nullptr || idleName_.empty()) return;
    // An idle event plays only if the animation is still in its idle state, so one that arrives
    // during another state stays silent.
    if (animation->CurrentState() == GamePersonAnimation::State::Idle) PlayHere(idleName_);
}

void GamePersonSoundEffect::Death() {
    PlayHere(deathName_);
    // The death sound is in the list too. Naming it here spares it, or the sound just started
    // would be stopped at once.
    StopAnotherSounds(deathName_);
}

void GamePersonSoundEffect::StopSound(const std::string& sound) {
    if (AudioManager::IsPlaying(sound)) (void)AudioManager::Stop(sound);
}

void GamePersonSoundEffect::StopAnotherSounds(const std::string& targetSound) {
    // A copy: a kind's StopSound may change the list.
    const std::vector<std::string> sounds = allSounds_;
    for (const std::string& sound : sounds) {
        if (sound != targetSound) StopSound(sound);
    }
}

void GamePersonSoundEffect::PlayHere(std::string_view sound) { (void)AudioManager::Play(sound, Position(), nullptr); }

}  // namespace tarnvale
