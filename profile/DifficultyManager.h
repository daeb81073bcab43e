#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "combat/HeroType.h"
#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"
#include "profile/DifficultyEnum.h"
#include "profile/DifficultyPreferences.h"

namespace tarnvale {

// The chosen difficulty mode (with a temporary override) and range, kept in
// the profile, and the hero coefficients by which enemies scale the damage
// they deal, per hero and hero level.
class DifficultyManager final : public SingletonComponent<DifficultyManager> {
public:
    static constexpr const char* kTablePath = "hero_coefficients";

    // Raised when setting the mode changed the effective mode.
    static inline engine::StaticEvent<void()> OnCurrentModeChanged;

    // The override while one is set, else the profile's last difficulty.
    static DifficultyEnum CurrentMode();
    static void SetCurrentMode(DifficultyEnum mode);
    static void ResetOverrideCurrentMode();
    // Hides the profile's mode until cleared; raises nothing.
    static void SetOverrideCurrentMode(DifficultyEnum mode);

    static DifficultyRangeEnum CurrentRange();
    static void SetCurrentRange(DifficultyRangeEnum range);

    // The coefficient of a hero at a level; levels beyond the table use its
    // last row, levels of 0 or less its first. 1 for a hero the table lacks.
    float GetHeroDifficultCoef(int levelHero, HeroType type) const;

    // The scene's record for the current mode; nullptr when it has none.
    DifficultyPreferences* CurrentPreference();

protected:
    void OnDestroy() override;

private:
    using CoefTable = std::map<HeroType, std::vector<float>>;

    static const CoefTable& EnemyCoef();
    static void LoadCoef();
    static HeroType GetTypeByName(std::string_view heroName);
    const std::map<DifficultyEnum, engine::Ref<DifficultyPreferences>>& Preferences();

    static inline engine::Static<std::optional<DifficultyEnum>> overrideCurrentMode_{std::nullopt};
    // Read once per run and shared by every scene.
    static inline engine::Static<CoefTable> enemyCoef_{};

    std::optional<std::map<DifficultyEnum, engine::Ref<DifficultyPreferences>>> preferences_;
};

}  // namespace tarnvale
