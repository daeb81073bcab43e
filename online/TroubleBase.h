#pragma once

#include <functional>
#include <string>

#include "combat/StatDeltas.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class Timer;

// A hindrance one player sends the other in the player-against-player mode,
// set up on the troubles manager's object and used there in place. It counts
// its uses, refuses them at its limit, and answers the stat deltas of a stat
// layer member (none here; the kinds override theirs).
class TroubleBase : public engine::Component, public StatDeltas {
public:
    struct Settings {
        std::string troubleName;
        std::string troubleDescription;
        std::string iconName;
        std::string id;
        std::string group = "base";
        int maxUseTimes = 0;
        float delayBetweenUse = 0;
        std::string storeItemId;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // Raised after every use, with the trouble itself.
    engine::Event<void(TroubleBase&)> OnTroubleActivated;

    virtual std::string Name() const { return settings_.troubleName; }
    virtual std::string Description() const { return settings_.troubleDescription; }
    virtual std::string IconName() const { return settings_.iconName; }
    // Uses left in this game.
    [[nodiscard]] virtual bool IsAvailableToUse() const { return useCount_ < settings_.maxUseTimes; }
    [[nodiscard]] virtual bool IsActive() const { return true; }
    // The plain trouble is used at once, without a check.
    [[nodiscard]] virtual bool TryUse();

    const std::string& Id() const { return settings_.id; }
    const std::string& StoreItemId() const { return settings_.storeItemId; }
    const std::string& Group() const { return settings_.group; }
    int UseCount() const { return useCount_; }
    int MaxUseTimes() const { return settings_.maxUseTimes; }
    float DelayBetweenUse() const { return settings_.delayBetweenUse; }

protected:
    void Use();

    // The use of a timed kind: refused while it is not available, otherwise
    // the timer starts with `seconds` (0 or less: no time-out, so it runs for
    // the rest of the game) before the plain use, so every listener of the
    // use already sees it running. No timer, no use.
    [[nodiscard]] bool UseWithTimer(Timer* timer, float seconds);
    // A timer of this trouble, made once in game time on its own object and
    // remade when the engine destroyed it; nullptr (logged) without a timer
    // manager. Its time-out stops it, clears the time-out and calls `ended`;
    // `tick` is bound to the per-frame event `tickEvent`.
    Timer* KeepTimer(engine::Ref<Timer>& kept, engine::Event<void(float)> Timer::*tickEvent,
                     std::function<void(float)> tick, std::function<void()> ended);
    // Started and not yet stopped.
    [[nodiscard]] static bool IsRunning(const engine::Ref<Timer>& timer);
    // Stops it and clears its time-out and elapsed time.
    static void StopAndClear(Timer& timer);

private:
    Settings settings_;
    int useCount_ = 0;
    engine::ListenHandle timeOut_;
    engine::ListenHandle tick_;
};

TARNVALE_UI_DECLARE_SETTINGS(TroubleBase::Settings);

}  // namespace tarnvale
