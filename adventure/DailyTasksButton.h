#pragma once

#include "adventure/DailyTasksPanelControl.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// The map's button for the daily tasks screen, on the toolkit's button: it
// opens the screen filled and pops in its compact views.
class DailyTasksButton final : public engine::Component {
public:
    struct Settings {
        engine::Ref<DailyTasksPanelControl> tasksPanel;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

protected:
    void OnCreate() override;

private:
    void Open();

    Settings settings_;
};

}  // namespace tarnvale
