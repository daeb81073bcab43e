#include "levels/AltarHeroInfoBar.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "levels/AltarHero.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/ProgressBar.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(AltarHeroInfoBar);

void AltarHeroInfoBar::Init(AltarHero& owner) {
    owner_ = &owner;
    Drop(health_);
    health_ = Listen(owner.OnHealthChanged,
                     [this](GamePerson& person, int current, int max) { UpdateHealth(person, current, max); });
    Drop(death_);
    death_ = Listen(owner.OnDeath, [this](GamePerson& person) { DeathOwner(person); });
    UpdateHealth(owner, owner.Health(), owner.MaxHealth());
    UpdatePosition(InfoAnchor(owner));
    Show();
}

void AltarHeroInfoBar::UpdateHealth(GamePerson& /*person*/, int current, int max) { SetHealth(current, max); }

void AltarHeroInfoBar::UpdatePosition(const engine::Vector3& ownerPosition) {
    (void)PlaceOver(ownerPosition, std::nullopt, Placing{});
}

void AltarHeroInfoBar::Show() {
    FadeTo(1, kBuildingFade, {});
    (void)ActionExtension::SafeInvoke(OnShow);
}

void AltarHeroInfoBar::Hide() {
    FadeTo(0, kBuildingFade, {});
    (void)ActionExtension::SafeInvoke(OnHide);
}

void AltarHeroInfoBar::DeathOwner(GamePerson& /*person*/) {
    Drop(health_);
    Drop(death_);
    if (ui::ProgressBar* bar = Health()) bar->SetValue(0);
    Hide();
}

void AltarHeroInfoBar::OnLateUpdate() {
    AltarHero* owner = owner_.Get();
    if (owner == nullptr || owner->IsDeath()) return;
    UpdatePosition(InfoAnchor(*owner));
}

}  // namespace tarnvale
