#pragma once

#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class FireEvent;
class LightFireplacesEvent;

// Counts the level's fireplaces and tells the level when one is lit and
// when the last one is.
class FireEventManager final : public SingletonComponent<FireEventManager> {
public:
    struct Settings {
        std::vector<engine::Ref<LightFireplacesEvent>> lightFireplacesEvents;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static inline engine::StaticEvent<void(FireEvent&)> OnLightedFire;
    static inline engine::StaticEvent<void()> OnAllFirePlacesLighted;

    // Each fireplace when its scene starts.
    void RegisterFirePlace(FireEvent& fire);
    // Shows the first group of that number on the map; nothing when none has it.
    void RunFireplaceEvent(int fireplaceEventNumber);

    int CountAllFireplaces() const { return countAllFirePlaces_; }
    // Registered and not lit yet.
    int CountActiveFirePlaces() const { return static_cast<int>(firePlaces_.size()); }
    // True also when the level has none.
    [[nodiscard]] bool AllFirePlacesLighted() const { return firePlaces_.empty(); }
    // The ones not lit yet, in the order they came; destroyed ones left out.
    std::vector<FireEvent*> FirePlaces() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Fire_OnLighted(FireEvent& fire);

    struct Unlit {
        engine::Ref<FireEvent> fire;
        engine::ListenHandle lighted;
    };
    Settings settings_;
    std::vector<Unlit> firePlaces_;
    int countAllFirePlaces_ = 0;
};

}  // namespace tarnvale
