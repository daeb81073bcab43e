/*
 * Reads two tables into WavePreset objects and deals them out. In both tables the enemy rows,
 * whose first cell is empty, come before the named row that closes them into a preset, so the
 * readers collect enemies until such a row arrives. Main presets are pooled by group and
 * difficulty and move between presets_ and usedPresets_ as GetPreset draws them; tutorial presets
 * are looked up by name and are not used up. The maps own the presets, and callers get plain
 * pointers.
 */
#include "levels/WavePresetsManager.h"

#include <optional>
#include <utility>

#include "foundation/tools/Console.h"
#include "foundation/tools/CsvFileReader.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Random.h"
#include "profile/PreloadCSVConfigsManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(WavePresetsManager);

namespace {
constexpr const char* kPresetsClass = "WavePresetsManager";

// An empty cell is 0 and a comma is the decimal point, as the tables are written.
std::optional<float> WavePresetsNumber(std::string_view cell) {
    if (cell.empty()) return 0.0f;
    return TextFormat::ParseFloatCommaDecimal(cell);
}

// An empty view also stands for a column the row doesn't have, so a caller that must tell the two
// apart checks the row's size itself. The view points into the row and holds only until the row is
// read anew.
std::string_view WavePresetsCell(const CsvRow& row, std::size_t column) {
    return column < row.size() ? std::string_view(row[column]) : std::string_view();
}

// This only reports; the callers return right after it, and presets closed by earlier rows stay
// loaded.
void WavePresetsStop(std::string_view source, int line, std::string_view what, std::string_view cell) {
    Console::Error(kPresetsClass, "Init()", source, "line", line, what, engine::AsciiText::Printable(cell),
                   "is not a number; the table is read no further");
}
}  // namespace

void WavePresetsManager::OnCreate() { Init(); }

void WavePresetsManager::Init() {
    const std::vector<std::uint8_t> bytes = PreloadCSVConfigsManager::LoadCsvFile(kPresetsTable);
    Init(bytes, kPresetsTable);
}

// The pools are rebuilt from nothing, so pointers from earlier GetPreset calls must not be used
// afterwards. Columns from the fourth on are difficulties, named by the header. An enemy row holds
// an empty cell, group, type and an interval per difficulty; a closing row holds name, preset
// group, hero levels and a time per difficulty.
void WavePresetsManager::Init(std::span<const std::uint8_t> table, std::string_view source) {
    presets_.clear();
    usedPresets_.clear();
    CsvFileReader reader(table);
    CsvRow row;
    if (!reader.ReadRow(row)) {
        Console::Error(kPresetsClass, "Init()", source, "has no header; no presets");
        return;
    }
    std::vector<std::string> difficulties;
    for (std::size_t column = 3; column < row.size(); ++column) difficulties.push_back(row[column]);
    // One list per difficulty column, since one enemy row can feed several of them with different
    // intervals.
    std::vector<std::vector<EnemyData>> pending(difficulties.size());
    // Counts rows with the header as the first, so the first data row is logged as 2.
    int line = 1;
    while (reader.ReadRow(row)) {
        ++line;
        const std::string_view first = WavePresetsCell(row, 0);
        if (row.size() < 3 + difficulties.size()) {
            Console::Error(kPresetsClass, "Init()", source, "line", line, "has", row.size(), "cells of",
                           3 + difficulties.size(), "; the missing columns count as \"-\"");
        }
        if (first.empty()) {
            const std::optional<int> group = TextFormat::ParseInt32(WavePresetsCell(row, 1));
            if (!group) return WavePresetsStop(source, line, "group", WavePresetsCell(row, 1));
            for (std::size_t i = 0; i < difficulties.size(); ++i) {
                const std::string_view cell = WavePresetsCell(row, 3 + i);
                // The size check keeps a missing column apart from an empty cell: both read as an
                // empty view, and an empty cell adds the enemy with an interval of 0.
                if (cell == "-" || 3 + i >= row.size()) continue;
                const std::optional<float> interval = WavePresetsNumber(cell);
                if (!interval) return WavePresetsStop(source, line, "interval", cell);
                pending[i].push_back(EnemyData{*group, std::string(WavePresetsCell(row, 2)), *interval});
            }
            continue;
        }
        const std::optional<std::pair<int, int>> levels = WavePreset::ParseLevels(WavePresetsCell(row, 2));
        if (!levels) return WavePresetsStop(source, line, "hero levels", WavePresetsCell(row, 2));
        for (std::size_t i = 0; i < difficulties.size(); ++i) {
            const std::string_view cell = WavePresetsCell(row, 3 + i);
            // A difficulty without enemies makes no preset. Its time cell isn't parsed either, so
            // a bad number there doesn't stop the reading.
            if (cell == "-" || 3 + i >= row.size() || pending[i].empty()) continue;
            const std::optional<float> time = WavePresetsNumber(cell);
            if (!time) return WavePresetsStop(source, line, "time to the next wave", cell);
            auto preset = std::make_shared<const WavePreset>(std::string(first), WavePresetsCell(row, 1), levels->first,
                                                             levels->second, *time, difficulties[i], pending[i]);
            // Copied out first, because the pointer is moved into the pool on the next line.
            const std::string key = preset->TypeAndDifficulty();
            presets_[key].push_back(std::move(preset));
            (void)usedPresets_[key];
        }
        // Emptied for all difficulties, also those that made no preset here, or their enemies
        // would run on into the next one.
        for (std::vector<EnemyData>& list : pending) list.clear();
    }
    for (const auto& [key, pool] : presets_) Console::DebugLog(kPresetsClass, "Init()", key, pool.size());
}

// Each call is a draw that moves one preset from the available pool to the used one. With two
// presets for levels 1-5 and one for 6-10, a level 3 hero gets the first two in random order; the
// third call brings both back and leaves the 6-10 one where it is.
const WavePreset* WavePresetsManager::GetPreset(const std::string& typeAndDifficulty, int heroLevel) {
    const auto found = presets_.find(typeAndDifficulty);
    if (found == presets_.end()) return nullptr;
    Pool& available = found->second;
    Pool& used = usedPresets_[typeAndDifficulty];
    // An empty pool takes back all its used presets, whether they fit this hero level or not.
    if (available.empty()) {
        if (used.empty()) return nullptr;
        available.insert(available.end(), used.begin(), used.end());
        used.clear();
    }
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < available.size(); ++i) {
        if (available[i]->IsSupportHeroLevel(heroLevel)) candidates.push_back(i);
    }
    if (candidates.empty()) {
        // The fitting ones were all drawn: they go back for another round.
        for (auto it = used.begin(); it != used.end();) {
            if ((*it)->IsSupportHeroLevel(heroLevel)) {
                available.push_back(*it);
                candidates.push_back(available.size() - 1);
                // erase gives the iterator after the removed entry, so this branch must not step
                // on as well.
                it = used.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (candidates.empty()) return nullptr;
    const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
    // The pick counts candidates, not presets: with candidates 0, 2 and 5, a pick of 1 means the
    // preset at index 2.
    const std::size_t at = candidates[static_cast<std::size_t>(pick)];
    // This copy keeps the preset alive between its removal from one pool and its entry into the
    // other, whose share then keeps the returned pointer valid.
    std::shared_ptr<const WavePreset> preset = available[at];
    available.erase(available.begin() + static_cast<std::ptrdiff_t>(at));
    used.push_back(preset);
    return preset.get();
}

// The table is read on first use. Should it give no preset, the map stays empty and the next call
// reads it again.
const WavePreset* WavePresetsManager::GetTutorialPreset(const std::string& presetName) {
    if (tutorialPresets_.empty()) {
        const std::vector<std::uint8_t> bytes = PreloadCSVConfigsManager::LoadCsvFile(kTutorialPresetsTable);
        InitTutorialPresets(bytes, kTutorialPresetsTable);
    }
    const auto found = tutorialPresets_.find(presetName);
    return found != tutorialPresets_.end() ? found->second.get() : nullptr;
}

// Rows are ordered as in Init, but there is a single value column, "-" is not skipped, and the
// difficulty is fixed to "e". Nothing is cleared beforehand, so presets loaded earlier stay.
void WavePresetsManager::InitTutorialPresets(std::span<const std::uint8_t> table, std::string_view source) {
    CsvFileReader reader(table);
    CsvRow row;
    if (!reader.ReadRow(row)) return;
    std::vector<EnemyData> pending;
    int line = 1;
    while (reader.ReadRow(row)) {
        ++line;
        const std::string_view first = WavePresetsCell(row, 0);
        if (first.empty()) {
            const std::optional<int> group = TextFormat::ParseInt32(WavePresetsCell(row, 1));
            if (!group) return WavePresetsStop(source, line, "group", WavePresetsCell(row, 1));
            const std::optional<float> interval = WavePresetsNumber(WavePresetsCell(row, 3));
            if (!interval) return WavePresetsStop(source, line, "interval", WavePresetsCell(row, 3));
            pending.push_back(EnemyData{*group, std::string(WavePresetsCell(row, 2)), *interval});
            continue;
        }
        const std::optional<std::pair<int, int>> levels = WavePreset::ParseLevels(WavePresetsCell(row, 2));
        if (!levels) return WavePresetsStop(source, line, "hero levels", WavePresetsCell(row, 2));
        const std::optional<float> time = WavePresetsNumber(WavePresetsCell(row, 3));
        if (!time) return WavePresetsStop(source, line, "time to the next wave", WavePresetsCell(row, 3));
        const std::string name(first);
        // A named row with no enemies before it makes nothing. For a repeated name the first
        // preset is kept, and with it the pointers already given out.
        if (!pending.empty() && !tutorialPresets_.contains(name)) {
            tutorialPresets_.emplace(
                name, std::make_shared<const WavePreset>(name, WavePresetsCell(row, 1), levels->first, levels->second,
                                                         *time, "e", pending));
        } else if (!pending.empty()) {
            Console::Error(kPresetsClass, "InitTutorialPresets()", source, "line", line, "preset",
                           engine::AsciiText::Printable(name), "is there already; the first one stays");
        }
        pending.clear();
    }
}

std::size_t WavePresetsManager::AvailableCount(const std::string& key) const {
    const auto found = presets_.find(key);
    return found != presets_.end() ? found->second.size() : 0;
}

// A preset sits in one pool or the other, so the two counts of a key add up to what the table gave
// it.
std::size_t WavePresetsManager::UsedCount(const std::string& key) const {
    const auto found = usedPresets_.find(key);
    return found != usedPresets_.end() ? found->second.size() : 0;
}

// The keys come sorted, as the map holds them, and include those whose presets are all drawn.
std::vector<std::string> WavePresetsManager::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, pool] : presets_) keys.push_back(key);
    return keys;
}

}  // namespace tarnvale
