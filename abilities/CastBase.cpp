#include "abilities/CastBase.h"

#include "foundation/flow/Timer.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/GameObject.h"
#include "units/Enemy.h"

namespace tarnvale {

void CastBase::Init(Enemy& owner) { lastOwner_ = &owner; }

void CastBase::Run(GamePerson& owner) {
    auto* enemy = dynamic_cast<Enemy*>(&owner);
    if (enemy == nullptr) {
        Console::Error("CastBase", "Run()", Id(), "runs only for an enemy, not for", owner.GetGameObject().Name());
        return;
    }
    lastOwner_ = enemy;
    CastActivated();
}

void CastBase::CastActivated() { ActionExtension::SafeInvoke(OnCastActivated, *this); }

void CastBase::Stop() {
    if (Timer* timer = cooldownTimer_.Get()) {
        timer->StopTimer();
        timer->ResetTimer();
    }
    ActionExtension::SafeInvoke(OnCastDeactivated, *this);
}

void CastBase::StopCooldown(Timer& timer) {
    timer.StopTimer();
    timer.ResetTimer();
    ActionExtension::SafeInvoke(OnCastCooldownEnded, *this);
}

void CastBase::CooldownProgress(float progress) { ActionExtension::SafeInvoke(OnCastCooldownProgressChange, progress); }

void CastBase::Destroy() {
    if (Timer* timer = cooldownTimer_.Get()) engine::Destroy(timer);
    lastOwner_.Reset();
    cooldownTimer_.Reset();
    engine::Destroy(&GetGameObject());
}

void CastBase::OnDestroy() { ActionExtension::SafeInvoke(OnDestroyInstance, *this); }

}  // namespace tarnvale
