#include "levels/TrapInfoBar.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "levels/Trap.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(TrapInfoBar);

void TrapInfoBar::Init(Trap& owner) {
    owner_ = &owner;
    Drop(health_);
    health_ = Listen(owner.OnHealthChanged,
                     [this](GamePerson& person, int current, int max) { UpdateHealth(person, current, max); });
    Drop(hide_);
    hide_ = Listen(owner.OnHideInfoBar, [this] { Hide(); });
    Drop(show_);
    show_ = Listen(owner.OnShowInfoBar, [this] { Show(); });
    UpdateHealth(owner, owner.Health(), owner.MaxHealth());
    UpdatePosition(InfoAnchor(owner));
    Show();
}

void TrapInfoBar::UpdateHealth(GamePerson& /*person*/, int current, int max) { SetHealth(current, max); }

void TrapInfoBar::UpdatePosition(const engine::Vector3& ownerPosition) {
    (void)PlaceOver(ownerPosition, std::nullopt, Placing{});
}

void TrapInfoBar::Show() {
    FadeTo(1, kBuildingFade, {});
    (void)ActionExtension::SafeInvoke(OnShow);
}

void TrapInfoBar::Hide() {
    FadeTo(0, kBuildingFade, {});
    (void)ActionExtension::SafeInvoke(OnHide);
}

void TrapInfoBar::OnLateUpdate() {
    Trap* owner = owner_.Get();
    if (owner == nullptr || owner->IsDeath()) return;
    UpdatePosition(InfoAnchor(*owner));
}

}  // namespace tarnvale
