/*
 * Keeps a bar in place over an altar: Init binds the altar, listens for its death and shows the
 * bar, each late update moves it to the altar's anchor, and the death handler empties and hides
 * it.
 */
#include "levels/AltarHeroInfoBar.h"

#include <nlohmann/json.hpp>

#include "levels/AltarHero.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/ProgressBar.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(AltarHeroInfoBar);

void AltarHeroInfoBar::Init(AltarHero& owner) {
    BindOwner(owner);
    // Held in a handle of its own, so DeathOwner can end just this subscription.
    Hear(death_, owner.OnDeath, [this](GamePerson& person) { DeathOwner(person); });
    UpdatePosition(InfoAnchor(owner));
    Show();
}

void AltarHeroInfoBar::UpdatePosition(const engine::Vector3& ownerPosition) {
    (void)PlaceOver(ownerPosition, std::nullopt, Placing{});
}

void AltarHeroInfoBar::DeathOwner(GamePerson& /*person*/) {
    DropHealth();
    Drop(death_);
    if (ui::ProgressBar* bar = Health()) bar->SetValue(0);
    Hide();
}

void AltarHeroInfoBar::OnLateUpdate() {
    AltarHero* owner = Owner();
    if (owner == nullptr || owner->IsDeath()) return;
    UpdatePosition(InfoAnchor(*owner));
}

}  // namespace tarnvale
