/*
 * Gathers the chest components of its own game object at start, reads a chance table for each and
 * keeps them by id. A drop rolls the chest's percentage, spawns a chest object on the level and
 * listens for its opening, which takes it off the in-game list and adds one chest to the player's
 * stock. Drops and lookups by id depend on start having run, since the map is filled there.
 */
#include "levels/DropChestsManager.h"

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "foundation/tools/CsvFileReader.h"
#include "foundation/tools/Dice.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "presentation/GameChestControl.h"
#include "profile/PlayersManager.h"
#include "profile/PreloadCSVConfigsManager.h"
#include "units/GamePerson.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DropChestsManager::Settings, chancePresetsPath, chestTemplate)
TARNVALE_REGISTER_COMPONENT(DropChestsManager);

namespace {
constexpr const char* kDropChestsManagerClass = "DropChestsManager";
}

void DropChestsManager::OnStart() {
    for (DropChest* chest : GetGameObject().GetComponents<DropChest>()) {
        // Tested before reading, so a second chest with the same id neither loads a table nor
        // replaces the first.
        if (chestsData_.find(chest->Id()) != chestsData_.end()) {
            Console::Error(kDropChestsManagerClass, "OnStart()", "chest id", chest->Id(),
                           "is defined twice; the first one stays");
            continue;
        }
        ReadChest(*chest);
        // The chest is entered even when its table could not be read. Lookups still find it, but
        // its lists stay empty.
        chestsData_.emplace(chest->Id(), engine::Ref<DropChest>(chest));
    }
}

void DropChestsManager::ReadChest(DropChest& chest) {
    // The preset names a table file; it must stay a plain name inside the tables.
    if (!engine::Files::IsPlainFileName(chest.PresetName())) {
        Console::Error(kDropChestsManagerClass, "ReadChest()", chest.Id(),
                       "has no usable chance table name:", chest.PresetName());
        return;
    }
    const std::vector<std::uint8_t> bytes =
        PreloadCSVConfigsManager::LoadCsvFile(settings_.chancePresetsPath + chest.PresetName());
    if (bytes.empty()) {
        Console::Warning(kDropChestsManagerClass, "ReadChest()", "no chance table", chest.PresetName(), "for",
                         chest.Id());
    }
    CsvFileReader reader(bytes);
    chest.Init(reader);
}

DropChest* DropChestsManager::GetChestById(std::string_view id) const {
    // The map's transparent comparison lets a string view be looked up without building a string.
    const auto found = chestsData_.find(id);
    // A null result covers both an unknown id and a chest component that is gone, so callers need
    // one check.
    return found != chestsData_.end() ? found->second.Get() : nullptr;
}

DropChestType DropChestsManager::GetChestTypeById(std::string_view id) const {
    const DropChest* chest = GetChestById(id);
    // Zero is neither silver (1) nor gold (2), so a caller can tell an unknown id from a real
    // type.
    return chest != nullptr ? chest->Type() : DropChestType{};
}

std::string DropChestsManager::GetChestNameById(std::string_view id) const {
    const DropChest* chest = GetChestById(id);
    return chest != nullptr ? chest->Name() : std::string();
}

bool DropChestsManager::TryDropChest(std::string_view chestId, GamePerson& owner) {
    const DropChest* chest = GetChestById(chestId);
    if (chest == nullptr) {
        Console::Error(kDropChestsManagerClass, "TryDropChest()", "no chest of id", chestId);
        return false;
    }
    if (!Dice::ThrowDice(chest->DropPercent())) return false;
    SpawnChest(chestId, owner.GetTransform().Position());
    // True tells that the roll succeeded; SpawnChest logs its own failures and returns nothing.
    return true;
}

void DropChestsManager::SpawnChest(std::string_view chestId, const engine::Vector3& position) {
    const std::shared_ptr<const engine::Template> templ = settings_.chestTemplate.Load();
    if (!templ) {
        Console::Error(kDropChestsManagerClass, "SpawnChest()", "no chest template at", settings_.chestTemplate.path);
        return;
    }
    engine::GameObject* made = engine::ObjectPool::Spawn(templ, position);
    GameChestControl* chest = made != nullptr ? made->GetComponentInChildren<GameChestControl>(true) : nullptr;
    if (chest == nullptr) {
        Console::Error(kDropChestsManagerClass, "SpawnChest()", settings_.chestTemplate.path,
                       "carries no chest control");
        if (made != nullptr) engine::Destroy(made);
        return;
    }
    chest->Init(std::string(chestId));
    chestsInGame_.emplace_back(chest);
    // Heard once: the chest goes after its flight.
    auto opened = std::make_shared<engine::ListenHandle>();
    *opened = Listen(chest->ChestOpened, [this, opened](GameChestControl& which) {
        // The listener needs its own handle, which exists only once Listen has returned, so both
        // sides share it through a pointer; a plain copy would have been taken too early. Dropping
        // it before the count is raised keeps a repeated signal from adding a second chest.
        Drop(*opened);
        ChestOpened(which);
    });
}

void DropChestsManager::ChestOpened(GameChestControl& chest) {
    // References whose chest has vanished without being opened are swept out along with the opened
    // one.
    std::erase_if(chestsInGame_, [&chest](const engine::Ref<GameChestControl>& held) {
        return held.Get() == nullptr || held.Get() == &chest;
    });
    if (PlayersManager* players = PlayersManager::Instance()) players->AddChest(chest.ChestId(), 1);
}

// Empties the list of references only; no chest is despawned here.
void DropChestsManager::OnDestroy() { chestsInGame_.clear(); }

}  // namespace tarnvale
