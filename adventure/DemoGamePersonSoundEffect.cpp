/*
 * Plays a showroom unit's sounds when the events of its DemoAnimation fire. At start the base
 * class subscribes its step, attack, idle and death handlers, then calls BindKind, where a hero
 * adds its three ability events. The handlers are virtual, so one set of subscriptions serves both
 * classes. Sounds go through PlayHere, which plays a name at the unit's position, while the hero
 * stops its idle sounds before attack, death and ability sounds.
 */
#include "adventure/DemoGamePersonSoundEffect.h"

#include <nlohmann/json.hpp>

#include "adventure/DemoAnimation.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "presentation/AudioManager.h"

namespace tarnvale {

// A key absent from the JSON keeps the field's default, here an empty name, which Step() and
// Idle() treat as no sound.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DemoGamePersonSoundEffect::Settings, stepName, attackName, idleName,
                                                deathName)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DemoHeroSoundEffect::Settings, stepName, attackName, idleName,
                                                deathName, levelUpName, firstAbilityName, secondAbilityName,
                                                thirdAbilityName)
TARNVALE_REGISTER_COMPONENT(DemoGamePersonSoundEffect);
TARNVALE_REGISTER_COMPONENT(DemoHeroSoundEffect);

// Looked up on first use and kept; a failed lookup is tried again on the next call, so callers
// must check for null.
DemoAnimation* DemoGamePersonSoundEffect::Animation() {
    if (!gamePersonAnimation_) gamePersonAnimation_ = GetComponent<DemoAnimation>();
    return gamePersonAnimation_.Get();
}

void DemoGamePersonSoundEffect::OnStart() {
    DemoAnimation* animation = Animation();
    if (animation == nullptr) {
        Console::Error("DemoGamePersonSoundEffect", "OnStart()", GetGameObject().Name(), "has no showroom animation");
        return;
    }
    Listen(animation->OnStepSound, [this] { Step(); });
    Listen(animation->OnAttackSound, [this] { Attack(); });
    Listen(animation->OnIdleSound, [this] { Idle(); });
    Listen(animation->OnDeadSound, [this] { Death(); });
    BindKind(*animation);
}

void DemoGamePersonSoundEffect::PlayHere(const std::string& name) {
    // Headless, the log is the only place a sound can be heard.
    if (AudioManager::Play(name, GetTransform().Position(), nullptr)) {
        Console::Log("DemoGamePersonSoundEffect", GetGameObject().Name(), "plays", name);
    }
}

void DemoGamePersonSoundEffect::Step() {
    const DemoAnimation* animation = Animation();
    // A step event from a unit slower than 0.01 stays silent: a speed of 0.005 returns here, 0.01
    // goes on to the name check.
    if (animation == nullptr || animation->CurrentSpeed() < DemoAnimation::kMovingSpeed || settings_.stepName.empty()) {
        return;
    }
    PlayHere(settings_.stepName);
}

void DemoGamePersonSoundEffect::Attack() { PlayHere(settings_.attackName); }

void DemoGamePersonSoundEffect::Death() { PlayHere(settings_.deathName); }

void DemoGamePersonSoundEffect::Idle() {
    DemoAnimation* animation = Animation();
    // The state is checked at the moment of the event, so an idle event raised in another state
    // plays nothing.
    if (animation == nullptr || animation->CurrentState() != GamePersonAnimation::State::Idle ||
        settings_.idleName.empty()) {
        return;
    }
    PlayHere(IdleSoundName(*animation));
}

void DemoHeroSoundEffect::BindKind(DemoAnimation& animation) {
    Listen(animation.OnCustomOneCallSound, [this] { FirstAbility(); });
    Listen(animation.OnCustomTwoCallSound, [this] { SecondAbility(); });
    Listen(animation.OnCustomThreeCallSound, [this] { ThirdAbility(); });
}

// With idleName "hawk", idle number 0 gives "hawk1" and any other number "hawk2". StopIdleSound()
// must build the same two names.
std::string DemoHeroSoundEffect::IdleSoundName(DemoAnimation& animation) const {
    return hero_.idleName + (animation.IdleNumber() == 0 ? "1" : "2");
}

// Stops both variants, since the one last started is not recorded.
void DemoHeroSoundEffect::StopIdleSound() {
    if (hero_.idleName.empty()) return;
    (void)AudioManager::Stop(hero_.idleName + "1");
    (void)AudioManager::Stop(hero_.idleName + "2");
}

void DemoHeroSoundEffect::Attack() {
    StopIdleSound();
    PlayHere(hero_.attackName);
}

void DemoHeroSoundEffect::Death() {
    StopIdleSound();
    PlayHere(hero_.deathName);
}

void DemoHeroSoundEffect::LevelUP(GamePerson& /*sender*/, int /*level*/) { PlayHere(hero_.levelUpName); }

void DemoHeroSoundEffect::FirstAbility() {
    StopIdleSound();
    PlayHere(hero_.firstAbilityName);
}

void DemoHeroSoundEffect::SecondAbility() {
    StopIdleSound();
    PlayHere(hero_.secondAbilityName);
}

void DemoHeroSoundEffect::ThirdAbility() {
    StopIdleSound();
    PlayHere(hero_.thirdAbilityName);
}

}  // namespace tarnvale
