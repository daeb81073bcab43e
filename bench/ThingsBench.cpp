// A hero's 17 summed stats read through an inventory of seven things, each
// with table bonuses and bonuses that hold while another carried thing is
// there (target: under 10 us for all 17).
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchRuntime.h"
#include "combat/IParametersContainer.h"
#include "combat/LayerRef.h"
#include "items/Inventory.h"
#include "items/ThingEquipment.h"
#include "items/ThingWeapon.h"
#include "platform/engine/GameObject.h"

namespace {

using namespace tarnvale;

// Picks a stat's value from its type alone. Flags are handled apart because 40 cast to bool would
// be true, and enums because 40 need not be one of their values; they get their zero value
// instead.
template <class T>
T ThingsBenchValue() {
    if constexpr (std::is_same_v<T, bool>) {
        return false;
    } else if constexpr (std::is_enum_v<T>) {
        return T{};
    } else {
        return static_cast<T>(40);
    }
}

// The class layer under the inventory: the same value for every stat.
class ThingsBenchClass final : public StoredStatsLayer {
public:
// Expands to one override per stat in the lists it is passed to; the two lists given
// TARNVALE_STAT_SKIP get none from here. The initial argument is ignored, as the value comes from
// the type.
#define TARNVALE_THINGS_BENCH_VALUE(name, type, initial) \
    type name() override { return ThingsBenchValue<type>(); }
    TARNVALE_STATS(TARNVALE_THINGS_BENCH_VALUE, TARNVALE_STAT_SKIP, TARNVALE_THINGS_BENCH_VALUE,
                   TARNVALE_THINGS_BENCH_VALUE, TARNVALE_STAT_SKIP)
#undef TARNVALE_THINGS_BENCH_VALUE
};

// Builds a row of 42 cells: the id in cell 0, nine fixed cells in 1 to 9, then sixteen pairs from
// cell 10 on, each a value followed by its multiplied flag. Pairs that are not filled stay empty.
CsvRow ThingsBenchRow(const std::string& id, int firstType) {
    CsvRow row;
    for (const char* cell : {"1", "1", "0", "1", "1", "1", "2", "1", "3"}) row.emplace_back(cell);
    row.insert(row.begin(), id);
    row.resize(42);
    // Four bonuses each, half of them multiplied.
    for (int k = 0; k < 4; ++k) {
        // Steps of four modulo 16 give four different types for any start. With firstType 6 they
        // are 6, 10, 14 and 2; type 6 fills cells 22 and 23 with 3 and 0, type 10 fills cells 30
        // and 31 with 0.1 and 1.
        const std::size_t type = static_cast<std::size_t>((firstType + 4 * k) % 16);
        row[10 + 2 * type] = k % 2 == 0 ? "3" : "0.1";
        row[11 + 2 * type] = k % 2 == 0 ? "0" : "1";
    }
    return row;
}

struct ThingsBenchScene {
    ThingsBenchScene() : bench("bench-things") {
        // The inventory sits on top of the class layer, so a stat read from it starts from that
        // layer's fixed value.
        inventory = std::make_unique<Inventory>(Inventory::HeroSlots(),
                                                LayerRef<IParametersContainer>(std::make_shared<ThingsBenchClass>()));
        // The order matters: index 0 becomes the weapon, and each thing's condition names the one
        // after it.
        const std::vector<std::pair<std::string, InventoryType>> kinds{
            {"sword", InventoryType::Weapons}, {"cloak", InventoryType::Clothes}, {"cuirass", InventoryType::Armors},
            {"ring", InventoryType::Jewels},   {"boots", InventoryType::Shoes},   {"scroll", InventoryType::Scrolls},
            {"bottle", InventoryType::Bottles}};
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            ThingBase::Settings settings;
            settings.thingId = kinds[i].first;
            settings.thingType = kinds[i].second;
            engine::GameObject& object = engine::GameObject::Create(kinds[i].first);
            // Only the sword is a ThingWeapon; the other six share ThingRing whatever their
            // thingType says. The casts give both branches one common type.
            ThingBase& thing = i == 0 ? static_cast<ThingBase&>(object.AddComponent<ThingWeapon>(settings))
                                      : static_cast<ThingBase&>(object.AddComponent<ThingRing>(settings));
            // The index shifts the bonus types: the sword starts at type 0, the cloak at 1. From
            // the boots on, at 4, the types of the first three things come round again.
            thing.Init(ThingsBenchRow(kinds[i].first, static_cast<int>(i)));
            // Two bonuses on the next thing, one on a thing nobody carries.
            CsvRow reference;
            reference.emplace_back(kinds[i].first);
            // The remainder wraps the last thing round, so the bottle depends on the sword and the
            // seven conditions form a ring that holds once all are carried.
            reference.emplace_back(kinds[(i + 1) % kinds.size()].first);
            // Two cells are filled already, so this adds 17 cells of "1".
            reference.resize(19, "1");
            thing.AddConditionalParameter(reference);
            CsvRow missing;
            missing.emplace_back(kinds[i].first);
            missing.emplace_back("nothing");
            // A different number from the row above, so a bonus wrongly counted for the uncarried
            // thing would change the sums.
            missing.resize(19, "2");
            thing.AddConditionalParameter(missing);
            if (!inventory->TryAdd(thing, nullptr)) state = "a thing was refused";
        }
    }

    // Must stay ahead of the inventory: members are destroyed in reverse, so the inventory goes
    // while the runtime with its things still exists.
    bench::BenchRuntime bench;
    std::unique_ptr<Inventory> inventory;
    // Null means every thing was taken. The constructor has no benchmark state to report to, so it
    // leaves the message here for the caller.
    const char* state = nullptr;
};

void BM_HeroStatsThroughSevenThings(benchmark::State& state) {
    ThingsBenchScene scene;
    // The count also catches a thing that was accepted but is not listed. Leaving before the loop
    // keeps a lighter inventory from being timed as if it were full.
    if (scene.state != nullptr || scene.inventory->GetAllThings().size() != 7) {
        state.SkipWithError("the seven things are not carried");
        return;
    }
    Inventory& layer = *scene.inventory;
    // One iteration reads all 17 stats, so the reported time is for the whole set and not for one
    // stat.
    for (auto _ : state) {
        benchmark::DoNotOptimize(layer.Strength());
        benchmark::DoNotOptimize(layer.Agility());
        benchmark::DoNotOptimize(layer.Intelligence());
        benchmark::DoNotOptimize(layer.HealthRegeneration());
        benchmark::DoNotOptimize(layer.MaxHealth());
        benchmark::DoNotOptimize(layer.ManaRegeneration());
        benchmark::DoNotOptimize(layer.MaxMana());
        benchmark::DoNotOptimize(layer.Damage());
        benchmark::DoNotOptimize(layer.PhysicsResist());
        benchmark::DoNotOptimize(layer.MagicResist());
        benchmark::DoNotOptimize(layer.MoveSpeed());
        benchmark::DoNotOptimize(layer.AttackSpeed());
        benchmark::DoNotOptimize(layer.DodgeChance());
        benchmark::DoNotOptimize(layer.CriticalChance());
        benchmark::DoNotOptimize(layer.CriticalDamageChance());
        benchmark::DoNotOptimize(layer.AttackRange());
        benchmark::DoNotOptimize(layer.VisualRange());
    }
}
BENCHMARK(BM_HeroStatsThroughSevenThings)->Unit(benchmark::kMicrosecond);

}  // namespace
