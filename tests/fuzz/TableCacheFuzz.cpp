// Serves arbitrary bytes to the configuration tables' loader as what it
// finds in the data folder, then lets a real table reader (the difficulty
// manager's hero coefficients, read once per run) read the table through it. The first byte picks
// what the bytes are:
//   0: the enciphered cache "<table>.qvcsv" itself (deciphering, the table check);
//   1: a table enciphered here and cached, so the check and the reader see
//      the bytes as they are;
//   2: a plain "<table>.csv" placed in the data folder, which the loader
//      takes into its cache and the next read finds there.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "combat/HeroType.h"
#include "foundation/tools/CsvFileReader.h"
#include "platform/engine/GameObject.h"
#include "profile/DifficultyManager.h"
#include "profile/PreloadCSVConfigsManager.h"
#include "profile/TextCryptography.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using namespace tarnvale;

void ReadTable(const std::vector<std::uint8_t>& bytes) {
    CsvFileReader reader(bytes);
    CsvRow row;
    while (reader.ReadRow(row)) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::FuzzRuntime runtime("tablecache");
    if (size == 0) return 0;
    const auto dir = runtime.DataDir();
    const std::string table = DifficultyManager::kTablePath;
    fuzz::RemoveStartingWith(dir, table);
    const auto content = fuzz::Bytes(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0: fuzz::WriteFile(dir / (table + PreloadCSVConfigsManager::kCacheExtension), content); break;
        case 1: {
            const auto cipher = TextCryptography::EncryptToBytes(content);
            if (!cipher) fuzz::Fail("the table cipher refused the bytes");
            fuzz::WriteFile(dir / (table + PreloadCSVConfigsManager::kCacheExtension), *cipher);
            break;
        }
        default: fuzz::WriteFile(dir / (table + PreloadCSVConfigsManager::kPlainExtension), content); break;
    }

    (void)PreloadCSVConfigsManager::IsTable(content);
    ReadTable(PreloadCSVConfigsManager::LoadCsvFile(table));
    runtime.Restart();
    const auto& manager = engine::GameObject::Create("Difficulty").AddComponent<DifficultyManager>();
    for (int level = 0; level <= 3; ++level) {
        for (const HeroType hero : kAllHeroTypes) (void)manager.GetHeroDifficultCoef(level, hero);
    }
    (void)manager.GetHeroDifficultCoef(1000000, HeroType::Lion);
    return 0;
}
