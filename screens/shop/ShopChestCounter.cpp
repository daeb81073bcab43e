/*
 * Counts the chests the player holds of the configured kinds, writes the sum to a label, and shows
 * or hides the badge with a tween. Value adds up ChestCount for each kind whose flag is set, and
 * UpdateCounter writes the result. Show and Hide move only the tween, so the number has to be
 * refreshed separately.
 */
#include "screens/shop/ShopChestCounter.h"

#include <string>

#include <nlohmann/json.hpp>

#include "levels/DropChestsManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/TweensPlayer.h"
#include "profile/PlayersManager.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(ShopChestCounter::Settings, tween, type, counter)
TARNVALE_REGISTER_COMPONENT(ShopChestCounter);

int ShopChestCounter::ChestCount(DropChestType kind) const {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    const DropChestsManager* chests = DropChestsManager::ExistingInstance();
    // Without either manager the badge counts 0.
    if (players == nullptr || chests == nullptr) return 0;
    int count = 0;
    for (const std::string& id : players->HaveChestIds()) {
        // Several ids can share a kind: 2 of one gold chest and 3 of another make 5. The kind is
        // compared for equality, so pass a single kind here, not combined flags.
        if (chests->GetChestTypeById(id) == kind) count += players->HowManyChestsIHave(id);
    }
    return count;
}

int ShopChestCounter::Value() const {
    // With both flags set, 2 gold and 1 silver chest give 3; with neither, the value is 0.
    const int flags = static_cast<int>(settings_.type);
    int value = 0;
    if ((flags & static_cast<int>(DropChestType::Gold)) != 0) value += ChestCount(DropChestType::Gold);
    if ((flags & static_cast<int>(DropChestType::Silver)) != 0) value += ChestCount(DropChestType::Silver);
    return value;
}

void ShopChestCounter::UpdateCounter() {
    if (ui::Label* label = settings_.counter.Get()) label->SetText(std::to_string(Value()));
}

void ShopChestCounter::Show(bool immediately) {
    TweensPlayer* tween = settings_.tween.Get();
    if (tween == nullptr) return;
    if (immediately) {
        // Ready to play in reverse means standing at the end, which is the shown state; Hide uses
        // the opposite reset.
        tween->ResetForReversePlaying();
    } else {
        tween->PlayForward();
    }
}

void ShopChestCounter::Hide(bool immediately) {
    TweensPlayer* tween = settings_.tween.Get();
    if (tween == nullptr) return;
    if (immediately) {
        tween->ResetForForwardPlaying();
    } else {
        tween->PlayReverse();
    }
}

}  // namespace tarnvale
