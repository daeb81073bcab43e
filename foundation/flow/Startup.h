#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

// Makes the managers that outlive every scene switch (sound, the memory
// notice receiver, the activity-time counter) when they are not there yet,
// and hides the phone's system bars.
class Startup final : public engine::Component {
public:
    struct Settings {
        engine::TemplateRef memoryManagerTemplate;
        engine::TemplateRef audioManagerTemplate;
        engine::TemplateRef globalTimeStatistic;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // The made managers that live above the flow answer for themselves: each,
    // while it lives, marks itself here when asked; the unmarked ones are made.
    struct ExistingManagers {
        bool audioManager = false;
        bool globalTimeStatistic = false;
    };
    static inline engine::StaticEvent<void(ExistingManagers&)> OnCheckManagers;

protected:
    void OnCreate() override;

private:
    Settings settings_;
};

}  // namespace tarnvale
