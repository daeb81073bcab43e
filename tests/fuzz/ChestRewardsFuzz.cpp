// Feeds arbitrary bytes to the chest readers. The first byte picks what the
// rest is:
//   0: a chest's reward list as the profile and the server hold it; what
//      reads is written back and must read again as the same rewards;
//   1: a chest's chance table ("DropChestChances/<preset>"), read by a gold
//      chest that then draws from it, forced and from its pool;
//   2: the bonus stage's skills presets ("bonus_stage_skills_preferences").
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/flow/TimerManager.h"
#include "foundation/tools/CsvFileReader.h"
#include "items/ThingBottle.h"
#include "items/ThingEquipment.h"
#include "items/ThingScroll.h"
#include "items/ThingsManager.h"
#include "levels/BonusLevelManager.h"
#include "levels/ChestReward.h"
#include "levels/DropChest.h"
#include "platform/engine/GameObject.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using namespace tarnvale;

// Compares the four values that a reward must keep through being written and read.
bool ChestRewardsFuzzSame(const ChestReward& a, const ChestReward& b) {
    return a.Type() == b.Type() && a.ThingId() == b.ThingId() && a.Amount() == b.Amount() && a.Id() == b.Id();
}

// The written text is not compared with the input, which may be malformed or spelled differently.
// Only the rewards that could be read have to survive the round trip.
void ChestRewardsFuzzList(std::string_view text) {
    const std::vector<ChestReward> rewards = DropChest::DeserializeRewards(text);
    // The titles are built only to run that code on whatever ids and amounts were read; the result
    // does not matter.
    for (const ChestReward& reward : rewards) (void)reward.Title();
    const std::string written = DropChest::SerializeRewards(rewards);
    const std::vector<ChestReward> again = DropChest::DeserializeRewards(written);
    // The counts are compared first because the loop below uses one index for both lists.
    if (again.size() != rewards.size()) fuzz::Fail("a written reward list reads back with another count");
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (!ChestRewardsFuzzSame(rewards[i], again[i])) fuzz::Fail("a written reward reads back different");
    }
    // Writing must also be stable: the same rewards give the same text each time.
    if (DropChest::SerializeRewards(again) != written) fuzz::Fail("a reward list writes differently the second time");
}

// The things manager knows one thing of each kind a chest sorts.
template <class T>
void ChestRewardsFuzzThing(engine::GameObject& parent, const char* id, InventoryType type) {
    typename T::Settings settings;
    settings.thingId = id;
    settings.thingType = type;
    settings.availableForUse = true;
    engine::GameObject::Create(id, &parent.GetTransform()).AddComponent<T>(settings);
}

// Looks for the id alone and ignores the weight, so an entry with a chance of zero still counts as
// held.
bool ChestRewardsFuzzHolds(const std::vector<ChanceContainer>& chances, const std::string& id) {
    return std::any_of(chances.begin(), chances.end(), [&id](const ChanceContainer& c) { return c.id == id; });
}

void ChestRewardsFuzzChanceTable(std::span<const std::uint8_t> table) {
    DropChest::Settings settings;
    settings.id = "fuzz";
    settings.chestType = DropChestType::Gold;
    // More rewards than the three kinds forced below, so that forced drops alone need not fill the
    // chest.
    settings.rewardCount = 5;
    settings.bottle.forceDrop = true;
    settings.scroll.forceDrop = true;
    settings.thing.forceDrop = true;
    settings.bottle.chance = 1;
    settings.scroll.chance = 1;
    settings.thing.chance = 1;
    engine::GameObject& object = engine::GameObject::Create("Chest");
    DropChest& chest = object.AddComponent<DropChest>(settings);
    CsvFileReader reader(table);
    chest.Init(reader);
    for (const auto* chances : {&chest.ThingChances(), &chest.BottleChances(), &chest.ScrollChances()}) {
        for (const ChanceContainer& entry : *chances) {
            // Both tests are needed: a NaN is not less than zero and would slip through the second
            // one, while a negative weight is finite and would pass the first.
            if (!std::isfinite(entry.chance) || entry.chance < 0) fuzz::Fail("a chance table kept an unusable weight");
        }
    }
    for (const ChestReward& reward : chest.GenerateRewards()) {
        const std::string& id = reward.ThingId();
        // Whatever kind was drawn, its id must come from one of the chest's three tables, so a
        // reward made up outside them is caught here.
        if (!ChestRewardsFuzzHolds(chest.ThingChances(), id) && !ChestRewardsFuzzHolds(chest.BottleChances(), id) &&
            !ChestRewardsFuzzHolds(chest.ScrollChances(), id)) {
            fuzz::Fail("a chest drew a thing its table does not hold");
        }
    }
    // Destruction is deferred, so the frame run after each input is what removes the chest and
    // keeps chests from piling up over many inputs.
    engine::Destroy(&object);
}

// Any bytes may yield no presets at all, but a preset that is returned must have an id and at
// least one row of skills.
void ChestRewardsFuzzSkills(std::span<const std::uint8_t> table) {
    for (const UsableSkillsContainer& preset : BonusLevelManager::ReadSkillsPresets(table)) {
        if (preset.preferencesID.empty()) fuzz::Fail("a skills preset without an id");
        if (preset.skillPeferences.empty()) fuzz::Fail("a skills preset without its own row");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made on the first input and kept for the whole process, so all inputs share one runtime. It
    // must come before the objects below, which are created in its scene.
    static fuzz::FuzzRuntime runtime("chestrewards");
    // A static initialiser runs once, so the timers and the three things are not created again for
    // each input.
    static const bool ready = [] {
        engine::GameObject::Create("Timers").AddComponent<TimerManager>();
        engine::GameObject& things = engine::GameObject::Create("Things");
        things.AddComponent<ThingsManager>();
        ChestRewardsFuzzThing<ThingRing>(things, "ring", InventoryType::Jewels);
        ChestRewardsFuzzThing<ThingBottleLife>(things, "life", InventoryType::Bottles);
        ChestRewardsFuzzThing<ThingScrollPoisoning>(things, "poison", InventoryType::Scrolls);
        return true;
    }();
    (void)ready;
    // Without this, data[0] would read past an empty input and size - 1 would wrap round to a huge
    // length.
    if (size == 0) return 0;
    const auto content = fuzz::Bytes(data + 1, size - 1);
    // The remainder sends every byte value to one of the readers, so no input is wasted: 0, 3 and
    // 255 pick the reward list, 4 the chance table and 5 the skills. An input of one byte gives
    // its reader empty content.
    switch (data[0] % 3) {
        case 0: ChestRewardsFuzzList(fuzz::Text(content)); break;
        case 1: ChestRewardsFuzzChanceTable(content); break;
        default: ChestRewardsFuzzSkills(content); break;
    }
    // The chest goes at the end of the frame.
    runtime.Runtime().RunFrame();
    return 0;
}
