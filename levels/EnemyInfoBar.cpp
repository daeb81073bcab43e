/*
 * Fades an enemy's bar in and out from two inputs, its health and its selection, and moves it
 * after the enemy each late update. isVisible_ remembers that the enemy is hurt and alive, so a
 * lost selection knows which alpha to return to. Death, game over and a lost owner all end in
 * Relese, which readies the bar for another enemy.
 */
#include "levels/EnemyInfoBar.h"

#include <nlohmann/json.hpp>

#include "foundation/flow/GameManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Widget.h"
#include "units/Enemy.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(EnemyInfoBar);

void EnemyInfoBar::Init(Enemy& owner) {
    BindOwner(owner);
    Hear(selection_, owner.OnSelectionChanged, [this](bool show) { UpdateSelector(show); });
    Hear(death_, owner.OnDeath, [this](GamePerson& person) { DeathOwner(person); });
    UpdatePosition(InfoAnchor(owner), 1);
}

void EnemyInfoBar::UpdateHealth(GamePerson& person, int current, int max) {
    SetHealth(current, max);
    // At 98 of 100 health the share is 0.98 and the bar shows, at alpha 0.5 or at 1 while
    // selected; at 995 of 1000 it fades out.
    if (HealthValue() < kHurtShare) {
        isVisible_ = !person.IsDeath();
        if (isVisible_) {
            TweenToAlpha(isSelected_ ? 1.0f : kHurtAlpha, [this] { ShowDone(); });
        } else {
            TweenToAlpha(0, [this] { HideDone(); });
        }
        return;
    }
    isVisible_ = false;
    TweenToAlpha(0, [this] { HideDone(); });
}

void EnemyInfoBar::UpdateSelector(bool show) {
    isSelected_ = show;
    if (show) {
        TweenToAlpha(1, [this] { ShowDone(); });
    } else if (isVisible_) {
        TweenToAlpha(kHurtAlpha, [this] { ShowDone(); });
    } else {
        TweenToAlpha(0, [this] { HideDone(); });
    }
}

void EnemyInfoBar::UpdatePosition(const engine::Vector3& ownerPosition, float factor) {
    Placing placing;
    placing.jumpFar = true;
    (void)PlaceOver(ownerPosition, factor, placing);
}

int EnemyInfoBar::SetDepth(int depth) {
    if (ui::ProgressBar* bar = Health()) {
        if (ui::Widget* foreground = bar->Foreground()) foreground->SetDepth(depth - 1);
        if (ui::Widget* background = bar->Background()) background->SetDepth(depth - 2);
    }
    // The result can be passed on as the next bar's depth: 10 puts the parts at 9 and 8 and
    // returns 8, so the next bar takes 7 and 6.
    return depth - 2;
}

void EnemyInfoBar::DeathOwner(GamePerson& /*person*/) {
    if (ui::ProgressBar* bar = Health()) bar->SetValue(0);
    TweenToAlpha(0, [this] { Relese(); });
    // Dropped at once, not at the fade's end, so a late health or selection change cannot start
    // another fade in place of the one that ends in Relese.
    DropOwnerHandlers();
}

void EnemyInfoBar::DropOwnerHandlers() {
    DropHealth();
    Drop(selection_);
    Drop(death_);
}

void EnemyInfoBar::Relese() {
    if (ui::ProgressBar* bar = Health()) bar->SetValue(0);
    DropOwnerHandlers();
    ReleseTo(OnRelese, *this);
    // A flag kept from this owner would show the next enemy's first wound at full alpha instead of
    // half.
    isSelected_ = false;
    isVisible_ = false;
}

void EnemyInfoBar::OnLateUpdate() {
    Enemy* owner = Owner();
    if (GameManager::IsGameOver() || owner == nullptr || owner->IsDeath()) {
        if (IsShow()) Relese();
        return;
    }
    UpdatePosition(InfoAnchor(*owner), engine::Time::DeltaTime() * MoveSpeedFactor());
}

}  // namespace tarnvale
