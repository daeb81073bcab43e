#include "profile/RunePackCatalogue.h"

#include <cstdint>
#include <vector>

#include "foundation/tools/Console.h"
#include "foundation/tools/CsvFileReader.h"
#include "foundation/tools/TextFormat.h"
#include "profile/PreloadCSVConfigsManager.h"

namespace tarnvale {

namespace {
constexpr const char* kClass = "RunePackCatalogue";
}

std::optional<int> RunePackCatalogue::Runes(std::string_view productId) {
    if (!*loaded_) {
        packs_ = Load();
        loaded_ = true;
    }
    const Packs& packs = *packs_;
    const auto found = packs.find(productId);
    if (found == packs.end()) return std::nullopt;
    return found->second;
}

RunePackCatalogue::Packs RunePackCatalogue::Load() {
    Packs packs;
    const std::vector<std::uint8_t> bytes = PreloadCSVConfigsManager::LoadCsvFile(kTablePath);
    CsvFileReader reader(bytes);
    CsvRow row;
    // The header row: product id, runes.
    if (!reader.ReadRow(row)) {
        Console::Error(kClass, "Load()", "no rows in", kTablePath);
        return packs;
    }
    int line = 1;
    while (reader.ReadRow(row)) {
        ++line;
        // A bad row is left out: an order for its product is then refused, not
        // credited with a guess.
        if (row.size() < 2 || row[0].empty()) {
            Console::Error(kClass, "Load()", "row without a product and runes:", kTablePath, line);
            continue;
        }
        const std::optional<std::int32_t> runes = TextFormat::ParseInt32(row[1]);
        if (!runes || *runes < 1) {
            Console::Error(kClass, "Load()", "runes not a positive number:", kTablePath, line, row[1]);
            continue;
        }
        if (!packs.emplace(row[0], *runes).second) {
            Console::Error(kClass, "Load()", "product listed twice (first kept):", kTablePath, line, row[0]);
        }
    }
    return packs;
}

}  // namespace tarnvale
