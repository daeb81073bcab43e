/*
 * A run stores the ally's position at that instant; the later activation lifts that point a
 * little, spawns the meteor template there from the object pool and starts the effect found in it.
 * Run has to come before ActivateAbility, because the stored point is both the spot and the
 * permission to spawn: it is emptied on use, so a second activation without a new run does
 * nothing.
 */
#include "abilities/AllySalamanderMeteorRain.h"

#include "foundation/tools/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/MeteorRainGamePlayEffect.h"
#include "units/Ally.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(AllySalamanderMeteorRain::Settings, AllyAbilityBase::Settings, meteorsTempalte)
TARNVALE_REGISTER_COMPONENT(AllySalamanderMeteorRain);

void AllySalamanderMeteorRain::Configure(const Settings& settings) {
    AllyAbilityBase::Configure(settings);
    meteorsTempalte_ = settings.meteorsTempalte;
}

bool AllySalamanderMeteorRain::Run() {
    if (!CanActive() || !OwnerAlive()) return false;
    targetPoint_ = Owner()->Position();
    return RunOnAnimationEvent(false);
}

void AllySalamanderMeteorRain::ActivateAbility() {
    if (!OwnerAlive() || !targetPoint_) return;
    StopListenActivation();
    const engine::Vector3 spot = *targetPoint_ + engine::Vector3(0, kHeight, 0);
    // Emptied before the template is loaded, so a failed load uses the point up as well.
    targetPoint_.reset();
    const auto loaded = meteorsTempalte_.Load();
    if (!loaded) {
        Console::Error("AllySalamanderMeteorRain", "ActivateAbility()", Id(), "meteors template", meteorsTempalte_.path,
                       "is unknown");
        return;
    }
    engine::GameObject* rain = engine::ObjectPool::Spawn(loaded, spot);
    // The effect may sit on a child of the spawned object. An object without one goes back to the
    // pool below instead of staying in the scene.
    auto* meteors = rain != nullptr ? rain->GetComponentInChildren<MeteorRainGamePlayEffect>() : nullptr;
    if (meteors == nullptr) {
        Console::Error("AllySalamanderMeteorRain", "ActivateAbility()", Id(), "meteors template", meteorsTempalte_.path,
                       "holds no meteor rain");
        if (rain != nullptr) (void)engine::ObjectPool::Despawn(rain);
        return;
    }
    meteors->ActivateEffect();
}

}  // namespace tarnvale
