/*
 * Makes a showroom unit shoot each time its animation raises the attack hit event, with a second
 * kind that also fires a super shot on the first custom call. Both shots go to the fixed target
 * from the settings through DemoShotObject::Fire, with the shooter as aggressor.
 */
#include "adventure/DemoShooter.h"

#include "adventure/DemoShotObject.h"
#include "foundation/tools/Console.h"
#include "units/GamePersonAnimation.h"
#include "units/GamePersonSettingsJson.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DemoShooter::Settings, TARNVALE_GAME_PERSON_SETTINGS_FIELDS, target)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DemoScatAbilitiesEffects::Settings,
                                                TARNVALE_GAME_PERSON_SETTINGS_FIELDS, target, superShotEffect)
TARNVALE_REGISTER_COMPONENT(DemoShooter);
TARNVALE_REGISTER_COMPONENT(DemoScatAbilitiesEffects);

// Takes the first target in the list without comparing distances, and null when the list is empty.
GamePerson* DemoShooter::GetMovementTarget(const Targets& targets) {
    return targets.empty() ? nullptr : targets.front().Get();
}

GamePersonAnimation* DemoShooter::ShooterAnimation() {
    if (!animator_) animator_ = GetComponent<GamePersonAnimation>();
    return animator_.Get();
}

void DemoShooter::PersonStart() {
    GamePersonAnimation* animation = ShooterAnimation();
    if (animation == nullptr) {
        Console::Error("DemoShooter", "PersonStart()", GetGameObject().Name(), "has no animation to shoot with");
        return;
    }
    Listen(animation->OnAttackHitRunned, [this] { ShotActivate(); });
}

void DemoShooter::ShotActivate() { (void)DemoShotObject::Fire(ShotTemplate(), ShotPivot(), this, Target()); }

void DemoScatAbilitiesEffects::PersonStart() {
    DemoShooter::PersonStart();
    // The base call has already logged a missing animation, so this branch stays quiet.
    if (GamePersonAnimation* animation = ShooterAnimation()) {
        Listen(animation->OnCustomOneCall, [this] { SuperShot(); });
    }
}

void DemoScatAbilitiesEffects::SuperShot() {
    (void)DemoShotObject::Fire(superShotEffect_, ShotPivot(), this, Target());
}

}  // namespace tarnvale
