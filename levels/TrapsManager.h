#pragma once

#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class Trap;

// The level's traps: counts the active and the used ones after every state
// change of any of them, for the stage stars, the bonus goals and the dialogs.
class TrapsManager final : public SingletonComponent<TrapsManager> {
public:
    struct Settings {
        // Used traps get a tick on the minimap.
        bool needCreateMinimapTick = false;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static inline engine::StaticEvent<void()> OnActiveTrapsChanged;
    // Every state change of a marsh trap (arming, activation, deactivation).
    static inline engine::StaticEvent<void()> OnWireTrapActivate;
    static inline engine::StaticEvent<void()> OnTowerTrapActivate;
    // Every state change while every registered trap has been used.
    static inline engine::StaticEvent<void()> OnAllTrapsActivatedAtLeastOnce;

    // A trap registered twice is logged and kept once.
    void RegisterTrap(Trap& trap);
    void UpdateActiveTraps(Trap& trap);

    // True when every registered trap has been used, and when there is none.
    [[nodiscard]] bool IsAllTrapsActivated() const { return CountUsedTraps() == CountAllTraps(); }
    int CountAllTraps() const;
    int CountUsedTraps() const;
    int ActiveTrapsCount() const { return activeTraps_; }
    const std::vector<engine::Ref<Trap>>& TrapsOnLevel() const { return trapsOnLevel_; }
    [[nodiscard]] bool NeedCreateMinimapTick() const { return settings_.needCreateMinimapTick; }

protected:
    void OnDestroy() override;

private:
    Settings settings_;
    std::vector<engine::Ref<Trap>> trapsOnLevel_;
    std::vector<engine::ListenHandle> stateChanges_;
    int activeTraps_ = 0;
};

}  // namespace tarnvale
