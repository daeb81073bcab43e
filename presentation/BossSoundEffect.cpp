/*
 * Adds boss rules on top of the base sound effect: steps need real movement, and attack, super
 * attack and death first silence the idle sound. The super attack is driven by an animation event
 * that is hooked up at the start.
 */
#include "presentation/BossSoundEffect.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "presentation/AudioManager.h"
#include "units/Enemy.h"
#include "units/GamePersonAnimation.h"
#include "units/movement/EnemyMovementAgent.h"

namespace tarnvale {

// The macro sees just the fields listed, so the base settings' names are repeated beside the
// boss's own.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BossSoundEffect::Settings, stepName, attackName, idleName, deathName,
                                                superAttackName)
TARNVALE_REGISTER_COMPONENT(BossSoundEffect);

namespace {
const std::string kFirstIdleSuffix = "1";
const std::string kSecondIdleSuffix = "2";
}  // namespace

void BossSoundEffect::OnStart() {
    GamePersonSoundEffect::OnStart();
    if (GamePersonAnimation* animation = GetGamePersonAnimation()) {
        Listen(animation->OnCustomOneCallSound, [this] { SuperAttack(); });
    }
}

void BossSoundEffect::Step() {
    // An owner that is no Enemy, or has no agent, makes no step sound.
    auto* boss = dynamic_cast<Enemy*>(Owner());
    EnemyMovementAgent* agent = boss != nullptr ? boss->Agent() : nullptr;
    if (agent == nullptr || agent->CurrentSpeed() < kStepSpeedFilter) return;
    GamePersonSoundEffect::Step();
}

void BossSoundEffect::Attack() {
    StopIdleSound();
    GamePersonSoundEffect::Attack();
}

void BossSoundEffect::Death() {
    StopIdleSound();
    GamePersonSoundEffect::Death();
}

void BossSoundEffect::Idle() {
    GamePersonAnimation* animation = GetGamePersonAnimation();
    if (animation == nullptr || IdleName().empty()) return;
    if (animation->CurrentState() != GamePersonAnimation::State::Idle) return;
    // IdleNumber 0 picks suffix 1 and any other number suffix 2, so a name of "growl" plays
    // "growl1" or "growl2".
    const std::string sound = IdleName() + (animation->IdleNumber() == 0 ? kFirstIdleSuffix : kSecondIdleSuffix);
    (void)AudioManager::Play(sound, Position(), nullptr);
}

void BossSoundEffect::SuperAttack() {
    StopIdleSound();
    (void)AudioManager::Play(superAttackName_, Position(), nullptr);
}

// Which variant is playing isn't stored, so both are stopped.
void BossSoundEffect::StopIdleSound() {
    if (IdleName().empty()) return;
    (void)AudioManager::Stop(IdleName() + kFirstIdleSuffix);
    (void)AudioManager::Stop(IdleName() + kSecondIdleSuffix);
}

}  // namespace tarnvale
