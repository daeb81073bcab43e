#include "levels/EnemyBossInfoBar.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "units/EnemyBoss.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(EnemyBossInfoBar);

void EnemyBossInfoBar::Init(EnemyBoss& owner) {
    owner_ = &owner;
    Drop(health_);
    health_ = Listen(owner.OnHealthChanged,
                     [this](GamePerson& person, int current, int max) { UpdateHealth(person, current, max); });
    Drop(death_);
    death_ = Listen(owner.OnDeath, [this](GamePerson& person) { DeathOwner(person); });
    UpdateHealth(owner, owner.Health(), owner.MaxHealth());
    UpdatePosition(InfoAnchor(owner), 1);
}

void EnemyBossInfoBar::UpdateHealth(GamePerson& /*person*/, int current, int max) { SetHealth(current, max); }

void EnemyBossInfoBar::UpdatePosition(const engine::Vector3& ownerPosition, float factor) {
    // A boss stays in sight: its bar follows whatever side of the camera it is on.
    Placing placing;
    placing.cameraTest = false;
    placing.jumpFar = true;
    (void)PlaceOver(ownerPosition, factor, placing);
}

void EnemyBossInfoBar::TweenToAlpha(float alpha, std::function<void()> completion) {
    FadeTo(alpha, kUnitFade, std::move(completion));
}

void EnemyBossInfoBar::Show() {
    TweenToAlpha(1, [this] { ShowDone(); });
}

void EnemyBossInfoBar::Hide() {
    TweenToAlpha(0, [this] { HideDone(); });
}

void EnemyBossInfoBar::DeathOwner(GamePerson& /*person*/) {
    TweenToAlpha(0, [this] { Relese(); });
}

void EnemyBossInfoBar::Relese() {
    SetAlphaNow(0);
    Drop(health_);
    Drop(death_);
    owner_ = nullptr;
    (void)ActionExtension::SafeInvoke(OnRelese, *this);
    OnShow.Clear();
    OnHide.Clear();
    OnRelese.Clear();
}

void EnemyBossInfoBar::OnLateUpdate() {
    EnemyBoss* owner = owner_.Get();
    if (owner == nullptr || owner->IsDeath()) return;
    UpdatePosition(InfoAnchor(*owner), engine::Time::DeltaTime() * MoveSpeedFactor());
}

}  // namespace tarnvale
