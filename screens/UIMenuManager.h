#pragma once

#include <functional>
#include <string>

#include "adventure/Chest.h"
#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "screens/MenuPanels.h"
#include "screens/StoreType.h"
#include "social/LeaderboardType.h"

namespace tarnvale {

// Turns the menu flow's requests into panels: hides what is in the way,
// shows the requested panel and drops further requests until that panel has
// finished appearing. Keeps the phone or the tablet panel set and destroys
// the other.
class UIMenuManager final : public SingletonComponent<UIMenuManager> {
public:
    struct Settings {
        engine::Ref<MenuPanels> panelsForTablet;
        engine::Ref<MenuPanels> panelsForPhone;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    MenuPanels* CurrentPanels() const { return currentPanels_.Get(); }
    bool LockedButtons() const { return lockedButtons_; }
    bool GlobalMapIsZooming() const;
    bool GlobalMapIsMoving() const;

    void OpenGlobalMapPanel();
    void OpenChooseHero();
    void OpenAchievements();
    void OpenGameSettings();
    void OpenMultiplayer();
    void OpenFindMultiplayerTimer();
    void OpenCooperative();
    void OpenFindCooperativeTimer();
    void OpenStartStage();
    void OpenStore(StoreType storeType);
    void OpenShop(ShopType shopType);
    void OpenLeaderboard(LeaderboardType leaderboardType);
    void OpenChestRewards(const Chest& chest);
    void OpenSelectProfile();
    void OpenNeedLoginFB(std::function<void()> callback);
    void OpenServerDoesntAvailable();

    void TurnOffAll();
    void TurnOffAllExcept(const PanelControl* panel);
    void ShowPanel(PanelControl* panel);

protected:
    void OnCreate() override;

private:
    // The lock is released when the panel being opened settles, shown or hidden.
    void Lock(PanelControl* panel);
    void UnlockButtons(PanelControl& panel);
    void ListenToPanels();
    static void LogJump(const std::string& screen);

    Settings settings_;
    engine::Ref<MenuPanels> currentPanels_;
    engine::Ref<PanelControl> awaitedPanel_;
    bool lockedButtons_ = false;
};

}  // namespace tarnvale
