#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace tarnvale {

// A gold, rune or chest counter of the level's interface; the flying
// rewards land on it. With autoUpdate it follows the profile's totals.
class HUDCounter final : public CachedComponent {
public:
    enum class CounterType : std::int32_t { Gold = 0, Rune = 1, Chest = 2 };

    struct Settings {
        // What is counted ("type" names the component itself in scene data).
        CounterType counterType = CounterType::Gold;
        bool autoUpdate = false;
        engine::Ref<ui::Label> counter;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // A negative amount shows the profile's current total of the counter's type.
    void UpdateCounter(int amount);
    void UpdateCounterWithValue(int value);
    // With a tween player on the object: at once (its end state) or played in.
    void Show(bool immediately);
    // At once (its start) or played back.
    void Hide(bool immediately);

    // "(gold) 2 500 000", "(rune) 0", or a chest count alone.
    static std::string CounterText(CounterType type, int value);

    int ShownValue() const { return shown_; }
    CounterType GetType() const { return settings_.counterType; }
    bool AutoUpdate() const { return settings_.autoUpdate; }

protected:
    void OnStart() override;

private:
    Settings settings_;
    int shown_ = 0;
};

inline constexpr std::array<std::pair<HUDCounter::CounterType, const char*>, 3> kCounterTypeNames{
    {{HUDCounter::CounterType::Gold, "Gold"},
     {HUDCounter::CounterType::Rune, "Rune"},
     {HUDCounter::CounterType::Chest, "Chest"}}};

std::string ToString(HUDCounter::CounterType type);

void to_json(nlohmann::json& j, const HUDCounter::Settings& settings);
void from_json(const nlohmann::json& j, HUDCounter::Settings& settings);

}  // namespace tarnvale
