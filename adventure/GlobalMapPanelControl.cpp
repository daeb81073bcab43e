#include "adventure/GlobalMapPanelControl.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/AudioManager.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(GlobalMapPanelControl::Settings, PanelControl::Settings, settingsBtn, storeBtn)
TARNVALE_REGISTER_COMPONENT(GlobalMapPanelControl);

void GlobalMapPanelControl::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    settings_ = settings;
}

void GlobalMapPanelControl::Init() {
    // The button's one action, however often the map is made.
    if (ui::Button* button = settings_.settingsBtn.Get()) {
        button->OnClick().Clear();
        Listen(button->OnClick(), [this] { OpenSettings(); });
    }
    if (ui::Button* button = settings_.storeBtn.Get()) {
        button->OnClick().Clear();
        Listen(button->OnClick(), [this] { OpenRecommendStore(); });
    }
    Listen(PlayersManager::OnGoldCountChanged, [this](int gold, int) {
        if (automatic_) shownGold_ = gold;
    });
    Listen(PlayersManager::OnRuneCountChanged, [this](int rune, int) {
        if (automatic_) shownRune_ = rune;
    });
    CountersManager::RegistrationCounter(CouterValueType::Gold, this);
    CountersManager::RegistrationCounter(CouterValueType::Rune, this);
    UpdateManual(CouterValueType::Gold);
    UpdateManual(CouterValueType::Rune);
}

void GlobalMapPanelControl::Relese() {
    CountersManager::UnregistrationCounter(CouterValueType::Gold, this);
    CountersManager::UnregistrationCounter(CouterValueType::Rune, this);
}

void GlobalMapPanelControl::OpenSettings() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    if (MenuManager* menu = MenuManager::ExistingInstance()) menu->OnShowGameSettings();
}

void GlobalMapPanelControl::OpenRecommendStore() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    MenuManager* menu = MenuManager::ExistingInstance();
    if (menu == nullptr) return;
    const PlayersManager* players = PlayersManager::ExistingInstance();
    const bool chests = players != nullptr && (players->HowManyChestsIHave() > 0 || !players->LastOpenChest().empty());
    menu->OnShowShop(chests ? ShopType::Chests : ShopType::Recommend);
}

void GlobalMapPanelControl::UpdateManual(CouterValueType valueType) {
    const PlayersManager* players = PlayersManager::Instance();
    if (players == nullptr) return;
    if (valueType == CouterValueType::Gold) {
        shownGold_ = players->Gold();
    } else {
        shownRune_ = players->Rune();
    }
}

}  // namespace tarnvale
