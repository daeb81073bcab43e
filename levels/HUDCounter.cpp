#include "levels/HUDCounter.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "presentation/TweensPlayer.h"
#include "profile/PlayersManager.h"

namespace tarnvale {

NLOHMANN_JSON_SERIALIZE_ENUM(HUDCounter::Kind, {{HUDCounter::Kind::Gold, "Gold"},
                                                {HUDCounter::Kind::Runes, "Runes"},
                                                {HUDCounter::Kind::Chests, "Chests"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HUDCounter::Settings, kind, label)
TARNVALE_REGISTER_COMPONENT(HUDCounter);

void HUDCounter::Show(bool immediately) {
    TweensPlayer* player = GetGameObject().GetComponent<TweensPlayer>();
    if (player == nullptr) return;
    if (immediately) {
        player->ResetForReversePlaying();
    } else {
        player->PlayForward();
    }
}

void HUDCounter::UpdateCounter(int amount) {
    int value = amount;
    if (amount < 0) {
        PlayersManager* players = PlayersManager::Instance();
        if (players == nullptr) return;
        switch (settings_.kind) {
            case Kind::Gold: value = players->Gold(); break;
            case Kind::Runes: value = players->Rune(); break;
            case Kind::Chests: value = players->HowManyChestsIHave(); break;
        }
    }
    shown_ = value;
    if (ui::Label* label = settings_.label.Get()) label->SetText(std::to_string(value));
}

}  // namespace tarnvale
