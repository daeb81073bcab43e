#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// A place on the level that tells its part of the story when the hero walks
// in: the game pauses, the panels go, the dialog shows, and the trigger and
// the objects that belong to it are gone, so it tells it once.
class DialogTrigger final : public engine::Component {
public:
    struct Settings {
        // Empty: the stage's next start dialog.
        std::string dialogScenarioId;
        std::vector<engine::Ref<engine::GameObject>> destroyableAddictions;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    Settings settings_;
    // Destruction waits for the frame's end; a second contact before it finds this.
    bool fired_ = false;
};

}  // namespace tarnvale
