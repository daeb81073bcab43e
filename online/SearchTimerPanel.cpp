/*
 * Drives one search from Show to one of three ends: CreateGame on a match, TimeOut on a failed
 * search, or CancelFind on the button. Each end drops both server listeners before it does
 * anything else, which also makes IsSearching false. The derived mode supplies the events, the
 * requests and the scene, and OnUpdate counts the time while the panel is visible. Configure has
 * to run before Init, which uses the button and light settings.
 */
#include "online/SearchTimerPanel.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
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

TARNVALE_UI_EXTENDED_SETTINGS(SearchTimerPanel::Settings, PanelControl::Settings, lightTemplates, intervalBetwenLights,
                              scale, duration, amountLightPerIteration, cancelBtn, searchingInfoKey, searchingInfoLbl)

SearchTimerPanel::SearchRequest SearchTimerPanel::SearchRequest::OfSelectedHero() {
    SearchRequest asked;
    asked.hero = SelectHeroManager::SelectedHeroType();
    asked.userName = PlayersManager::UserName();
    // Without a PlayersManager instance the request keeps its defaults: level 1, with no
    // experience and no wins.
    if (const PlayersManager* players = PlayersManager::ExistingInstance()) {
        asked.heroLevel = players->GetHeroLevel(asked.hero);
        asked.heroExperience = players->GetHeroExperience(asked.hero);
        asked.experienceToNextLevel = players->GetHeroExperienceToNextHeroLevel(asked.hero);
        asked.gamesWinned = players->MultiplayerModeGamesWinned();
    }
    return asked;
}

void SearchTimerPanel::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    // Copies just the LightBursts part of the settings, kept for Init to create the component
    // with.
    lightSettings_ = settings;
    cancelBtn_ = settings.cancelBtn;
    searchingInfoKey_ = settings.searchingInfoKey;
    searchingInfoLbl_ = settings.searchingInfoLbl;
}

void SearchTimerPanel::Init() {
    lights_ = &GetGameObject().AddComponent<LightBursts>(lightSettings_);
    if (ui::Button* cancel = cancelBtn_.Get()) {
        // Has to come before Listen, or it would remove this panel's own cancel handler as well.
        if (EmptiesCancelClicks()) cancel->OnClick().Clear();
        Listen(cancel->OnClick(), [this] { CancelFind(); });
    }
    // A first text for the label; Show replaces the 15 with 0.
    SetSearchText(15, kShownSearchSeconds);
}

void SearchTimerPanel::Show() {
    // A second show before the search ended would otherwise answer the server twice.
    StopListening();
    // Listening starts before the request goes out, so even an immediate answer finds its handler.
    runGame_ = Listen(MatchFound(), [this] { CreateGame(); });
    doesntFind_ = Listen(NoMatch(), [this] { TimeOut(); });
    SendFindRequest();
    Console::Log(PanelName(), "Show()", "searching a game for", PlayersManager::UserName());
    if (LightBursts* lights = lights_.Get()) lights->ResetTime();
    // Both counters restart together; an old elapsedSeconds_ of 12 would hold the label still
    // until second 13.
    elapsedTime_ = 0;
    elapsedSeconds_ = 0;
    UpdateTimer(0);
    PanelControl::Show();
}

void SearchTimerPanel::OnUpdate() {
    // A hidden panel neither counts time nor moves the lights.
    if (!IsVisible()) return;
    const float delta = engine::Time::DeltaTime();
    elapsedTime_ += delta;
    // The label changes only when a new whole second is reached: going from 2.98 to 3.03 shows 3.
    // A long frame from 2.9 to 5.1 goes straight to 5.
    if (const int whole = static_cast<int>(std::floor(elapsedTime_)); whole > elapsedSeconds_) {
        elapsedSeconds_ = whole;
        UpdateTimer(elapsedSeconds_);
    }
    if (LightBursts* lights = lights_.Get()) lights->Tick(delta);
}

void SearchTimerPanel::UpdateTimer(int seconds) {
    SetSearchText(seconds, kShownSearchSeconds);
    if (seconds > 0) Console::Log(PanelName(), "UpdateTimer()", "searching for", seconds, "s");
}

void SearchTimerPanel::CreateGame() {
    // Once the listeners are gone, a repeated match event can't start the game a second time.
    StopListening();
    Console::Log(PanelName(), "CreateGame()", "matched; the", ModeName(), "scene loads");
    if (MenuManager* menu = MenuManager::ExistingInstance()) StartGame(*menu);
}

void SearchTimerPanel::TimeOut() {
    StopListening();
    Console::Log(PanelName(), "TimeOut()", "no game found");
    if (MenuManager* menu = MenuManager::ExistingInstance()) menu->OnShowPrevious();
}

void SearchTimerPanel::CancelFind() {
    // Dropped before the request is sent, so an answer to the cancel, or a match crossing it, no
    // longer moves this screen.
    StopListening();
    SendCancelRequest();
    AudioManager::PlayGUIsound(GuiSounds::ClickWhoosh);
    if (MenuManager* menu = MenuManager::ExistingInstance()) menu->OnShowPrevious();
}

void SearchTimerPanel::SetSearchText(int first, int second) {
    if (ui::Label* label = searchingInfoLbl_.Get()) {
        // The localized text receives the seconds waited as its first argument and the shown limit
        // as its second.
        label->SetText(TextFormat::Format(LocalizationExtentions::Localized(searchingInfoKey_),
                                          {std::to_string(first), std::to_string(second)}));
    }
}

void SearchTimerPanel::StopListening() {
    Drop(runGame_);
    Drop(doesntFind_);
}

}  // namespace tarnvale
