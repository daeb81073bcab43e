/*
 * Adds the partner's own sounds to those of a person: level-up, three abilities and a pair of idle
 * sounds. On start it subscribes to the ally and the animation and registers the sound names;
 * after that, events and the base's calls decide what plays. An attack, an ability or a death
 * silences the idle pair first, and the break events cut ability or attack sounds short.
 */
#include "units/AllySoundEffect.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/Ally.h"
#include "units/GamePersonAnimation.h"
#include "units/movement/AllyMovementAgent.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AllySoundEffect::Settings, stepName, attackName, idleName, deathName,
                                                levelUpName, firstAbilityName, secondAbilityName, thirdAbilityName)
TARNVALE_REGISTER_COMPONENT(AllySoundEffect);

namespace {

const std::string kFirstIdleSuffix = "1";
const std::string kSecondIdleSuffix = "2";

}  // namespace

// Null when there is no owner or the owner is a person of another kind, so callers test the
// result.
Ally* AllySoundEffect::OwnerAlly() { return dynamic_cast<Ally*>(Owner()); }

void AllySoundEffect::OnStart() {
    GamePersonSoundEffect::OnStart();
    if (Ally* ally = OwnerAlly()) {
        Listen(ally->OnLevelChanged, [this](Ally& sender, int level) { LevelUP(sender, level); });
    } else {
        Console::Error("AllySoundEffect", "OnStart()", GetGameObject().Name(),
                       "has no ally beside it; no level-up sound");
    }
    // Without an animation the ability and break sounds are left unconnected, while the names
    // below are registered all the same.
    if (GamePersonAnimation* animation = GetGamePersonAnimation()) {
        Listen(animation->OnCustomOneCallSound, [this] { FirstAbility(); });
        Listen(animation->OnCustomTwoCallSound, [this] { SecondAbility(); });
        Listen(animation->OnCustomThreeCallSound, [this] { ThirdAbility(); });
        Listen(animation->OnAbilityBreak, [this] { StopAbility(); });
        Listen(animation->OnAttackBreak, [this] { StopAttack(); });
    }
    AddSound(levelUpName_);
    AddSound(firstAbilityName_);
    AddSound(secondAbilityName_);
    AddSound(thirdAbilityName_);
    // The ally alternates two idle sounds in place of the unit's one.
    (void)RemoveSound(IdleName());
    // An idle name of "wait" gives "wait1" and "wait2". Idle and StopIdleSound build the names the
    // same way, so the suffixes must agree in all three places.
    AddSound(IdleName() + kFirstIdleSuffix);
    AddSound(IdleName() + kSecondIdleSuffix);
}

void AllySoundEffect::Step() {
    Ally* ally = OwnerAlly();
    AllyMovementAgent* agent = ally == nullptr ? nullptr : ally->Agent();
    // A step below the speed filter is dropped, one exactly at it is heard. With no ally or no
    // agent there is no speed to judge by, and the step stays silent.
    if (agent == nullptr || agent->CurrentSpeed() < kStepSpeedFilter) return;
    GamePersonSoundEffect::Step();
}

void AllySoundEffect::Attack() {
    StopIdleSound();
    GamePersonSoundEffect::Attack();
}

void AllySoundEffect::Idle() {
    GamePersonAnimation* animation = GetGamePersonAnimation();
    if (animation == nullptr || IdleName().empty()) return;
    // A call that comes once the animation has left Idle plays nothing over the state that
    // followed.
    if (animation->CurrentState() != GamePersonAnimation::State::Idle) return;
    // Idle number 0 picks the name ending in 1, and any other number the one ending in 2.
    PlayHere(IdleName() + (animation->IdleNumber() != 0 ? kSecondIdleSuffix : kFirstIdleSuffix));
}

void AllySoundEffect::Death() {
    StopIdleSound();
    GamePersonSoundEffect::Death();
}

void AllySoundEffect::StopAnotherSounds(const std::string& targetSound) {
    GamePersonSoundEffect::StopAnotherSounds(targetSound);
    // The idle pair stops whatever targetSound is, even if it names one of the two.
    StopIdleSound();
}

void AllySoundEffect::LevelUP(Ally& /*sender*/, int /*level*/) { PlayHere(levelUpName_); }

void AllySoundEffect::FirstAbility() { PlayAbility(firstAbilityName_); }
void AllySoundEffect::SecondAbility() { PlayAbility(secondAbilityName_); }
void AllySoundEffect::ThirdAbility() { PlayAbility(thirdAbilityName_); }

void AllySoundEffect::PlayAbility(const std::string& sound) {
    StopIdleSound();
    PlayHere(sound);
}

void AllySoundEffect::StopAbility() {
    // The break event does not tell which ability was playing, so all three are stopped.
    StopSound(firstAbilityName_);
    StopSound(secondAbilityName_);
    StopSound(thirdAbilityName_);
}

void AllySoundEffect::StopAttack() { StopSound(AttackName()); }

void AllySoundEffect::StopIdleSound() {
    if (IdleName().empty()) return;
    StopSound(IdleName() + kFirstIdleSuffix);
    StopSound(IdleName() + kSecondIdleSuffix);
}

}  // namespace tarnvale
