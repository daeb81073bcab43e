#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class StarQuest;

// The star quests of a level scene's stages.
class StarQuestsContainer final : public engine::Component {
public:
    struct Settings {
        std::vector<engine::Ref<StarQuest>> quests;
    };
    void Configure(const Settings& settings);

    // The authored list; when the data gave none, the quests on this object,
    // collected on first use and kept.
    const std::vector<engine::Ref<StarQuest>>& Quests();
    // The first quest bearing the id, in list order; nullptr when none does.
    StarQuest* GetBy(std::string_view id);

private:
    std::optional<std::vector<engine::Ref<StarQuest>>> quests_;
};

}  // namespace tarnvale
