#pragma once

#include <cstdint>
#include <vector>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Static.h"

namespace tarnvale {

class GamePerson;

enum class RegenerationValueType : std::int32_t {
    Health = 0,
    Mana = 1,
};

// One resource a place refills: a share of the current value per second of
// contact, gathered until whole points can be given.
struct RegenerationValue {
    RegenerationValueType type = RegenerationValueType::Health;
    float percentPerSecond = 0;
    float accumulator = 0;

    void Apply(GamePerson& hero, float delta);
    void Reset() { accumulator = 0; }
};

// A healing spring or shrine: refills the current hero while it stands inside.
class RegenerationPlace final : public CachedComponent {
public:
    struct Settings {
        std::vector<RegenerationValue> values;
    };
    void Configure(const Settings& settings) { values_ = settings.values; }

    // The one switch every contact handler reads.
    [[nodiscard]] static bool UseRegenerationPlaces() { return useRegenerationPlaces_.Get(); }
    static void SetUseRegenerationPlaces(bool use) { useRegenerationPlaces_ = use; }

    void ApplyRegenerations(GamePerson& hero);
    void ResetAll();
    const std::vector<RegenerationValue>& Values() const { return values_; }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    // The current hero when `other` is its collider.
    static GamePerson* HeroOf(engine::Collider& other);

    std::vector<RegenerationValue> values_;
    static inline engine::Static<bool> useRegenerationPlaces_{true};
};

}  // namespace tarnvale
