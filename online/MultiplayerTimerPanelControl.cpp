#include "online/MultiplayerTimerPanelControl.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "net/RequestManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MathJson.h"
#include "platform/engine/Time.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/AudioManager.h"
#include "profile/LocalizationExtentions.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(MultiplayerTimerPanelControl::Settings, PanelControl::Settings, lightTemplates,
                              intervalBetwenLights, scale, duration, amountLightPerIteration, cancelBtn,
                              searchingInfoKey, searchingInfoLbl)
TARNVALE_REGISTER_COMPONENT(MultiplayerTimerPanelControl);

void MultiplayerTimerPanelControl::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    lightSettings_ = settings;
    cancelBtn_ = settings.cancelBtn;
    searchingInfoKey_ = settings.searchingInfoKey;
    searchingInfoLbl_ = settings.searchingInfoLbl;
}

void MultiplayerTimerPanelControl::Init() {
    lights_ = &GetGameObject().AddComponent<LightBursts>(lightSettings_);
    if (ui::Button* cancel = cancelBtn_.Get()) Listen(cancel->OnClick(), [this] { CancelFind(); });
    SetSearchText(15, kShownSearchSeconds);
}

void MultiplayerTimerPanelControl::Show() {
    StopListening();
    runGame_ = Listen(RequestManager::OnRunMultiplayerGame, [this] { CreateGame(); });
    doesntFind_ = Listen(RequestManager::OnDoesntFindMultiplayerGame, [this] { TimeOut(); });
    RequestFindGame();
    Console::Log("MultiplayerTimerPanelControl", "Show()", "searching a game for", PlayersManager::UserName());
    if (LightBursts* lights = lights_.Get()) lights->ResetTime();
    elapsedTime_ = 0;
    elapsedSeconds_ = 0;
    UpdateTimer(0);
    PanelControl::Show();
}

void MultiplayerTimerPanelControl::RequestFindGame() {
    const HeroType hero = SelectHeroManager::SelectedHeroType();
    const PlayersManager* players = PlayersManager::ExistingInstance();
    const std::string userName = PlayersManager::UserName();
    if (RequestManager* requests = RequestManager::Instance()) {
        requests->FindMultiplayerGame(userName, players != nullptr ? players->GetHeroLevel(hero) : 1,
                                      players != nullptr ? players->GetHeroExperience(hero) : 0,
                                      players != nullptr ? players->GetHeroExperienceToNextHeroLevel(hero) : 0, hero,
                                      players != nullptr ? players->MultiplayerModeGamesWinned() : 0);
    }
}

void MultiplayerTimerPanelControl::OnUpdate() {
    if (!IsVisible()) return;
    const float delta = engine::Time::DeltaTime();
    elapsedTime_ += delta;
    if (const int whole = static_cast<int>(std::floor(elapsedTime_)); whole > elapsedSeconds_) {
        elapsedSeconds_ = whole;
        UpdateTimer(elapsedSeconds_);
    }
    if (LightBursts* lights = lights_.Get()) lights->Tick(delta);
}

void MultiplayerTimerPanelControl::UpdateTimer(int seconds) {
    SetSearchText(seconds, kShownSearchSeconds);
    if (seconds > 0) Console::Log("MultiplayerTimerPanelControl", "UpdateTimer()", "searching for", seconds, "s");
}

void MultiplayerTimerPanelControl::CreateGame() {
    StopListening();
    Console::Log("MultiplayerTimerPanelControl", "CreateGame()", "matched; the multiplayer scene loads");
    if (MenuManager* menu = MenuManager::ExistingInstance()) menu->StartMultiplayerGame();
}

void MultiplayerTimerPanelControl::TimeOut() {
    StopListening();
    Console::Log("MultiplayerTimerPanelControl", "TimeOut()", "no game found");
    if (MenuManager* menu = MenuManager::ExistingInstance()) menu->OnShowPrevious();
}

void MultiplayerTimerPanelControl::CancelFind() {
    StopListening();
    if (RequestManager* requests = RequestManager::Instance()) requests->CancelFindMultiplayerGame();
    AudioManager::PlayGUIsound(GuiSounds::ClickWhoosh);
    if (MenuManager* menu = MenuManager::ExistingInstance()) menu->OnShowPrevious();
}

void MultiplayerTimerPanelControl::SetSearchText(int first, int second) {
    if (ui::Label* label = searchingInfoLbl_.Get()) {
        label->SetText(TextFormat::Format(LocalizationExtentions::Localized(searchingInfoKey_),
                                          {std::to_string(first), std::to_string(second)}));
    }
}

void MultiplayerTimerPanelControl::StopListening() {
    Drop(runGame_);
    Drop(doesntFind_);
}

}  // namespace tarnvale
