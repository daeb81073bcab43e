#include "levels/HeroInfoBar.h"

#include <nlohmann/json.hpp>

#include "foundation/flow/GameManager.h"
#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/Hero.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(HeroInfoBar);

void HeroInfoBar::Init(Hero& owner) {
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

void HeroInfoBar::UpdateHealth(GamePerson& /*person*/, int current, int max) { SetHealth(current, max); }

void HeroInfoBar::UpdatePosition(const engine::Vector3& ownerPosition, float factor) {
    (void)PlaceOver(ownerPosition, factor, Placing{});
}

void HeroInfoBar::TweenToAlpha(float alpha, std::function<void()> completion) {
    FadeTo(alpha, kUnitFade, std::move(completion));
}

void HeroInfoBar::Show() {
    TweenToAlpha(1, [this] { ShowDone(); });
}

void HeroInfoBar::Hide() {
    TweenToAlpha(0, [this] { HideDone(); });
}

void HeroInfoBar::DeathOwner(GamePerson& /*person*/) {
    TweenToAlpha(0, [this] { Relese(); });
}

void HeroInfoBar::RespawnOwner(GamePerson& person) {
    if (auto* hero = dynamic_cast<Hero*>(&person)) Init(*hero);
}

void HeroInfoBar::Relese() {
    SetAlphaNow(0);
    // Spawn and death stay heard: the respawn brings the bar back.
    Drop(health_);
    owner_ = nullptr;
    (void)ActionExtension::SafeInvoke(OnRelese, *this);
    OnShow.Clear();
    OnHide.Clear();
    OnRelese.Clear();
}

bool HeroInfoBar::IsMyOwner(const Hero* hero) const {
    const Hero* owner = owner_.Get();
    return owner != nullptr && owner == hero;
}

void HeroInfoBar::OnLateUpdate() {
    Hero* owner = owner_.Get();
    if (GameManager::IsGameOver() || owner == nullptr || owner->IsDeath()) return;
    UpdatePosition(InfoAnchor(*owner), kFollowFactor);
}

}  // namespace tarnvale
