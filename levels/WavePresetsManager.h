#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "levels/WavePreset.h"

namespace tarnvale {

// The level's wave presets from the configuration tables, drawn by key and
// hero level so that a key repeats no preset until every fitting one of it
// has been used.
class WavePresetsManager final : public SingletonComponent<WavePresetsManager> {
public:
    static constexpr const char* kPresetsTable = "wave_presets";
    static constexpr const char* kTutorialPresetsTable = "tutorial_wave_presets";

    // Reads the presets table; runs when the manager is created.
    void Init();
    // Reads the table's bytes; `source` names it in the log.
    void Init(std::span<const std::uint8_t> table, std::string_view source);
    // Nothing when no preset of the key suits the level.
    const WavePreset* GetPreset(const std::string& typeAndDifficulty, int heroLevel);
    // Reads the tutorial table first while no tutorial preset is loaded.
    const WavePreset* GetTutorialPreset(const std::string& presetName);
    void InitTutorialPresets(std::span<const std::uint8_t> table, std::string_view source);

    // Presets of a key not yet drawn in this round, and those drawn.
    std::size_t AvailableCount(const std::string& key) const;
    std::size_t UsedCount(const std::string& key) const;
    std::vector<std::string> Keys() const;

protected:
    void OnCreate() override;

private:
    using Pool = std::vector<std::shared_ptr<const WavePreset>>;
    std::map<std::string, Pool, std::less<>> presets_;
    std::map<std::string, Pool, std::less<>> usedPresets_;
    std::map<std::string, std::shared_ptr<const WavePreset>, std::less<>> tutorialPresets_;
};

}  // namespace tarnvale
