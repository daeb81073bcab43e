#include "levels/HeroAllyInfoBar.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/Ally.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(HeroAllyInfoBar);

void HeroAllyInfoBar::Init(Ally& owner) {
    owner_ = &owner;
    Drop(health_);
    health_ = Listen(owner.OnHealthChanged,
                     [this](GamePerson& person, int current, int max) { UpdateHealth(person, current, max); });
    Drop(spawn_);
    spawn_ = Listen(owner.OnSpawn, [this](GamePerson& person) { RespawnOwner(person); });
    Drop(death_);
    death_ = Listen(owner.OnDeath, [this](GamePerson& person) { DeathOwner(person); });
    UpdateHealth(owner, owner.Health(), owner.MaxHealth());
    TweenToAlpha(1, [this] { ShowDone(); });
    UpdatePosition(InfoAnchor(owner), 1);
}

void HeroAllyInfoBar::UpdateHealth(GamePerson& /*person*/, int current, int max) { SetHealth(current, max); }

void HeroAllyInfoBar::UpdatePosition(const engine::Vector3& ownerPosition, float factor) {
    // The ally's bar follows whatever side of the camera the ally is on.
    Placing placing;
    placing.cameraTest = false;
    (void)PlaceOver(ownerPosition, factor, placing);
}

void HeroAllyInfoBar::TweenToAlpha(float alpha, std::function<void()> completion) {
    FadeTo(alpha, kUnitFade, std::move(completion));
}

void HeroAllyInfoBar::Show() {
    TweenToAlpha(1, [this] { ShowDone(); });
}

void HeroAllyInfoBar::Hide() {
    TweenToAlpha(0, [this] { HideDone(); });
}

void HeroAllyInfoBar::DeathOwner(GamePerson& /*person*/) {
    TweenToAlpha(0, [this] { HideDone(); });
}

void HeroAllyInfoBar::RespawnOwner(GamePerson& person) {
    // Up from the head at once; the next frames glide it down to the bar's pivot.
    UpdatePosition(TitleAnchor(person), 1);
    TweenToAlpha(1, [this] { ShowDone(); });
}

void HeroAllyInfoBar::Relese() {
    SetAlphaNow(0);
    Drop(health_);
    owner_ = nullptr;
    (void)ActionExtension::SafeInvoke(OnRelese, *this);
    OnShow.Clear();
    OnHide.Clear();
    OnRelese.Clear();
}

bool HeroAllyInfoBar::IsMyOwner(const Ally* ally) const {
    const Ally* owner = owner_.Get();
    return owner != nullptr && owner == ally;
}

void HeroAllyInfoBar::OnLateUpdate() {
    Ally* owner = owner_.Get();
    if (owner == nullptr || owner->IsDeath()) return;
    UpdatePosition(InfoAnchor(*owner), kFollowFactor);
}

}  // namespace tarnvale
