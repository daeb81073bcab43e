#pragma once

#include <string_view>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class StarQuest;
class StarQuestsContainer;

// The level's star quests, looked up by the id a stage names.
class StarQuestsManager final : public SingletonComponent<StarQuestsManager> {
public:
    struct Settings {
        // Without one, the container on the manager's own object.
        engine::Ref<StarQuestsContainer> questsContainer;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // The quest bearing the id; nullptr, logged, when none does: its stars
    // stay unset and its texts empty.
    StarQuest* GetByQuestBy(std::string_view id);

private:
    StarQuestsContainer* Container();

    Settings settings_;
};

}  // namespace tarnvale
