#pragma once

#include <string_view>
#include <vector>

#include "adventure/Chest.h"
#include "foundation/tools/SingletonComponent.h"

namespace tarnvale {

// The map's chests and which of them the player has opened, kept in the
// profile's "map_chests" and read again whenever the profile changes.
class MapChestsManager final : public SingletonComponent<MapChestsManager> {
public:
    struct Settings {
        std::vector<Chest> chests;
    };
    // A chest whose id could not stand in the stored list is logged and left out.
    void Configure(const Settings& settings);

    Chest* GetChest(std::string_view id);
    const std::vector<Chest>& Chests() const { return chests_; }
    // Writes every chest's state, in list order.
    void SaveChestsData();
    // Takes the opened states from the profile; a stored entry that does not
    // read is logged and skipped.
    void Init();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    std::vector<Chest> chests_;
};

}  // namespace tarnvale
