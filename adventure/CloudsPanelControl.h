#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

// The clouds over the parts of the map beyond the episodes not yet reachable.
class CloudsPanelControl final : public CachedComponent {
public:
    static constexpr float kUnlockFadeSeconds = 0.1f;

    struct Settings {
        std::vector<engine::Ref<engine::GameObject>> clouds;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void Show() { Init(); }
    // Cover 0 while stage 1 of episode 3 is not open, cover 1 likewise for
    // episode 5, cover 2 always.
    void Init();
    // Fades the cover of the episode out; nothing for an episode without one.
    void UnlockEpisod(int episode);

protected:
    void OnStart() override;

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(CloudsPanelControl::Settings);

}  // namespace tarnvale
