#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "levels/DropChest.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

class GameChestControl;
class GamePerson;

// The chest kinds of a scene, each with its chance table, and the chests
// dropped on a level until the hero takes them.
class DropChestsManager final : public SingletonComponent<DropChestsManager> {
public:
    struct Settings {
        std::string chancePresetsPath = "DropChestChances/";
        // The dropped chest on the level, carrying a GameChestControl.
        engine::TemplateRef chestTemplate;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    DropChest* GetChestById(std::string_view id) const;
    // 0 for an unknown id.
    DropChestType GetChestTypeById(std::string_view id) const;
    // Empty for an unknown id.
    std::string GetChestNameById(std::string_view id) const;

    // With the chest's drop chance, a chest of that id at the owner's feet.
    [[nodiscard]] bool TryDropChest(std::string_view chestId, GamePerson& owner);
    void SpawnChest(std::string_view chestId, const engine::Vector3& position);
    // The hero took it: one more chest of its id for the player.
    void ChestOpened(GameChestControl& chest);

    const std::vector<engine::Ref<GameChestControl>>& ChestsInGame() const { return chestsInGame_; }

protected:
    // The tables are read once the scene's things manager knows its things.
    void OnStart() override;
    void OnDestroy() override;

private:
    void ReadChest(DropChest& chest);

    Settings settings_;
    std::map<std::string, engine::Ref<DropChest>, std::less<>> chestsData_;
    std::vector<engine::Ref<GameChestControl>> chestsInGame_;
};

}  // namespace tarnvale
