/*
 * Holds the menu's current screen and the way back as constant entries shared by pointer.
 * StateData carries the state, and three subclasses add the tab or board that is needed to show
 * their screen again. Listeners attach to static events, while callers use the OnShow and Start
 * methods of the instance. Both the current entry and the history begin at GlobalMap.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "adventure/Chest.h"
#include "foundation/flow/MenuStateEnum.h"
#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "screens/StoreType.h"
#include "social/LeaderboardType.h"

namespace tarnvale {

// The menu scene's screens: every request to show one records it, keeps a
// history for the back buttons and raises the screen's event, which the
// menu's screen manager turns into panels. It also starts the games.
class MenuManager final : public SingletonComponent<MenuManager> {
public:
    // One history entry; entries are equal when their states are, whatever their tabs.
    class StateData {
    public:
        explicit StateData(MenuStateEnum state) : state_(state) {}
        // The class is polymorphic so that RaiseShow can find the subclass with dynamic_cast.
        virtual ~StateData() = default;
        virtual MenuStateEnum State() const { return state_; }
        // Two Shop entries with different ShopType values are equal, so switching tabs inside the
        // shop adds no step to the way back.
        virtual bool IsEquals(const StateData& data) const { return State() == data.State(); }

    private:
        MenuStateEnum state_;
    };
    // Fixes the state to Store, so state and class cannot disagree; RaiseShow's cast relies on
    // that pairing.
    class StoreStateData final : public StateData {
    public:
        explicit StoreStateData(StoreType type) : StateData(MenuStateEnum::Store), type_(type) {}
        StoreType Type() const { return type_; }

    private:
        StoreType type_;
    };
    // Remembers the shop's tab for the way back.
    class ShopStateData final : public StateData {
    public:
        explicit ShopStateData(ShopType type) : StateData(MenuStateEnum::Shop), type_(type) {}
        ShopType Type() const { return type_; }

    private:
        ShopType type_;
    };
    // Remembers which leaderboard was open for the way back.
    class LeaderboardStateData final : public StateData {
    public:
        explicit LeaderboardStateData(LeaderboardType type) : StateData(MenuStateEnum::Leaderboard), type_(type) {}
        LeaderboardType Type() const { return type_; }

    private:
        LeaderboardType type_;
    };
    using Entry = std::shared_ptr<const StateData>;

    // Raised after the current entry has been replaced, and not when the requested screen is
    // already the current one. It carries no argument; listeners read CurrentState.
    static inline engine::StaticEvent<void()> StateChanged;
    // The show events are raised even when their screen is already current. Being static, they can
    // be subscribed to without an instance, but OnDestroy drops their handlers.
    static inline engine::StaticEvent<void()> NeedShowChooseHero;
    static inline engine::StaticEvent<void()> NeedShowGlobalMap;
    static inline engine::StaticEvent<void(StoreType)> NeedShowStore;
    static inline engine::StaticEvent<void(ShopType)> NeedShowShop;
    static inline engine::StaticEvent<void()> NeedShowAchievments;
    static inline engine::StaticEvent<void(LeaderboardType)> NeedShowLeaderboard;
    static inline engine::StaticEvent<void()> NeedShowGameSettings;
    static inline engine::StaticEvent<void()> NeedShowMultiplayer;
    static inline engine::StaticEvent<void()> NeedShowFindMultiplayerTimer;
    static inline engine::StaticEvent<void()> NeedShowCooperative;
    static inline engine::StaticEvent<void()> NeedShowFindCooperativeTimer;
    static inline engine::StaticEvent<void()> NeedShowStartStage;
    static inline engine::StaticEvent<void()> NeedShowSelectProfile;
    // Carries the callback given to OnShowNeedLoginFB. Going back does not raise this event.
    static inline engine::StaticEvent<void(std::function<void()>)> NeedShowNeedLoginFB;
    static inline engine::StaticEvent<void()> NeedShowServerDoesntAvaliable;
    // The chest is the caller's object, passed by reference.
    static inline engine::StaticEvent<void(const Chest&)> NeedShowChestRewards;

    // The current screen; GlobalMap without a menu manager.
    static MenuStateEnum CurrentState();
    // The reference lasts only as long as the entry does: a screen change may release it, so don't
    // hold on to it.
    const StateData& Current() const { return *currentState_; }
    // Newest first, and without the current screen.
    const std::vector<Entry>& PreviousStates() const { return previousStates_; }

    void OnShowChooseHero();
    void OnShowGlobalMap();
    void OnShowStore(StoreType storeType);
    void OnShowShop(ShopType shopType);
    void OnShowAchievments();
    void OnShowLeaderboard(LeaderboardType leaderboardType);
    void OnShowGameSettings();
    void OnShowMultiplayer();
    void OnShowFindMultiplayerTimer();
    void OnShowCooperative();
    void OnShowFindCooperativeTimer();
    void OnShowStartStage();
    void OnShowChestRewards(const Chest& chest);
    void OnShowSelectProfile();
    void OnShowNeedLoginFB(std::function<void()> callBack);
    void OnShowServerDoesntAvaliable();
    // Back: always leads somewhere, the global map at the end.
    void OnShowPrevious();

    // Replaces the selected stage before starting; StartAdventureGame plays the stage already
    // selected.
    void StartTutorialGame();
    void StartAdventureGame();
    void StartMultiplayerGame();
    void StartCooperativeGame();
    void SetNormalGameMode();
    void SetHardGameMode();
    void SetImpossibleGameMode();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    // Updates the history and raises StateChanged, but no show event; that is left to the caller.
    void SetCurrentState(Entry entry);
    void Init();
    // Static because it needs only the entry and the static events.
    static void RaiseShow(const StateData& entry);

    // Must never be null: it is dereferenced without a check.
    Entry currentState_ = std::make_shared<const StateData>(MenuStateEnum::GlobalMap);
    // The starting entry gives the first Back a target, and it also keeps the first screen opened
    // from the map from stacking another one.
    std::vector<Entry> previousStates_{std::make_shared<const StateData>(MenuStateEnum::GlobalMap)};
};

}  // namespace tarnvale
